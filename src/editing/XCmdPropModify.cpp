/*
 * Changes one property on a set of figures and can put the old values back. A kind names what the
 * user sets, and its part names the larger value that is read from and written to the figure as a
 * whole. Add stores the old part of each figure that would really change, Redo merges the new
 * value into the figure's present part through Target and writes it with Put, and Undo writes the
 * stored part back. Arrow heads take their own path, as the head objects themselves are kept for
 * undo.
 */
#include "editing/XCmdPropModify.h"

#include <algorithm>

#include "figures/XFig.h"
#include "figures/kinds/XArrowHead.h"
#include "figures/kinds/XEdgeFig.h"

X_IMPLEMENT_CLASS(XCmdPropModify, XCommand)
X_IMPLEMENT_POOLED(XCmdPropModify, 10)

namespace {

// Arrow kind 0 and anything negative mean no head.
int KindOf(const XArrowHead* head)
{
    // A missing head reads as 0, the same number that Target uses for no head, so the two compare
    // equal.
    return head != nullptr ? head->GetKind() : 0;
}

XArrowHead* MakeHead(int kind)
{
    return kind > 0 ? XArrowHead::CreateArrowHead(kind) : nullptr;
}

void Hold(XArrowHead* head)
{
    if (head != nullptr) {
        head->IncRef();
    }
}

void Drop(XArrowHead* head)
{
    if (head != nullptr) {
        head->Release();
    }
}

XEdgeFig* AsConnector(XFig* fig)
{
    // Null for a figure that is not a connector. Add turns such figures away for arrow changes,
    // which is why the later calls use the result unchecked.
    return fig->IsKindOf(XEdgeFig::ClassInfo()) ? static_cast<XEdgeFig*>(fig) : nullptr;
}

}  // namespace

// Each of these makers fills only the fields its part needs and leaves the others at their
// defaults. A Value therefore means something only together with the part it was made for, and
// IsSame and Put look at no other fields.
XCmdPropModify::Value XCmdPropModify::Value::Of(const XPen& value)
{
    Value v;
    v.pen = value;
    return v;
}

XCmdPropModify::Value XCmdPropModify::Value::Of(const XFill& value)
{
    Value v;
    v.fill = value;
    return v;
}

XCmdPropModify::Value XCmdPropModify::Value::Of(const XFont& value)
{
    Value v;
    v.font = value;
    return v;
}

XCmdPropModify::Value XCmdPropModify::Value::Of(const XFont& value, const XColour& colour)
{
    Value v;
    v.font = value;
    v.colour = colour;
    return v;
}

XCmdPropModify::Value XCmdPropModify::Value::Of(const XColour& value)
{
    Value v;
    v.colour = value;
    return v;
}

XCmdPropModify::Value XCmdPropModify::Value::Of(const XString& value)
{
    Value v;
    v.text = value;
    return v;
}

XCmdPropModify::Value XCmdPropModify::Value::Number(int32_t value)
{
    Value v;
    v.number = value;
    return v;
}

XCmdPropModify::Value XCmdPropModify::Value::Width(double value)
{
    Value v;
    v.width = value;
    return v;
}

XCmdPropModify::Value XCmdPropModify::Value::Flag(bool value)
{
    Value v;
    v.flag = value;
    return v;
}

XCmdPropModify::Value XCmdPropModify::Value::Arrows(int start, int end)
{
    Value v;
    v.startArrow = start;
    v.endArrow = end;
    return v;
}

XCmdPropModify::XCmdPropModify(const XList<XFig*>& figs, Kind kind, const Value& newValue)
    : XCommand("PropModify"), kind(kind), part(PartOf(kind)), newValue(newValue)
{
    for (XFig* fig : figs) {
        Add(fig);
    }
}

XCmdPropModify::XCmdPropModify(XFig* fig, Kind kind, const Value& newValue)
    : XCommand("PropModify"), kind(kind), part(PartOf(kind)), newValue(newValue)
{
    Add(fig);
}

XCmdPropModify::~XCmdPropModify()
{
    for (Entry& entry : entries) {
        // Either head may be null, when that end had none or the change was not about arrows.
        Drop(entry.startArrow);
        Drop(entry.endArrow);
        entry.fig->Release();
    }
}

