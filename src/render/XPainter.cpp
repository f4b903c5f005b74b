#include "render/XPainter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <wx/brush.h>
#include <wx/pen.h>

namespace {

// Whole toolkit coordinates are truncated toward zero; values the toolkit cannot hold are pinned first so that
// a corrupt figure never turns into undefined arithmetic.
wxCoord ToCoord(double value)
{
    constexpr double limit = 1 << 30;
    if (!(value == value)) {
        return 0;
    }
    return wxCoord(std::max(-limit, std::min(limit, value)));
}

wxColour ToWxColour(const XColour& colour)
{
    return wxColour(colour.GetRed(), colour.GetGreen(), colour.GetBlue());
}

// The toolkit keeps a pointer to the dash lengths, so they must outlive every pen: static arrays.
const wxDash dashLengths[] = {8, 5};
const wxDash dashDotDotLengths[] = {8, 5, 1, 5, 1, 5};
const wxDash longDashLengths[] = {18, 5};
const wxDash longDashDotLengths[] = {18, 5, 1, 5};
const wxDash longDashDotDotLengths[] = {18, 5, 1, 5, 1, 5};

wxPen ToWxPen(const XPen& pen)
{
    // A width below one would draw nothing in some toolkits.
    const double width = pen.GetWidth();
    const int whole = (width >= 1.0 && width < 1e6) ? int(width) : (width >= 1e6 ? 1000000 : 1);
    wxPen result(ToWxColour(pen.GetColour()), whole, wxPENSTYLE_SOLID);

    switch (pen.GetJoin()) {
    case XPen::JoinRound: result.SetJoin(wxJOIN_ROUND); break;
    case XPen::JoinBevel: result.SetJoin(wxJOIN_BEVEL); break;
    case XPen::JoinMiter: result.SetJoin(wxJOIN_MITER); break;
    default: break;
    }
    switch (pen.GetCap()) {
    case XPen::CapRound: result.SetCap(wxCAP_ROUND); break;
    case XPen::CapSquare: result.SetCap(wxCAP_PROJECTING); break;
    case XPen::CapButt: result.SetCap(wxCAP_BUTT); break;
    default: break;
    }

    const wxDash* dashes = nullptr;
    int dashCount = 0;
    switch (pen.GetStyle()) {
    case XPen::Dash: dashes = dashLengths; dashCount = 2; break;
    case XPen::Dot: result.SetStyle(wxPENSTYLE_DOT); break;
    case XPen::DashDot: result.SetStyle(wxPENSTYLE_DOT_DASH); break;
    case XPen::DashDotDot: dashes = dashDotDotLengths; dashCount = 6; break;
    case XPen::NoLine: result.SetStyle(wxPENSTYLE_TRANSPARENT); break;
    case XPen::LongDash: dashes = longDashLengths; dashCount = 2; break;
    case XPen::LongDashDot: dashes = longDashDotLengths; dashCount = 4; break;
    case XPen::LongDashDotDot: dashes = longDashDotDotLengths; dashCount = 6; break;
    default: break;  // solid, including the second solid style and custom dashes
    }
    if (dashes) {
        result.SetStyle(wxPENSTYLE_USER_DASH);
        result.SetDashes(dashCount, dashes);
    }
    return result;
}

wxBrush ToWxBrush(const XFill& fill)
{
    wxBrushStyle style = wxBRUSHSTYLE_SOLID;
    switch (fill.GetType()) {
    case XFill::None: style = wxBRUSHSTYLE_TRANSPARENT; break;
    case XFill::BackwardDiagonalHatch: style = wxBRUSHSTYLE_BDIAGONAL_HATCH; break;
    case XFill::CrossHatch: style = wxBRUSHSTYLE_CROSS_HATCH; break;
    case XFill::DiagonalCrossHatch: style = wxBRUSHSTYLE_CROSSDIAG_HATCH; break;
    case XFill::ForwardDiagonalHatch: style = wxBRUSHSTYLE_FDIAGONAL_HATCH; break;
    case XFill::HorizontalHatch: style = wxBRUSHSTYLE_HORIZONTAL_HATCH; break;
    case XFill::VerticalHatch: style = wxBRUSHSTYLE_VERTICAL_HATCH; break;
    default: break;  // solid, and every unknown type
    }
    return wxBrush(ToWxColour(fill.GetColour()), style);
}

wxAffineMatrix2D ToWxMatrix(const XMatrix& m)
{
    wxAffineMatrix2D result;
    result.Set(wxMatrix2D(m.xx, m.yx, m.xy, m.yy), wxPoint2DDouble(m.x0, m.y0));
    return result;
}

// Bytes of the UTF-8 sequence a lead byte announces; stray continuation and invalid bytes stand alone.
int Utf8Size(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF7) {
        return 4;
    }
    if (lead >= 0xE0) {
        return lead <= 0xEF ? 3 : 1;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

}  // namespace

XPainter::XPainter(wxDC& dc) : dc(&dc)
{
    AttachDC(dc);
}

XPainter::~XPainter()
{
    ReleaseDC(*dc);
}

XRect XPainter::GetClipRect() const
{
    wxCoord x = 0;
    wxCoord y = 0;
    wxCoord w = 0;
    wxCoord h = 0;
    dc->GetClippingBox(&x, &y, &w, &h);
    return XRect(x, y, w, h);
}

void XPainter::SetClipRect(const XRect& r)
{
    ClipDC(*dc, r);
}

void XPainter::SetPen(const XPen& newPen)
{
    if (pen == newPen) {
        return;
    }
    pen = newPen;
    ApplyPenToDC();
}

void XPainter::SetFill(const XFill& newFill)
{
    if (fill == newFill) {
        return;
    }
    fill = newFill;
    ApplyFillToDC();
}

void XPainter::SetAntialias(int mode)
{
    antialias = mode;
}

void XPainter::SetFont(const wxFont& font)
{
    dc->SetFont(font);
}

wxFont XPainter::GetFont() const
{
    return dc->GetFont();
}

void XPainter::SetTextColour(const XColour& colour)
{
    textColour = colour;
    dc->SetTextForeground(ToWxColour(colour));
}

void XPainter::DrawRectangle(double x, double y, double w, double h)
{
    if (!transformUsable) {
        return;
    }
    dc->DrawRectangle(ToCoord(x), ToCoord(y), ToCoord(w), ToCoord(h));
}

void XPainter::DrawRoundedRectangle(double x, double y, double w, double h, double radius)
{
    if (!transformUsable) {
        return;
    }
    // The toolkit reads a negative radius as a proportion of the smaller side, and a radius beyond half a side
    // folds the outline over itself.
    double r = std::min({radius, std::fabs(w) / 2, std::fabs(h) / 2});
    if (!(r > 0)) {
        r = 0;
    }
    dc->DrawRoundedRectangle(ToCoord(x), ToCoord(y), ToCoord(w), ToCoord(h), r);
}

void XPainter::FillRect(double x, double y, double w, double h, const XColour& colour)
{
    if (!transformUsable) {
        return;
    }
    const wxPen oldPen = dc->GetPen();
    const wxBrush oldBrush = dc->GetBrush();
    dc->SetPen(wxPen(ToWxColour(colour)));
    dc->SetBrush(wxBrush(ToWxColour(colour)));
    dc->DrawRectangle(ToCoord(x), ToCoord(y), ToCoord(w), ToCoord(h));
    dc->SetPen(oldPen);
    dc->SetBrush(oldBrush);
}

void XPainter::FillRect(double x, double y, double w, double h)
{
    if (!transformUsable) {
        return;
    }
    const wxPen oldPen = dc->GetPen();
    dc->SetPen(wxPen(ToWxColour(fill.GetColour())));
    dc->DrawRectangle(ToCoord(x), ToCoord(y), ToCoord(w), ToCoord(h));
    dc->SetPen(oldPen);
}

void XPainter::DrawLine(double x1, double y1, double x2, double y2)
{
    if (!transformUsable) {
        return;
    }
    dc->DrawLine(ToCoord(x1), ToCoord(y1), ToCoord(x2), ToCoord(y2));
}

void XPainter::DrawLines(int n, const XPoint* pts)
{
    if (n < 2 || !pts || !transformUsable) {
        return;
    }
    for (int i = 1; i < n; ++i) {
        dc->DrawLine(ToCoord(pts[i - 1].x), ToCoord(pts[i - 1].y), ToCoord(pts[i].x), ToCoord(pts[i].y));
    }
}

void XPainter::DrawText(const XString& text, const XRect& box, int align, bool noWrap, XRect* outBounds)
{
    if (!transformUsable) {
        if (outBounds) {
            *outBounds = XRect(box.x, box.y, 0, 0);
        }
        return;
    }
    const XString shown = noWrap ? text : WrapText(*dc, text, box.width);
    const wxRect rect(ToCoord(box.x), ToCoord(box.y), ToCoord(box.width), ToCoord(box.height));
    wxRect bounds;
    dc->DrawLabel(shown.ToWx(), wxNullBitmap, rect, align, -1, &bounds);
    if (outBounds) {
        *outBounds = XRect(bounds.x, bounds.y, bounds.width, bounds.height);
    }
}

void XPainter::DrawTextAt(const XString& text, double x, double y)
{
    if (!transformUsable) {
        return;
    }
    dc->DrawText(text.ToWx(), ToCoord(x), ToCoord(y));
}

void XPainter::DrawEllipse(double x, double y, double w, double h)
{
    if (!transformUsable) {
        return;
    }
    dc->DrawEllipse(ToCoord(x), ToCoord(y), ToCoord(w), ToCoord(h));
}

void XPainter::DrawPolygon(int n, const XPoint* pts, double dx, double dy, int fillRule)
{
    if (n < 1 || !pts || !transformUsable) {
        return;
    }
    std::vector<wxPoint> points(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        points[size_t(i)] = wxPoint(ToCoord(pts[i].x), ToCoord(pts[i].y));
    }
    // The toolkit has no rule numbered 0; its two rules are named.
    const wxPolygonFillMode mode = fillRule == FillRuleWinding ? wxWINDING_RULE : wxODDEVEN_RULE;
    dc->DrawPolygon(n, points.data(), ToCoord(dx), ToCoord(dy), mode);
}

void XPainter::SetLogicalOrigin(double x, double y)
{
    dc->SetLogicalOrigin(ToCoord(x), ToCoord(y));
}

void XPainter::GetLogicalOrigin(double* x, double* y) const
{
    const wxPoint origin = dc->GetLogicalOrigin();
    if (x) {
        *x = origin.x;
    }
    if (y) {
        *y = origin.y;
    }
}

void XPainter::SetTransform(const XMatrix& m)
{
    transform = m;
    const double det = m.xx * m.yy - m.yx * m.xy;
    transformUsable = std::isfinite(m.xx) && std::isfinite(m.yx) && std::isfinite(m.xy) && std::isfinite(m.yy) &&
                      std::isfinite(m.x0) && std::isfinite(m.y0) && det != 0 && std::isfinite(1 / det);
    if (transformOnDC) {
        ApplyTransformToDC(transform);
    }
}

void XPainter::SetMapMode(wxMappingMode mode)
{
    dc->SetMapMode(mode);
}

wxMappingMode XPainter::GetMapMode() const
{
    return dc->GetMapMode();
}

double XPainter::DeviceToLogicalX(double x) const
{
    return dc->DeviceToLogicalX(ToCoord(x));
}

double XPainter::DeviceToLogicalY(double y) const
{
    return dc->DeviceToLogicalY(ToCoord(y));
}

double XPainter::DeviceToLogicalXRel(double x) const
{
    return dc->DeviceToLogicalXRel(ToCoord(x));
}

double XPainter::DeviceToLogicalYRel(double y) const
{
    return dc->DeviceToLogicalYRel(ToCoord(y));
}

double XPainter::LogicalToDeviceX(double x) const
{
    return dc->LogicalToDeviceX(ToCoord(x));
}

double XPainter::LogicalToDeviceY(double y) const
{
    return dc->LogicalToDeviceY(ToCoord(y));
}

double XPainter::LogicalToDeviceXRel(double x) const
{
    return dc->LogicalToDeviceXRel(ToCoord(x));
}

double XPainter::LogicalToDeviceYRel(double y) const
{
    return dc->LogicalToDeviceYRel(ToCoord(y));
}

XString XPainter::WrapText(wxDC& dc, const XString& text, double width)
{
    const char* bytes = text.CStr();
    const int length = text.Length();
    std::string wrapped;
    wrapped.reserve(size_t(length) + size_t(length) / 4);
    double lineWidth = 0;
    int i = 0;
    while (i < length) {
        const int expected = Utf8Size(static_cast<unsigned char>(bytes[i]));
        int size = 1;
        while (size < expected && i + size < length && (static_cast<unsigned char>(bytes[i + size]) & 0xC0) == 0x80) {
            ++size;
        }
        if (size < expected && i + size == length) {
            // A sequence cut off by the end of the text: keep its bytes, there is nothing after it to lay out.
            wrapped.append(bytes + i, size_t(size));
            break;
        }
        if (bytes[i] == '\n') {
            wrapped += '\n';
            lineWidth = 0;
            ++i;
            continue;
        }
        wxCoord charWidth = 0;
        wxCoord charHeight = 0;
        dc.GetTextExtent(XString(bytes + i, size).ToWx(), &charWidth, &charHeight);
        // A character wider than the box still starts its line rather than leaving an empty one before it.
        if (lineWidth > 0 && lineWidth + charWidth > width) {
            wrapped += '\n';
            lineWidth = charWidth;
        } else {
            lineWidth += charWidth;
        }
        wrapped.append(bytes + i, size_t(size));
        i += size;
    }
    return XString(wrapped.data(), int(wrapped.size()));
}

void XPainter::AttachDC(wxDC& newDc)
{
    dc = &newDc;
    dcTransformChanged = false;
    dcBaseTransform = newDc.CanUseTransformMatrix() ? newDc.GetTransformMatrix() : wxAffineMatrix2D();
    // The context's own pen and brush are unknown to the equality test of SetPen and SetFill, so select ours.
    ApplyPenToDC();
    ApplyFillToDC();
    if (transformOnDC) {
        ApplyTransformToDC(transform);
    }
}

void XPainter::ReleaseDC(wxDC& fallback)
{
    if (dcTransformChanged) {
        dc->SetTransformMatrix(dcBaseTransform);
        dcTransformChanged = false;
    }
    dc = &fallback;
    dcBaseTransform = fallback.CanUseTransformMatrix() ? fallback.GetTransformMatrix() : wxAffineMatrix2D();
}

void XPainter::ClipDC(wxDC& target, const XRect& r)
{
    target.DestroyClippingRegion();
    target.SetClippingRegion(ToCoord(r.x), ToCoord(r.y), std::max(0, ToCoord(r.width)),
                             std::max(0, ToCoord(r.height)));
}

void XPainter::ApplyPenToDC()
{
    dc->SetPen(ToWxPen(pen));
}

void XPainter::ApplyFillToDC()
{
    dc->SetBrush(ToWxBrush(fill));
}

void XPainter::ApplyTransformToDC(const XMatrix& m)
{
    if (!dc->CanUseTransformMatrix() || !transformUsable) {
        return;
    }
    if (m == XMatrix() && !dcTransformChanged) {
        return;
    }
    // The figure's transform maps page coordinates first; whatever the context already had applies after it.
    wxAffineMatrix2D combined = dcBaseTransform;
    combined.Concat(ToWxMatrix(m));
    dc->SetTransformMatrix(combined);
    dcTransformChanged = !(m == XMatrix());
}
