/*
 * Maps each style choice to a property kind, a value and a flag for the defaults. A value the user
 * picks carries the flag as true; a pressed tool reads its value from the context's defaults and
 * carries false, as writing it back would change nothing. ApplyToDefaults is the other half: it
 * takes the kind and value a factory stored and writes them to the context's pen, fill, font or
 * single settings. Each kind therefore has to be paired with the value member that ApplyToDefaults
 * reads for it.
 */
#include "app/XStyleChange.h"

#include "app/XCommandIds.h"
#include "app/XCommandRules.h"
#include "app/XLineStyleItems.h"
#include "editing/XEditContext.h"
#include "render/XFill.h"
#include "render/XFont.h"
#include "render/XPen.h"

namespace
{
using Ids = XCommandIds;
using Cmd = XCmdPropModify;
} // namespace

XStyleChange::XStyleChange(Kind kind, const Value& value, bool setsDefaults)
    : kind(kind)
    , value(value)
    , setsDefaults(setsDefaults)
{
}

XStyleChange XStyleChange::FontFace(const XString& face)
{
    return XStyleChange(Cmd::faceName, Value::Of(face), true);
}

XStyleChange XStyleChange::PointSize(int points)
{
    return XStyleChange(Cmd::pointSize, Value::Number(points), true);
}

XStyleChange XStyleChange::Bold(bool on)
{
    return XStyleChange(Cmd::fontWeight, Value::Number(on ? XFont::boldWeight : XFont::normalWeight), true);
}

XStyleChange XStyleChange::Italic(bool on)
{
    return XStyleChange(Cmd::fontStyle, Value::Number(on ? XFont::italic : XFont::upright), true);
}

XStyleChange XStyleChange::Underline(bool on)
{
    return XStyleChange(Cmd::underline, Value::Flag(on), true);
}

// Splits the shown alignment into a horizontal and a vertical half, replaces the half the tool
// belongs to and joins them again. Left and top are the absence of bits, so they are set as 0.
// With alignCenter | alignBottom shown, idAlignTop clears the vertical half and leaves alignCenter
// alone.
XStyleChange XStyleChange::Align(int toolId, int shownAlign)
{
    using Rules = XCommandRules;
    // Right is tested before centre, and below bottom before middle, so a value with both bits of
    // a half set still yields just one.
    int horizontal = shownAlign & Rules::alignRight ? Rules::alignRight
                     : shownAlign & Rules::alignCenter ? Rules::alignCenter
                                                        : 0;
    int vertical = shownAlign & Rules::alignBottom ? Rules::alignBottom
                   : shownAlign & Rules::alignMiddle ? Rules::alignMiddle
                                                      : 0;
    switch (toolId) {
    case Ids::idAlignLeft: horizontal = 0; break;
    case Ids::idAlignCenter: horizontal = Rules::alignCenter; break;
    case Ids::idAlignRight: horizontal = Rules::alignRight; break;
    case Ids::idAlignTop: vertical = 0; break;
    case Ids::idAlignMiddle: vertical = Rules::alignMiddle; break;
    case Ids::idAlignBottom: vertical = Rules::alignBottom; break;
    // Another id replaces neither half, so the result is the shown alignment itself, reduced to
    // one bit a half.
    default: break;
    }
    return XStyleChange(Cmd::textAlign, Value::Number(horizontal | vertical), true);
}

// Having no line or no fill is not a colour but a pen style or a fill type, so `none` switches to
// another property kind and `colour` is then ignored. Ids other than the line and fill tools are
// taken as text.
XStyleChange XStyleChange::Colour(int toolId, bool none, const XColour& colour)
{
    switch (toolId) {
    case Ids::idLineColour:
        return none ? XStyleChange(Cmd::lineStyle, Value::Number(XPen::NoLine), true)
                    : XStyleChange(Cmd::lineColour, Value::Of(colour), true);
    case Ids::idFillColour:
        return none ? XStyleChange(Cmd::fillType, Value::Number(XFill::None), true)
                    : XStyleChange(Cmd::fillColour, Value::Of(colour), true);
    default:
        return XStyleChange(Cmd::textColour, Value::Of(none ? XColour::DefaultText() : colour), true);
    }
}

// A default without line or fill is passed on as that style or type, not as its colour: setting a
// colour makes a hidden line or an empty fill visible again, so the selection would not come to
// match the default.
XStyleChange XStyleChange::ColourTool(int toolId, const XEditContext& context)
{
    switch (toolId) {
    case Ids::idLineColour: {
        const XPen& pen = context.GetDefaultPen();
        return pen.GetStyle() == XPen::NoLine ? XStyleChange(Cmd::lineStyle, Value::Number(XPen::NoLine), false)
                                              : XStyleChange(Cmd::lineColour, Value::Of(pen.GetColour()), false);
    }
    case Ids::idFillColour: {
        const XFill& fill = context.GetDefaultFill();
        return fill.GetType() == XFill::None ? XStyleChange(Cmd::fillType, Value::Number(XFill::None), false)
                                             : XStyleChange(Cmd::fillColour, Value::Of(fill.GetColour()), false);
    }
    default:
        return XStyleChange(Cmd::textColour, Value::Of(context.GetDefaultTextColour()), false);
    }
}