XCmdPropModify::Part XCmdPropModify::PartOf(Kind kind)
{
    // Kinds that set a single attribute share the part that contains it: line width and line
    // colour both work on the whole pen. A new kind needs a case here, or it maps to none and Add
    // refuses every figure.
    switch (kind) {
    case pen:
    case lineColour:
    case lineStyle:
    case lineWidth:
        return Part::pen;
    case fill:
    case fillColour:
    case fillType:
        return Part::fill;
    case font:
    case pointSize:
    case fontWeight:
    case fontStyle:
    case underline:
    case faceName:
        return Part::font;
    case fontAndTextColour:
        return Part::fontAndTextColour;
    case text:
        return Part::text;
    case textColour:
        return Part::textColour;
    case textAlign:
        return Part::textAlign;
    case arrowEnds:
        return Part::arrows;
    case shadow:
        return Part::shadow;
    case locked:
        return Part::locked;
    }
    return Part::none;
}

void XCmdPropModify::Add(XFig* fig)
{
    if (fig == nullptr || part == Part::none || (part == Part::arrows && AsConnector(fig) == nullptr)) {
        return;
    }
    // One entry for each figure, however often it occurs in the list given, so GetFigs names it
    // once and it is written once.
    for (const Entry& entry : entries) {
        if (entry.fig == fig) {
            return;
        }
    }
    Entry entry{fig, Read(fig), nullptr, nullptr};
    // Figures that already have the target value are left out, so the command may end up with no
    // entries. Setting a line width of 2 on solid pens of widths 1 and 2 records only the first
    // figure.
    if (IsSame(entry.oldValue, Target(fig))) {
        return;
    }
    if (part == Part::arrows) {
        // The heads themselves, not only their kinds, so that a head's own size comes back too.
        const XEdgeFig* connector = AsConnector(fig);
        // These references keep the heads alive after Redo has replaced them on the connector; the
        // destructor drops them.
        entry.startArrow = connector->GetStartArrow();
        entry.endArrow = connector->GetEndArrow();
        Hold(entry.startArrow);
        Hold(entry.endArrow);
    }
    fig->IncRef();
    entries.push_back(entry);
}

XCmdPropModify::Value XCmdPropModify::Read(XFig* fig) const
{
    switch (part) {
    case Part::pen:
        return Value::Of(fig->GetPen());
    case Part::fill:
        return Value::Of(fig->GetFill());
    case Part::font:
        return Value::Of(fig->GetFont());
    case Part::fontAndTextColour:
        return Value::Of(fig->GetFont(), fig->GetTextColour());
    case Part::text:
        return Value::Of(fig->GetText());
    case Part::textColour:
        return Value::Of(fig->GetTextColour());
    case Part::textAlign:
        // Alignment is the one part that travels in the number field as a plain integer.
        return Value::Number(fig->GetTextAlign());
    case Part::arrows: {
        const XEdgeFig* connector = AsConnector(fig);
        return Value::Arrows(KindOf(connector->GetStartArrow()), KindOf(connector->GetEndArrow()));
    }
    case Part::shadow:
        return Value::Flag(fig->HasShadow());
    case Part::locked:
        return Value::Flag(fig->IsLocked());
    case Part::none:
        break;
    }
    return Value();
}

