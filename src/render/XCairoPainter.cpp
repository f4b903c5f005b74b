/*
 * Turns painter calls into Cairo paths, fills and strokes. Setters mostly record state and mark it
 * stale; a drawing method first rejects what would draw nothing or lies out of range, then calls
 * Begin, which opens the buffered group if needed, brings the matrix and anti-aliasing up to date
 * and clears the path. Line settings wait until SetStroke. The constructor's save is matched by
 * the destructor's restore, and RestartState, used for a new clip, goes back to that save and
 * marks all settings stale.
 */
#include "render/XCairoPainter.h"

#include <algorithm>
#include <cmath>

#include <wx/dc.h>
#include <wx/graphics.h>

#include "render/XTextLayout.h"

namespace {

// Transparency runs the other way from Cairo's alpha: 0 gives 1.0, 51 gives 0.8 and 255 gives 0.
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
    // Written as a negated test so that a NaN would fail it too. Lengths 0.5 and 0.3 add up to 0.8
    // and draw solid, an empty array has period 0 and does the same, and finite lengths whose sum
    // overflows are caught by the second test.
    if (!(period >= 1.0) || !std::isfinite(period)) {
        return {};
    }
    return result;
}

double UsableLineWidth(double width)
{
    // Negative and non-finite widths become 1, zero stays zero, and anything above a million is
    // cut to it.
    return (std::isfinite(width) && width >= 0) ? std::min(width, 1e6) : 1.0;
}

}  // namespace

XCairoPainter::XCairoPainter(cairo_t* cr, bool buffered) : cr(cr), buffered(buffered)
{
    // Gives the matrix a defined value even when there is no context to read it from.
    cairo_matrix_init_identity(&baseMatrix);
    if (cr != nullptr) {
        cairo_get_matrix(cr, &baseMatrix);
        cairo_save(cr);
        // The path is not part of what cairo_save keeps, so a path the caller had begun is dropped
        // here for good.
        cairo_new_path(cr);
    }
    // The initial pen and fill never pass through SetPen and SetFill, so what is derived from them
    // is made here.
    dashes = UsableDashes(pen);
    RebuildHatch();
}

