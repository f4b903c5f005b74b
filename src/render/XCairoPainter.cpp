#include "render/XCairoPainter.h"

#include <algorithm>
#include <cmath>

#include <wx/graphics.h>

namespace {

void SetSourceColour(cairo_t* cr, const XColour& colour)
{
    cairo_set_source_rgba(cr, colour.GetRed() / 255.0, colour.GetGreen() / 255.0, colour.GetBlue() / 255.0,
                          1.0 - colour.GetTransparency() / 255.0);
}

cairo_antialias_t ToCairoAntialias(int mode)
{
    switch (mode) {
    case XPainter::AntialiasDefault: return CAIRO_ANTIALIAS_DEFAULT;
    case XPainter::AntialiasGray: return CAIRO_ANTIALIAS_GRAY;
    case XPainter::AntialiasSubpixel: return CAIRO_ANTIALIAS_SUBPIXEL;
    default: return CAIRO_ANTIALIAS_NONE;
    }
}

bool AllFinite(std::initializer_list<double> values)
{
    for (double value : values) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

// Cairo puts its context into a lasting error state for a dash array that is negative or all zero, so such
// arrays (and non-finite ones) draw solid. A period below one unit would cut a long line into a vast number of
// pieces; it draws solid as well.
std::vector<double> UsableDashes(const XPen& pen)
{
    XPen copy(pen);
    const XArray<double>& lengths = copy.GetDashes();
    std::vector<double> result;
    double period = 0;
    for (int i = 0; i < lengths.Count(); ++i) {
        const double length = lengths[i];
        if (!std::isfinite(length) || length < 0) {
            return {};
        }
        period += length;
        result.push_back(length);
    }
    if (!(period >= 1.0) || !std::isfinite(period)) {
        return {};
    }
    return result;
}

double UsableLineWidth(double width)
{
    return (std::isfinite(width) && width >= 0) ? std::min(width, 1e6) : 1.0;
}

}  // namespace

XCairoPainter::XCairoPainter(wxDC& target, bool buffered) : XPainter(target), target(&target)
{
    transformOnDC = false;
    if (buffered) {
        buffer = std::make_unique<XPaintBuffer>(target);
        AttachDC(buffer->GetDC());
    }
    dashes = UsableDashes(pen);
    RebuildHatch();
}

XCairoPainter::~XCairoPainter()
{
    if (hatch) {
        cairo_pattern_destroy(hatch);
    }
    if (buffer) {
        ReleaseDC(*target);
        buffer->CopyToTarget();
    }
}

void XCairoPainter::SetClipRect(const XRect& r)
{
    if (!buffer) {
        XPainter::SetClipRect(r);
        return;
    }
    ClipDC(*target, r);
    ReleaseDC(*target);
    buffer->Rebuild();
    // The new memory context gets the toolkit pen and brush again; Cairo state is set per drawing operation,
    // so the current pen, fill, hatch and anti-alias mode carry over to the new context unchanged.
    AttachDC(buffer->GetDC());
}

void XCairoPainter::SetPen(const XPen& newPen)
{
    if (pen == newPen) {
        return;
    }
    // Strokes read the pen at each operation; the toolkit pen is not needed.
    pen = newPen;
    dashes = UsableDashes(pen);
}

void XCairoPainter::SetFill(const XFill& newFill)
{
    if (fill == newFill) {
        return;
    }
    fill = newFill;
    RebuildHatch();
}

void XCairoPainter::DrawRectangle(double x, double y, double w, double h)
{
    if (!AllFinite({x, y, w, h})) {
        return;
    }
    cairo_t* cr = BeginDrawing();
    if (!cr) {
        return;
    }
    if (fill.GetType() != XFill::None) {
        SetFillSource(cr);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    }
    if (pen.GetStyle() != XPen::NoLine) {
        SetStroke(cr);
        cairo_rectangle(cr, x, y, w, h);
        cairo_stroke(cr);
    }
    EndDrawing(cr);
}

void XCairoPainter::DrawRoundedRectangle(double x, double y, double w, double h, double radius)
{
    if (fill.GetType() == XFill::None && pen.GetStyle() == XPen::NoLine) {
        return;
    }
    if (!AllFinite({x, y, w, h, radius})) {
        return;
    }
    cairo_t* cr = BeginDrawing();
    if (!cr) {
        return;
    }
    const double r = std::max(0.0, std::min({radius, w / 2, h / 2}));
    cairo_move_to(cr, x, y + r);
    cairo_curve_to(cr, x, y + r, x, y, x + r, y);
    cairo_line_to(cr, x + w - r, y);
    cairo_curve_to(cr, x + w - r, y, x + w, y, x + w, y + r);
    cairo_line_to(cr, x + w, y + h - r);
    cairo_curve_to(cr, x + w, y + h - r, x + w, y + h, x + w - r, y + h);
    cairo_line_to(cr, x + r, y + h);
    cairo_curve_to(cr, x + r, y + h, x, y + h, x, y + h - r);
    cairo_close_path(cr);
    if (fill.GetType() != XFill::None) {
        SetFillSource(cr);
        cairo_fill_preserve(cr);
    }
    if (pen.GetStyle() != XPen::NoLine) {
        SetStroke(cr);
        cairo_stroke(cr);
    }
    EndDrawing(cr);
}

void XCairoPainter::FillRect(double x, double y, double w, double h, const XColour& colour)
{
    if (!AllFinite({x, y, w, h})) {
        return;
    }
    cairo_t* cr = BeginDrawing();
    if (!cr) {
        return;
    }
    SetSourceColour(cr, colour);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    EndDrawing(cr);
}

void XCairoPainter::FillRect(double x, double y, double w, double h)
{
    if (fill.GetType() == XFill::None || !AllFinite({x, y, w, h})) {
        return;
    }
    cairo_t* cr = BeginDrawing();
    if (!cr) {
        return;
    }
    SetFillSource(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    EndDrawing(cr);
}

void XCairoPainter::DrawLine(double x1, double y1, double x2, double y2)
{
    if (pen.GetStyle() == XPen::NoLine || !AllFinite({x1, y1, x2, y2})) {
        return;
    }
    cairo_t* cr = BeginDrawing();
    if (!cr) {
        return;
    }
    SetStroke(cr);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
    EndDrawing(cr);
}

void XCairoPainter::DrawLines(int n, const XPoint* pts)
{
    if (n < 1 || !pts || pen.GetStyle() == XPen::NoLine) {
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (!AllFinite({pts[i].x, pts[i].y})) {
            return;
        }
    }
    cairo_t* cr = BeginDrawing();
    if (!cr) {
        return;
    }
    SetStroke(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (int i = 1; i < n; ++i) {
        cairo_line_to(cr, pts[i].x, pts[i].y);
    }
    cairo_stroke(cr);
    EndDrawing(cr);
}

void XCairoPainter::DrawText(const XString& text, const XRect& box, int align, bool noWrap, XRect* outBounds)
{
    // Text goes through the device context, which gets the transform only for as long as the text takes.
    ApplyTransformToDC(transform);
    XPainter::DrawText(text, box, align, noWrap, outBounds);
    ApplyTransformToDC(XMatrix());
}

void XCairoPainter::DrawTextAt(const XString& text, double x, double y)
{
    if (!AllFinite({x, y})) {
        return;
    }
    cairo_t* cr = BeginDrawing();
    if (!cr) {
        return;
    }
    // Cairo refuses malformed UTF-8 with a lasting error; the toolkit round trip replaces bad bytes.
    const XString valid = XString::FromWx(text.ToWx());
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    SetSourceColour(cr, pen.GetColour());
    cairo_move_to(cr, x, y + extents.ascent);
    cairo_show_text(cr, valid.CStr());
    EndDrawing(cr);
}

void XCairoPainter::DrawEllipse(double x, double y, double w, double h)
{
    // A zero axis would make the scale below singular, which Cairo answers with a lasting error.
    if (w == 0 || h == 0 || !AllFinite({x, y, w, h})) {
        return;
    }
    cairo_t* cr = BeginDrawing();
    if (!cr) {
        return;
    }
    // The path is made in the scaled space, but filled and stroked in the figure's own, so the outline keeps
    // the pen width all round.
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    if (fill.GetType() != XFill::None) {
        SetFillSource(cr);
        cairo_fill_preserve(cr);
    }
    if (pen.GetStyle() != XPen::NoLine) {
        SetStroke(cr);
        cairo_stroke(cr);
    }
    EndDrawing(cr);
}

void XCairoPainter::DrawPolygon(int n, const XPoint* pts, double dx, double dy, int fillRule)
{
    if (n < 1 || !pts || (pen.GetStyle() == XPen::NoLine && fill.GetType() == XFill::None)) {
        return;
    }
    if (!AllFinite({dx, dy})) {
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (!AllFinite({pts[i].x, pts[i].y})) {
            return;
        }
    }
    cairo_t* cr = BeginDrawing();
    if (!cr) {
        return;
    }
    cairo_move_to(cr, pts[0].x + dx, pts[0].y + dy);
    for (int i = 1; i < n; ++i) {
        cairo_line_to(cr, pts[i].x + dx, pts[i].y + dy);
    }
    cairo_close_path(cr);
    if (fill.GetType() != XFill::None) {
        SetFillSource(cr);
        cairo_save(cr);
        if (fillRule == FillRuleEvenOdd) {
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        } else if (fillRule == FillRuleWinding) {
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        }
        cairo_fill_preserve(cr);
        cairo_restore(cr);
    }
    if (pen.GetStyle() != XPen::NoLine) {
        SetStroke(cr);
        cairo_stroke(cr);
    }
    EndDrawing(cr);
}

cairo_t* XCairoPainter::Context() const
{
    if (wxGraphicsContext* gc = dc->GetGraphicsContext()) {
        return static_cast<cairo_t*>(gc->GetNativeContext());
    }
    return static_cast<cairo_t*>(dc->GetHandle());
}

cairo_t* XCairoPainter::BeginDrawing()
{
    if (!IsTransformUsable()) {
        return nullptr;
    }
    cairo_t* cr = Context();
    if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    cairo_save(cr);
    cairo_new_path(cr);
    // The context's matrix already maps the device context's logical coordinates (origin, scale); the
    // figure's transform comes on top of it.
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, transform.xx, transform.yx, transform.xy, transform.yy, transform.x0, transform.y0);
    cairo_transform(cr, &matrix);
    cairo_set_antialias(cr, ToCairoAntialias(antialias));
    return cr;
}

void XCairoPainter::EndDrawing(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_restore(cr);
}

void XCairoPainter::SetFillSource(cairo_t* cr)
{
    if (hatch) {
        cairo_set_source(cr, hatch);
    } else {
        SetSourceColour(cr, fill.GetColour());
    }
}

void XCairoPainter::SetStroke(cairo_t* cr)
{
    SetSourceColour(cr, pen.GetColour());
    cairo_set_line_width(cr, UsableLineWidth(pen.GetWidth()));
    switch (pen.GetJoin()) {
    case XPen::JoinRound: cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND); break;
    case XPen::JoinBevel: cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL); break;
    case XPen::JoinMiter: cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER); break;
    default: break;
    }
    switch (pen.GetCap()) {
    case XPen::CapRound: cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND); break;
    case XPen::CapSquare: cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE); break;
    case XPen::CapButt: cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT); break;
    default: break;
    }
    cairo_set_dash(cr, dashes.empty() ? nullptr : dashes.data(), int(dashes.size()), 0);
}

