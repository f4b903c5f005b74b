/*
 * Draws through a toolkit device context, turning the painter's doubles, pens, fills and matrices
 * into toolkit values. Setters store the state in the base class and pass it to the context at
 * once, skipping pens, fills and text colours equal to the current ones; this holds only while the
 * context really has ours selected. AttachDC therefore selects them all on a new context, and
 * methods that borrow the pen, brush or text colour put it back. ReleaseDC returns the context's
 * own transform before the painter moves on.
 */
#include "render/XDCPainter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <wx/brush.h>
#include <wx/pen.h>

#include "render/XTextLayout.h"

namespace {

// Whole toolkit coordinates are truncated toward zero; values the toolkit cannot hold are pinned first so that
// a corrupt figure never turns into undefined arithmetic.
wxCoord ToCoord(double value)
{
    constexpr double limit = 1 << 30;
    // NaN is the one value unequal to itself, and converting it to an integer would be undefined.
    // Otherwise 7.9 becomes 7, -7.9 becomes -7 and 3e9 is pinned to 1073741824.
    if (!(value == value)) {
        return 0;
    }
    return wxCoord(std::max(-limit, std::min(limit, value)));
}

// Leaves out the transparency byte, so this painter draws in opaque colours.
wxColour ToWxColour(const XColour& colour)
{
    return wxColour(colour.GetRed(), colour.GetGreen(), colour.GetBlue());
}

// The toolkit keeps a pointer to the dash lengths, so they must outlive every pen: static arrays.
const wxDash dashLengths[] = {8, 5};
// Lengths alternate between drawn and skipped: a run of 8 and two of 1, with a gap of 5 after
// each.
const wxDash dashDotDotLengths[] = {8, 5, 1, 5, 1, 5};
const wxDash longDashLengths[] = {18, 5};
const wxDash longDashDotLengths[] = {18, 5, 1, 5};
const wxDash longDashDotDotLengths[] = {18, 5, 1, 5, 1, 5};

wxPen ToWxPen(const XPen& pen)
{
    // A width below one would draw nothing in some toolkits.
    const double width = pen.GetWidth();
    // Cuts to whole units between 1 and a million: 2.7 gives 2, 0.4 gives 1 and 5e6 gives 1000000.
    // NaN fails both comparisons and gives 1.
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
        // The toolkit looks at the dash array only in this style.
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
    // The toolkit computes x as m11 * x + m21 * y and takes its arguments in the order m11, m12,
    // m21, m22, so yx comes before xy.
    result.Set(wxMatrix2D(m.xx, m.yx, m.xy, m.yy), wxPoint2DDouble(m.x0, m.y0));
    return result;
}

}  // namespace

XDCPainter::XDCPainter(wxDC& dc) : dc(&dc)
{
    AttachDC(dc);
}

XDCPainter::~XDCPainter()
{
    // Releasing to the same context just gives it its own transform back; the pen, brush, origin
    // and scale last set remain.
    ReleaseDC(*dc);
}

XRect XDCPainter::GetClipRect() const
{
    wxCoord x = 0;
    wxCoord y = 0;
    wxCoord w = 0;
    wxCoord h = 0;
    dc->GetClippingBox(&x, &y, &w, &h);
    return XRect(x, y, w, h);
}

void XDCPainter::SetClipRect(const XRect& r)
{
    ClipDC(*dc, r);
}

void XDCPainter::SetPen(const XPen& newPen)
{
    // Skipping an equal pen is correct only because AttachDC selected ours and both FillRect
    // methods restore it after use.
    if (pen == newPen) {
        return;
    }
    XPainter::SetPen(newPen);
    ApplyPenToDC();
}

void XDCPainter::SetFill(const XFill& newFill)
{
    if (fill == newFill) {
        return;
    }
    XPainter::SetFill(newFill);
    ApplyFillToDC();
}

void XDCPainter::SetTextColour(const XColour& colour)
{
    if (colour == textColour) {
        return;
    }
    XPainter::SetTextColour(colour);
    dc->SetTextForeground(ToWxColour(colour));
}

void XDCPainter::DrawRectangle(double x, double y, double w, double h)
{
    if (!IsTransformUsable() || !IsWithinDeviceRange(x, y, w, h)) {
        return;
    }
    // No test for an absent fill or line is needed: those are selected as a transparent brush and
    // pen.
    dc->DrawRectangle(ToCoord(x), ToCoord(y), ToCoord(w), ToCoord(h));
}