// Tries the three id ranges in turn and turns the id into an index from the start of its range.
// `out` is written only when the result is true, so a caller's value survives an id that is no
// item.
bool XStyleChange::LineItem(int itemId, XStyleChange& out)
{
    if (itemId >= Ids::idWeightItemFirst && itemId <= Ids::idWeightItemLast) {
        const double width = XLineStyleItems::WidthOfItem(itemId - Ids::idWeightItemFirst);
        // A negative width marks an entry without a width of its own, while 0 is a real choice, no
        // line, and becomes a line style below.
        if (width < 0) {
            return false;
        }
        out = width == 0 ? XStyleChange(Cmd::lineStyle, Value::Number(XPen::NoLine), true)
                         : XStyleChange(Cmd::lineWidth, Value::Width(width), true);
        return true;
    }
    if (itemId >= Ids::idPatternItemFirst && itemId <= Ids::idPatternItemLast) {
        const int style = XLineStyleItems::StyleOfItem(itemId - Ids::idPatternItemFirst);
        if (style < 0) {
            return false;
        }
        out = XStyleChange(Cmd::lineStyle, Value::Number(style), true);
        return true;
    }
    int start = 0;
    int end = 0;
    // The range test comes first, so EndsOfItem is asked only about indexes within the popup and
    // fills `start` and `end` before they are used.
    if (itemId >= Ids::idEndsItemFirst && itemId <= Ids::idEndsItemLast
        && XLineStyleItems::EndsOfItem(itemId - Ids::idEndsItemFirst, start, end)) {
        out = XStyleChange(Cmd::arrowEnds, Value::Arrows(start, end), true);
        return true;
    }
    return false;
}

// Only the weight tool needs the check for a hidden line, because a width would bring the line
// back. The pattern tool passes the pen's style as it is, NoLine included. Any other id is taken
// as the arrow-end tool.
XStyleChange XStyleChange::LineTool(int toolId, const XEditContext& context)
{
    const XPen& pen = context.GetDefaultPen();
    switch (toolId) {
    case Ids::idLineWeight:
        return pen.GetStyle() == XPen::NoLine ? XStyleChange(Cmd::lineStyle, Value::Number(XPen::NoLine), false)
                                              : XStyleChange(Cmd::lineWidth, Value::Width(pen.GetWidth()), false);
    case Ids::idLinePattern:
        return XStyleChange(Cmd::lineStyle, Value::Number(pen.GetStyle()), false);
    default:
        return XStyleChange(Cmd::arrowEnds,
                            Value::Arrows(context.GetDefaultStartArrow(), context.GetDefaultEndArrow()), false);
    }
}

XStyleChange XStyleChange::Shadow(bool on)
{
    return XStyleChange(Cmd::shadow, Value::Flag(on), false);
}

XStyleChange XStyleChange::Lock(bool on)
{
    return XStyleChange(Cmd::locked, Value::Flag(on), false);
}

// Changes copies of the default pen, fill and font and stores all three at the end, where two of
// them are unchanged. Settings that are no part of these three go straight to the context and
// return, which skips the store.
void XStyleChange::ApplyToDefaults(XEditContext& context) const
{
    if (!setsDefaults) {
        return;
    }
    XPen pen = context.GetDefaultPen();
    XFill fill = context.GetDefaultFill();
    XFont font = context.GetDefaultFont();
    switch (kind) {
    case Cmd::faceName: font.SetFaceName(value.text); break;
    case Cmd::pointSize: font.SetPointSize(value.number); break;
    case Cmd::fontWeight: font.SetWeight(value.number); break;
    case Cmd::fontStyle: font.SetStyle(value.number); break;
    case Cmd::underline: font.SetUnderlined(value.flag); break;
    case Cmd::textColour: context.SetDefaultTextColour(value.colour); return;
    case Cmd::textAlign: context.SetDefaultTextAlign(value.number); return;
    case Cmd::lineColour:
        pen.SetColour(value.colour);
        // Only a hidden line gets a new style: NoLine given red becomes a solid red line, while a
        // dashed pen given red stays dashed.
        if (pen.GetStyle() == XPen::NoLine) {
            pen.SetStyle(XPen::SolidLine);
        }
        break;
    case Cmd::lineStyle: pen.SetStyle(int16_t(value.number)); break;
    case Cmd::lineWidth:
        pen.SetWidth(value.width);
        // Width 0 does not bring a hidden line back. LineItem never produces a lineWidth of 0, as
        // it turns that choice into NoLine.
        if (value.width != 0 && pen.GetStyle() == XPen::NoLine) {
            pen.SetStyle(XPen::SolidLine);
        }
        break;
    case Cmd::fillColour:
        fill.SetColour(value.colour);
        // An existing fill type is kept, and only an empty fill becomes solid.
        if (fill.GetType() == XFill::None) {
            fill.SetType(XFill::Solid);
        }
        break;
    case Cmd::fillType: fill.SetType(int16_t(value.number)); break;
    case Cmd::arrowEnds: context.SetDefaultArrows(value.startArrow, value.endArrow); return;
    // Kinds with no default here, such as shadow and locked, leave the context untouched even if
    // built with `setsDefaults` true.
    default: return;
    }
    context.SetDefaultPen(pen);
    context.SetDefaultFill(fill);
    context.SetDefaultFont(font);
}