XCairoPainter::~XCairoPainter()
{
    // Released before the null test, because a painter without a context can still have built a
    // tile.
    if (hatch) {
        cairo_pattern_destroy(hatch);
    }
    if (cr == nullptr) {
        return;
    }
    // Popping the group also returns to the state from before the push. The paint must come before
    // the final restore, while our clip still holds.
    if (groupOpen) {
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

cairo_t* XCairoPainter::ContextOf(wxDC& dc)
{
    // When the device context draws through a graphics context, that one's native handle is the
    // Cairo context; otherwise the handle of the device context itself is taken.
    if (wxGraphicsContext* gc = dc.GetGraphicsContext()) {
        return static_cast<cairo_t*>(gc->GetNativeContext());
    }
    return static_cast<cairo_t*>(dc.GetHandle());
}

XRect XCairoPainter::GetClipRect() const
{
    if (cr == nullptr) {
        return XRect();
    }
    cairo_matrix_t current;
    cairo_get_matrix(cr, &current);
    // Measured under the starting matrix, so a figure's transform cannot distort the box, and the
    // current matrix is put back afterwards. The result is then turned into page coordinates: with
    // scale 2 and origin 100, extents from 50 to 250 give x = 50 / 2 + 100 = 125 and a width of
    // 100.
    cairo_set_matrix(cr, &baseMatrix);
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_set_matrix(cr, &current);
    return XRect(x1 / viewScale + originX, y1 / viewScale + originY, (x2 - x1) / viewScale, (y2 - y1) / viewScale);
}

void XCairoPainter::SetClipRect(const XRect& r)
{
    if (cr == nullptr) {
        return;
    }
    // A Cairo clip can only shrink, so the earlier one is dropped by going back to the saved
    // state; without this a second, larger rectangle would have no effect.
    RestartState();
    cairo_set_matrix(cr, &baseMatrix);
    // Position and size are cut to whole units toward zero, as the device-context painter does: x
    // = 10.7 becomes 10 and a width of 0.9 becomes 0, which clips everything away.
    const double whole[] = {std::trunc(r.x), std::trunc(r.y), std::trunc(r.width), std::trunc(r.height)};
    if (AllFinite({whole[0], whole[1], whole[2], whole[3]}) && whole[2] > 0 && whole[3] > 0) {
        cairo_rectangle(cr, (whole[0] - originX) * viewScale, (whole[1] - originY) * viewScale, whole[2] * viewScale,
                        whole[3] * viewScale);
    } else {
        // An empty path as clip lets nothing through, so an empty or non-finite rectangle hides
        // all later drawing instead of leaving it unclipped.
        cairo_rectangle(cr, 0, 0, 0, 0);
    }
    cairo_clip(cr);
}

void XCairoPainter::SetPen(const XPen& newPen)
{
    if (pen == newPen) {
        return;
    }
    XPainter::SetPen(newPen);
    dashes = UsableDashes(pen);
    // Just marked here; the next SetStroke hands the new width, join, cap and dashes to the
    // context.
    strokeStale = true;
}

void XCairoPainter::SetFill(const XFill& newFill)
{
    if (fill == newFill) {
        return;
    }
    XPainter::SetFill(newFill);
    RebuildHatch();
}

void XCairoPainter::SetAntialias(int mode)
{
    if (mode != antialias) {
        XPainter::SetAntialias(mode);
        antialiasStale = true;
    }
}

void XCairoPainter::DrawRectangle(double x, double y, double w, double h)
{
    // Begin stands last in the test because it can open the group and change the context; a call
    // that draws nothing should leave both alone. The other drawing methods keep the same order.
    if ((fill.GetType() == XFill::None && pen.GetStyle() == XPen::NoLine) || !IsWithinDeviceRange(x, y, w, h)
        || !Begin()) {
        return;
    }
    cairo_rectangle(cr, x, y, w, h);
    FillAndStroke();
}

void XCairoPainter::DrawRoundedRectangle(double x, double y, double w, double h, double radius)
{
    if ((fill.GetType() == XFill::None && pen.GetStyle() == XPen::NoLine) || !std::isfinite(radius)
        || !IsWithinDeviceRange(x, y, w, h) || !Begin()) {
        return;
    }
    // Held between 0 and half the shorter side, so opposite corners never overlap: a 40 by 20 box
    // with radius 15 uses 10, and a negative radius gives square corners.
    const double r = std::max(0.0, std::min({radius, w / 2, h / 2}));
    cairo_move_to(cr, x, y + r);
    // The first control point equals the start of the curve and the second is the sharp corner
    // itself, so the corner is a Bézier curve and not a circular arc. The other three corners are
    // built the same way.
    cairo_curve_to(cr, x, y + r, x, y, x + r, y);
    cairo_line_to(cr, x + w - r, y);
    cairo_curve_to(cr, x + w - r, y, x + w, y, x + w, y + r);
    cairo_line_to(cr, x + w, y + h - r);
    cairo_curve_to(cr, x + w, y + h - r, x + w, y + h, x + w - r, y + h);
    cairo_line_to(cr, x + r, y + h);
    cairo_curve_to(cr, x + r, y + h, x, y + h, x, y + h - r);
    cairo_close_path(cr);
    FillAndStroke();
}

void XCairoPainter::FillRect(double x, double y, double w, double h, const XColour& colour)
{
    if (!IsWithinDeviceRange(x, y, w, h) || !Begin()) {
        return;
    }
    // Takes the colour given, with its transparency, and ignores the current fill and pen.
    SetSourceColour(cr, colour);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void XCairoPainter::FillRect(double x, double y, double w, double h)
{
    if (fill.GetType() == XFill::None || !IsWithinDeviceRange(x, y, w, h) || !Begin()) {
        return;
    }
    SetFillSource();
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void XCairoPainter::DrawLine(double x1, double y1, double x2, double y2)
{
    const XPoint ends[] = {{x1, y1}, {x2, y2}};
    if (pen.GetStyle() == XPen::NoLine || !IsWithinDeviceRange(2, ends) || !Begin()) {
        return;
    }
    SetStroke();
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
}

void XCairoPainter::DrawLines(int n, const XPoint* pts)
{
    // A single point passes the test but leaves a path without a segment, for which Cairo strokes
    // nothing.
    if (n < 1 || !pts || pen.GetStyle() == XPen::NoLine || !IsWithinDeviceRange(n, pts) || !Begin()) {
        return;
    }
    SetStroke();
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (int i = 1; i < n; ++i) {
        cairo_line_to(cr, pts[i].x, pts[i].y);
    }
    cairo_stroke(cr);
}

void XCairoPainter::DrawText(const XTextLayout& layout, const XRect& box, XRect* outBounds)
{
    // Set before any early return, so the caller gets an empty box at the corner when no text is
    // drawn.
    if (outBounds) {
        *outBounds = XRect(box.x, box.y, 0, 0);
    }
    if (layout.IsEmpty() || !IsTextScaleUsable() || !IsWithinDeviceRange(box.x, box.y, box.width, box.height)
        || !Begin()) {
        return;
    }
    // Leaves out the transparency byte, so this text is drawn opaque.
    SetSourceColour(cr, XColour(textColour.GetRed(), textColour.GetGreen(), textColour.GetBlue()));
    layout.Draw(cr, box);
    cairo_new_path(cr);
    if (outBounds) {
        *outBounds = layout.Place(box);
    }
}

void XCairoPainter::DrawTextAt(const XString& text, double x, double y)
{
    if (!IsTextScaleUsable() || !IsWithinDeviceRange(x, y, 0, 0) || !Begin()) {
        return;
    }
    // Cairo refuses malformed UTF-8 with a lasting error; the toolkit round trip replaces bad bytes.
    const XString valid = XString::FromWx(text.ToWx());
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    SetSourceColour(cr, pen.GetColour());
    // Cairo places text by its baseline while `y` is the top: with y = 100 and an ascent of 12 the
    // baseline lies at 112.
    cairo_move_to(cr, x, y + extents.ascent);
    cairo_show_text(cr, valid.CStr());
    // Showing text leaves a current point behind its last glyph, which is dropped here.
    cairo_new_path(cr);
}

void XCairoPainter::DrawEllipse(double x, double y, double w, double h)
{
    // A zero axis would make the scale below singular, which Cairo answers with a lasting error.
    if (w == 0 || h == 0 || (fill.GetType() == XFill::None && pen.GetStyle() == XPen::NoLine)
        || !IsWithinDeviceRange(x, y, w, h) || !Begin()) {
        return;
    }
    // The path is made in the scaled space, but filled and stroked in the figure's own, so the outline keeps
    // the pen width all round.
    cairo_save(cr);
    // A box at (10, 20) of 80 by 40 puts the origin at (50, 40) and scales by 40 and 20, so the
    // unit circle below exactly fills the box.
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Brings back the figure's matrix but keeps the arc, since the path is not part of the saved
    // state and its points were already transformed when added.
    cairo_restore(cr);
    FillAndStroke();
}

void XCairoPainter::DrawPolygon(int n, const XPoint* pts, double dx, double dy, int fillRule)
{
    if (n < 1 || !pts || (pen.GetStyle() == XPen::NoLine && fill.GetType() == XFill::None)
        || !IsWithinDeviceRange(n, pts, dx, dy) || !Begin()) {
        return;
    }
    cairo_move_to(cr, pts[0].x + dx, pts[0].y + dy);
    for (int i = 1; i < n; ++i) {
        cairo_line_to(cr, pts[i].x + dx, pts[i].y + dy);
    }
    // Joins the last point to the first, so the stroke gets a closing edge and a proper join
    // there.
    cairo_close_path(cr);
    // Rectangles, ellipses and rounded rectangles never cross themselves, so only polygons need the rule.
    cairo_set_fill_rule(cr, fillRule == FillRuleEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    FillAndStroke();
}

void XCairoPainter::SetLogicalOrigin(double x, double y)
{
    XPainter::SetLogicalOrigin(x, y);
    // The matrix is computed at the next Begin, so changing origin, scale and transform in a row
    // costs one update.
    matrixStale = true;
}

void XCairoPainter::SetViewScale(double scale)
{
    XPainter::SetViewScale(scale);
    matrixStale = true;
}

void XCairoPainter::SetTransform(const XMatrix& m)
{
    // Every figure sets its transform, mostly the one the figure before it had.
    if (!(m == transform)) {
        matrixStale = true;
    }
    // Called after the comparison above, which needs the transform from before this call.
    XPainter::SetTransform(m);
}

bool XCairoPainter::Begin()
{
    // Cairo errors are lasting, so once the context has failed, later drawing stops here. The test
    // comes before the group is opened, and a refusal therefore changes nothing.
    if (cr == nullptr || !IsTransformUsable() || cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        return false;
    }
    if (buffered && !groupOpen) {
        // Made at the first drawing, for the clip as it is then, so that a painter whose clip is set right
        // after construction builds one intermediate surface, not two.
        cairo_push_group(cr);
        groupOpen = true;
        matrixStale = true;
    }
    if (matrixStale) {
        // The figure's transform maps page coordinates first, then the logical origin, then the view scale,
        // then whatever the context already had.
        cairo_matrix_t figure;
        cairo_matrix_init(&figure, transform.xx, transform.yx, transform.xy, transform.yy, transform.x0,
                          transform.y0);
        cairo_matrix_t origin;
        cairo_matrix_init_translate(&origin, -originX, -originY);
        cairo_matrix_t scale;
        cairo_matrix_init_scale(&scale, viewScale, viewScale);
        cairo_matrix_t matrix;
        // The first operand is applied first. With a figure shift of 10, origin 100 and scale 2,
        // page x = 120 goes to 130, then 30, then 60, and the starting matrix acts on that. Cairo
        // allows the result to be one of the operands, as in the next two calls.
        cairo_matrix_multiply(&matrix, &figure, &origin);
        cairo_matrix_multiply(&matrix, &matrix, &scale);
        cairo_matrix_multiply(&matrix, &matrix, &baseMatrix);
        cairo_set_matrix(cr, &matrix);
        matrixStale = false;
    }
    if (antialiasStale) {
        cairo_set_antialias(cr, ToCairoAntialias(antialias));
        antialiasStale = false;
    }
    // Clears leftovers so they cannot be filled or stroked along with the figure about to be
    // built.
    cairo_new_path(cr);
    return true;
}

void XCairoPainter::SetFillSource()
{
    if (hatch) {
        // Cairo ties a pattern to the user space in force at this call, so the tile follows the
        // matrix Begin has set: it scales and turns with the figure.
        cairo_set_source(cr, hatch);
    } else {
        SetSourceColour(cr, fill.GetColour());
    }
}

void XCairoPainter::SetStroke()
{
    // Set for each stroke, because fills and text replace the source in between. The line settings
    // below have no such rival and can be kept until the pen changes or the state is restarted.
    SetSourceColour(cr, pen.GetColour());
    if (!strokeStale) {
        return;
    }
    cairo_set_line_width(cr, UsableLineWidth(pen.GetWidth()));
    switch (pen.GetJoin()) {
    case XPen::JoinRound: cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND); break;
    case XPen::JoinBevel: cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL); break;
    default: cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER); break;
    }
    switch (pen.GetCap()) {
    case XPen::CapRound: cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND); break;
    case XPen::CapSquare: cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE); break;
    default: cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT); break;
    }
    // With no dashes the count is 0, which Cairo takes as a solid line; this also clears the
    // pattern of the previous pen.
    cairo_set_dash(cr, dashes.empty() ? nullptr : dashes.data(), int(dashes.size()), 0);
    strokeStale = false;
}