void XDCPainter::DrawRoundedRectangle(double x, double y, double w, double h, double radius)
{
    if (!IsTransformUsable() || !IsWithinDeviceRange(x, y, w, h)) {
        return;
    }
    // The toolkit reads a negative radius as a proportion of the smaller side, and a radius beyond half a side
    // folds the outline over itself.
    double r = std::min({radius, std::fabs(w) / 2, std::fabs(h) / 2});
    // Also catches NaN, which would pass a plain test for negative values. A 40 by 20 box with
    // radius 15 was already cut to 10 above.
    if (!(r > 0)) {
        r = 0;
    }
    dc->DrawRoundedRectangle(ToCoord(x), ToCoord(y), ToCoord(w), ToCoord(h), r);
}

void XDCPainter::FillRect(double x, double y, double w, double h, const XColour& colour)
{
    if (!IsTransformUsable() || !IsWithinDeviceRange(x, y, w, h)) {
        return;
    }
    const wxPen oldPen = dc->GetPen();
    const wxBrush oldBrush = dc->GetBrush();
    // The toolkit outlines a rectangle with the current pen, so the pen takes the colour too;
    // otherwise the figure's line would frame the area.
    dc->SetPen(wxPen(ToWxColour(colour)));
    dc->SetBrush(wxBrush(ToWxColour(colour)));
    dc->DrawRectangle(ToCoord(x), ToCoord(y), ToCoord(w), ToCoord(h));
    // The stored pen and fill were not touched, so without these two calls a later SetPen or
    // SetFill with an equal value would wrongly be skipped.
    dc->SetPen(oldPen);
    dc->SetBrush(oldBrush);
}

void XDCPainter::FillRect(double x, double y, double w, double h)
{
    if (!IsTransformUsable() || !IsWithinDeviceRange(x, y, w, h)) {
        return;
    }
    const wxPen oldPen = dc->GetPen();
    // The brush already carries the current fill, hatch included; just the edge is recoloured.
    dc->SetPen(wxPen(ToWxColour(fill.GetColour())));
    dc->DrawRectangle(ToCoord(x), ToCoord(y), ToCoord(w), ToCoord(h));
    dc->SetPen(oldPen);
}

void XDCPainter::DrawLine(double x1, double y1, double x2, double y2)
{
    const XPoint ends[] = {{x1, y1}, {x2, y2}};
    if (!IsTransformUsable() || !IsWithinDeviceRange(2, ends)) {
        return;
    }
    dc->DrawLine(ToCoord(x1), ToCoord(y1), ToCoord(x2), ToCoord(y2));
}

void XDCPainter::DrawLines(int n, const XPoint* pts)
{
    // Two points are the least that make a segment; n points give n - 1 separate lines below.
    if (n < 2 || !pts || !IsTransformUsable() || !IsWithinDeviceRange(n, pts)) {
        return;
    }
    for (int i = 1; i < n; ++i) {
        dc->DrawLine(ToCoord(pts[i - 1].x), ToCoord(pts[i - 1].y), ToCoord(pts[i].x), ToCoord(pts[i].y));
    }
}

void XDCPainter::DrawText(const XTextLayout& layout, const XRect& box, XRect* outBounds)
{
    // Set before any early return, so the caller gets an empty box when nothing is drawn.
    if (outBounds) {
        *outBounds = XRect(box.x, box.y, 0, 0);
    }
    if (layout.IsEmpty() || !IsTransformUsable() || !IsTextScaleUsable()
        || !IsWithinDeviceRange(box.x, box.y, box.width, box.height)) {
        return;
    }
    // The layout's line breaks, so that the text wraps as it does on every other surface.
    std::string lines;
    for (const XString& line : layout.GetLines()) {
        lines += (lines.empty() ? "" : "\n") + std::string(line.CStr());
    }
    dc->SetFont(layout.GetFont().ToToolkit());
    const wxRect rect(ToCoord(box.x), ToCoord(box.y), ToCoord(box.width), ToCoord(box.height));
    wxRect bounds;
    // The -1 means that no character is underlined as an accelerator; `bounds` receives the area
    // the text took.
    dc->DrawLabel(wxString::FromUTF8(lines.c_str()), wxNullBitmap, rect, layout.GetAlign(), -1, &bounds);
    if (outBounds) {
        *outBounds = XRect(bounds.x, bounds.y, bounds.width, bounds.height);
    }
}

void XDCPainter::DrawTextAt(const XString& text, double x, double y)
{
    if (!IsTransformUsable() || !IsTextScaleUsable() || !IsWithinDeviceRange(x, y, 0, 0)) {
        return;
    }
    // The text colour is swapped for the pen's and put back, because SetTextColour skips colours
    // equal to the stored one.
    const wxColour old = dc->GetTextForeground();
    dc->SetTextForeground(ToWxColour(pen.GetColour()));
    dc->DrawText(text.ToWx(), ToCoord(x), ToCoord(y));
    dc->SetTextForeground(old);
}