void XCairoPainter::RebuildHatch()
{
    if (hatch) {
        cairo_pattern_destroy(hatch);
        hatch = nullptr;
    }
    // Solid and unknown types draw in the plain fill colour; only the hatches need a tile.
    const int type = fill.GetType();
    if (type < XFill::BackwardDiagonalHatch || type > XFill::VerticalHatch) {
        return;
    }
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cr = cairo_create(tile);
    SetSourceColour(cr, fill.GetColour());
    cairo_paint(cr);
    SetSourceColour(cr, pen.GetColour());
    cairo_set_line_width(cr, 1);
    switch (type) {
    case XFill::BackwardDiagonalHatch:
        cairo_move_to(cr, 8, 0);
        cairo_line_to(cr, 0, 8);
        break;
    case XFill::CrossHatch:
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_move_to(cr, 0, 4);
        cairo_line_to(cr, 8, 4);
        cairo_move_to(cr, 4, 0);
        cairo_line_to(cr, 4, 8);
        break;
    case XFill::DiagonalCrossHatch:
        cairo_move_to(cr, 8, 0);
        cairo_line_to(cr, 0, 8);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 8, 8);
        break;
    case XFill::ForwardDiagonalHatch:
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 8, 8);
        break;
    case XFill::HorizontalHatch:
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_move_to(cr, 0, 4);
        cairo_line_to(cr, 8, 4);
        break;
    case XFill::VerticalHatch:
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_move_to(cr, 4, 0);
        cairo_line_to(cr, 4, 8);
        break;
    default: break;
    }
    cairo_stroke(cr);
    cairo_destroy(cr);
    hatch = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(hatch, CAIRO_EXTEND_REPEAT);
    cairo_surface_destroy(tile);
}