void XCairoPainter::FillAndStroke()
{
    const bool stroke = pen.GetStyle() != XPen::NoLine;
    if (fill.GetType() != XFill::None) {
        SetFillSource();
        // The fill goes first so that the outline lies over its edge: a pen of width 4 covers the
        // outer 2 units of the fill. The path must survive the fill when a stroke follows.
        if (stroke) {
            cairo_fill_preserve(cr);
        } else {
            cairo_fill(cr);
        }
    }
    if (stroke) {
        SetStroke();
        cairo_stroke(cr);
    }
}

void XCairoPainter::RestartState()
{
    if (groupOpen) {
        // What a buffered painter drew so far is dropped with its intermediate surface.
        cairo_pattern_destroy(cairo_pop_group(cr));
        groupOpen = false;
    }
    // The group, if open, had to be popped first, since it holds its own level of saved state. The
    // restore undoes the constructor's save and the new save replaces it, so the destructor still
    // finds one to undo.
    cairo_restore(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    // The restore took back the matrix, line settings and anti-aliasing, so the stale marks make
    // them all be set again before they are needed.
    matrixStale = true;
    strokeStale = true;
    antialiasStale = true;
}

void XCairoPainter::RebuildHatch()
{
    if (hatch) {
        cairo_pattern_destroy(hatch);
        hatch = nullptr;
    }
    // Solid and unknown types draw in the plain fill colour; only the hatches need a tile.
    const int type = fill.GetType();
    // The range test relies on the hatch types being numbered without other types between these
    // two.
    if (type < XFill::BackwardDiagonalHatch || type > XFill::VerticalHatch) {
        return;
    }
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    // This local `cr` hides the member: everything below draws on the tile, not on the caller's
    // context.
    cairo_t* cr = cairo_create(tile);
    SetSourceColour(cr, fill.GetColour());
    // The whole tile takes the fill colour first, and the hatch lines are then stroked over it in
    // the pen colour.
    cairo_paint(cr);
    SetSourceColour(cr, pen.GetColour());
    cairo_set_line_width(cr, 1);
    switch (type) {
    case XFill::BackwardDiagonalHatch:
        // Runs from corner to corner, so the line carries on into the diagonally adjacent tile
        // when the pattern repeats.
        cairo_move_to(cr, 8, 0);
        cairo_line_to(cr, 0, 8);
        break;
    case XFill::CrossHatch:
        // A line of width 1 centred on 4 covers 3.5 to 4.5 and would be smeared over two pixel
        // rows at half strength; without anti-aliasing it stays crisp.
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
    // The pattern holds its own reference to the tile, so ours can be given up here.
    cairo_surface_destroy(tile);
}