XCmdPropModify::Value XCmdPropModify::Target(XFig* fig) const
{
    // Starting from the figure's present part keeps the attributes that the kind does not name: a
    // new colour on a dashed pen of width 3 leaves it dashed and 3 wide. Each figure therefore
    // gets its own target.
    Value result = Read(fig);
    switch (kind) {
    case lineColour:
        result.pen.SetColour(newValue.colour);
        // A colour on a pen without a line would not show, so the line is turned on. Giving such a
        // pen the colour it already has still counts as a change, because the style differs.
        if (result.pen.GetStyle() == XPen::NoLine) {
            result.pen.SetStyle(XPen::SolidLine);
        }
        return result;
    case lineStyle:
        result.pen.SetStyle(int16_t(newValue.number));
        return result;
    case lineWidth:
        result.pen.SetWidth(newValue.width);
        // Width 0 does not turn the line on: a NoLine pen set to width 2 becomes solid, while one
        // set to 0 stays NoLine.
        if (newValue.width != 0 && result.pen.GetStyle() == XPen::NoLine) {
            result.pen.SetStyle(XPen::SolidLine);
        }
        return result;
    case fillColour:
        result.fill.SetColour(newValue.colour);
        // As with the pen, choosing a colour for a figure without a fill makes the fill solid.
        // Setting the type itself, in the next case, leaves the colour as it is.
        if (result.fill.GetType() == XFill::None) {
            result.fill.SetType(XFill::Solid);
        }
        return result;
    case fillType:
        result.fill.SetType(int16_t(newValue.number));
        return result;
    case pointSize:
        result.font.SetPointSize(newValue.number);
        return result;
    case fontWeight:
        result.font.SetWeight(newValue.number);
        return result;
    case fontStyle:
        result.font.SetStyle(newValue.number);
        return result;
    case underline:
        result.font.SetUnderlined(newValue.flag);
        return result;
    case faceName:
        result.font.SetFaceName(newValue.text);
        return result;
    case arrowEnds:
        // Negative kinds become 0 to match what Read reports for a bare end. Otherwise -1 on a
        // connector without heads would differ from 0 and be recorded as a change.
        return Value::Arrows(std::max(newValue.startArrow, 0), std::max(newValue.endArrow, 0));
    default:
        // The kinds that set a whole part.
        return newValue;
    }
}

bool XCmdPropModify::IsSame(const Value& a, const Value& b) const
{
    // Only the fields of this command's part are compared. With no part there is nothing to
    // change, so the values count as the same.
    switch (part) {
    case Part::pen:
        return a.pen == b.pen;
    case Part::fill:
        return a.fill == b.fill;
    case Part::font:
        return a.font == b.font;
    case Part::fontAndTextColour:
        return a.font == b.font && a.colour == b.colour;
    case Part::text:
        return a.text.IsEqual(b.text);
    case Part::textColour:
        return a.colour == b.colour;
    case Part::textAlign:
        return a.number == b.number;
    case Part::arrows:
        return a.startArrow == b.startArrow && a.endArrow == b.endArrow;
    case Part::shadow:
    case Part::locked:
        return a.flag == b.flag;
    case Part::none:
        break;
    }
    return true;
}

void XCmdPropModify::Put(XFig* fig, const Value& value) const
{
    switch (part) {
    case Part::pen:
        fig->SetPen(value.pen);
        break;
    case Part::fill:
        fig->SetFill(value.fill);
        break;
    case Part::font:
        fig->SetFont(value.font);
        break;
    case Part::fontAndTextColour:
        fig->SetFont(value.font);
        fig->SetTextColour(value.colour);
        break;
    case Part::text:
        fig->SetText(value.text);
        break;
    case Part::textColour:
        fig->SetTextColour(value.colour);
        break;
    case Part::textAlign:
        fig->SetTextAlign(value.number);
        break;
    case Part::arrows: {
        XEdgeFig* connector = AsConnector(fig);
        // New heads are made on every call, so no two connectors or ends share one. A kind of 0
        // passes null, meaning no head.
        connector->SetStartArrow(MakeHead(value.startArrow));
        connector->SetEndArrow(MakeHead(value.endArrow));
        break;
    }
    case Part::shadow:
        fig->SetShadow(value.flag);
        break;
    case Part::locked:
        fig->SetLocked(value.flag);
        break;
    case Part::none:
        break;
    }
}

XList<XFig*> XCmdPropModify::GetFigs() const
{
    XList<XFig*> figs;
    for (const Entry& entry : entries) {
        // These are only the figures the command changes, not all it was given, and the list adds
        // no references of its own.
        figs.Append(entry.fig);
    }
    return figs;
}

void XCmdPropModify::Redo()
{
    for (const Entry& entry : entries) {
        // The target is worked out anew from the figure as it is now, not stored when the command
        // was built.
        Put(entry.fig, Target(entry.fig));
    }
}

void XCmdPropModify::Undo()
{
    for (const Entry& entry : entries) {
        if (part == Part::arrows) {
            XEdgeFig* connector = AsConnector(entry.fig);
            // Put would build new heads from the kinds in oldValue and lose any size of their own,
            // so the original objects go back instead. The entry keeps its references, which lets
            // undo be repeated after another redo.
            connector->SetStartArrow(entry.startArrow);
            connector->SetEndArrow(entry.endArrow);
        } else {
            Put(entry.fig, entry.oldValue);
        }
    }
}