void XDCPainter::DrawEllipse(double x, double y, double w, double h)
{
    if (!IsTransformUsable() || !IsWithinDeviceRange(x, y, w, h)) {
        return;
    }
    dc->DrawEllipse(ToCoord(x), ToCoord(y), ToCoord(w), ToCoord(h));
}

void XDCPainter::DrawPolygon(int n, const XPoint* pts, double dx, double dy, int fillRule)
{
    if (n < 1 || !pts || !IsTransformUsable() || !IsWithinDeviceRange(n, pts, dx, dy)) {
        return;
    }
    std::vector<wxPoint> points(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Points and offset are truncated separately: a point at 10.6 moved by 0.6 lands on 10,
        // not 11.
        points[size_t(i)] = wxPoint(ToCoord(pts[i].x), ToCoord(pts[i].y));
    }
    // The toolkit has no rule numbered 0; its two rules are named.
    const wxPolygonFillMode mode = fillRule == FillRuleWinding ? wxWINDING_RULE : wxODDEVEN_RULE;
    dc->DrawPolygon(n, points.data(), ToCoord(dx), ToCoord(dy), mode);
}

void XDCPainter::SetLogicalOrigin(double x, double y)
{
    // The base gets the truncated origin as well, so both sides agree: 10.7 is kept as 10 in each.
    XPainter::SetLogicalOrigin(ToCoord(x), ToCoord(y));
    dc->SetLogicalOrigin(ToCoord(x), ToCoord(y));
}

void XDCPainter::SetViewScale(double scale)
{
    XPainter::SetViewScale(scale);
    // Passes on the scale as the base class holds it, not the raw argument.
    dc->SetUserScale(viewScale, viewScale);
}

void XDCPainter::SetTransform(const XMatrix& m)
{
    XPainter::SetTransform(m);
    ApplyTransformToDC(transform);
}

// Does not restore the context used before, so a caller that may have changed its transform must
// call ReleaseDC first. The new context's transform is read before ours is applied, since it is
// the base for all later ones.
void XDCPainter::AttachDC(wxDC& newDc)
{
    dc = &newDc;
    dcTransformChanged = false;
    dcBaseTransform = newDc.CanUseTransformMatrix() ? newDc.GetTransformMatrix() : wxAffineMatrix2D();
    // The context's own pen, brush and text colour are unknown to the equality tests, so ours are selected.
    ApplyPenToDC();
    ApplyFillToDC();
    // Set directly, since SetTextColour would return early on the equal colour.
    dc->SetTextForeground(ToWxColour(textColour));
    ApplyTransformToDC(transform);
}

// The old context must get its transform back before `dc` is redirected. Our pen, brush and text
// colour are not selected on `fallback`, so AttachDC has to follow before more drawing.
void XDCPainter::ReleaseDC(wxDC& fallback)
{
    if (dcTransformChanged) {
        dc->SetTransformMatrix(dcBaseTransform);
        dcTransformChanged = false;
    }
    dc = &fallback;
    dcBaseTransform = fallback.CanUseTransformMatrix() ? fallback.GetTransformMatrix() : wxAffineMatrix2D();
}

void XDCPainter::ClipDC(wxDC& target, const XRect& r)
{
    // Setting a clipping region intersects it with the existing one, so the old region must go
    // first or the clip could never grow. Negative sizes are raised to 0.
    target.DestroyClippingRegion();
    target.SetClippingRegion(ToCoord(r.x), ToCoord(r.y), std::max(0, ToCoord(r.width)),
                             std::max(0, ToCoord(r.height)));
}

void XDCPainter::ApplyPenToDC()
{
    dc->SetPen(ToWxPen(pen));
}

void XDCPainter::ApplyFillToDC()
{
    dc->SetBrush(ToWxBrush(fill));
}

void XDCPainter::ApplyTransformToDC(const XMatrix& m)
{
    // Tests the stored transform, which both callers pass as `m`. An unusable one leaves the
    // context's matrix alone, and the drawing methods refuse to draw until a usable one is set.
    if (!dc->CanUseTransformMatrix() || !IsTransformUsable()) {
        return;
    }
    // Nothing to do for an identity transform on an untouched context. After a rotated figure the
    // flag is set, so the identity goes on below and brings the base transform back.
    if (m == XMatrix() && !dcTransformChanged) {
        return;
    }
    // The figure's transform maps page coordinates first; whatever the context already had applies after it.
    wxAffineMatrix2D combined = dcBaseTransform;
    // Concat applies its argument before what the matrix already does. Starting from the base and
    // not from the current matrix keeps one figure's transform from adding to the next.
    combined.Concat(ToWxMatrix(m));
    dc->SetTransformMatrix(combined);
    dcTransformChanged = !(m == XMatrix());
}
