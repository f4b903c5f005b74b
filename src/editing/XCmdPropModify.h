// The undo step of a style or text change on some figures, for the style controls and the in-place text editor:
// one property (pen, fill, font or a part of it, text, text colour, alignment, line or fill colour, line style,
// width, fill type, connector arrow ends, shadow, lock) set to one value on every figure. Each figure keeps its
// own old value, so undo gives every figure back exactly what it had.
#pragma once

#include <cstdint>
#include <vector>

#include "core/XList.h"
#include "core/XMemPool.h"
#include "core/XString.h"
#include "editing/XCommand.h"
#include "render/XColour.h"
#include "render/XFill.h"
#include "render/XFont.h"
#include "render/XPen.h"

class XArrowHead;
class XFig;

class XCmdPropModify : public XCommand
{
    X_DECLARE_CLASS(XCmdPropModify)
    X_DECLARE_POOLED(XCmdPropModify)

public:
    // The properties, numbered as the style controls number them; each takes its value from the Value field
    // named beside it.
    enum Kind : uint8_t
    {
        pen = 0,                // pen
        fill = 1,               // fill
        font = 2,               // font
        fontAndTextColour = 3,  // font, colour (the font dialog's choice)
        pointSize = 4,          // number
        fontWeight = 5,         // number (XFont's weights)
        fontStyle = 6,          // number (XFont::Style)
        underline = 7,          // flag
        faceName = 8,           // text
        text = 9,               // text
        textColour = 10,        // colour
        textAlign = 11,         // number (alignment flags)
        lineColour = 12,        // colour; a pen drawing no line becomes solid
        fillColour = 13,        // colour; a fill with no interior becomes solid
        lineStyle = 14,         // number (XPen's styles)
        lineWidth = 15,         // width; a width other than 0 makes a pen drawing no line solid
        fillType = 16,          // number (XFill's types)
        arrowEnds = 17,         // startArrow, endArrow (XArrowHead's kinds, 0 for none); connectors only
        shadow = 18,            // flag
        locked = 19,            // flag
    };
    static constexpr int kindCount = 20;

    // A property's value: only the fields its kind names are read.
    struct Value
    {
        static Value Of(const XPen& value);
        static Value Of(const XFill& value);
        static Value Of(const XFont& value);
        static Value Of(const XFont& value, const XColour& colour);
        static Value Of(const XColour& value);
        static Value Of(const XString& value);
        static Value Number(int32_t value);
        static Value Width(double value);
        static Value Flag(bool value);
        static Value Arrows(int start, int end);

        XPen pen;
        XFill fill;
        XFont font;
        XColour colour;
        XString text;
        int32_t number = 0;
        double width = 0.0;
        bool flag = false;
        int startArrow = 0;
        int endArrow = 0;
    };

    // Notes the old value of every figure of `figs` the change would alter (each once, in list order) and holds
    // one reference on each, so that a figure a later command deletes stays alive while this one can still
    // undo or redo; figures it would not alter are left out. Changes nothing yet: the history runs it.
    XCmdPropModify(const XList<XFig*>& figs, Kind kind, const Value& newValue);
    // The same for one figure.
    XCmdPropModify(XFig* fig, Kind kind, const Value& newValue);
    ~XCmdPropModify() override;

    // Sets the new value on every figure.
    void Redo() override;
    // Gives every figure its own old value back.
    void Undo() override;

    // True when no figure would change: such a command should not be recorded.
    bool IsEmpty() const { return entries.empty(); }
    // The figures it changes, in the order they were given.
    XList<XFig*> GetFigs() const;
    Kind GetKind() const { return kind; }

private:
    // One figure with what it had before the change. The whole pen, fill or font is kept, not only the part
    // the change touches, so that undo restores the figure byte for byte.
    struct Entry
    {
        XFig* fig;               // one reference held, released by the destructor
        Value oldValue;          // the fields the kind touches
        XArrowHead* startArrow;  // the connector's old head, one reference held, or null
        XArrowHead* endArrow;    // likewise
    };

    // What of a figure a kind sets: several kinds change a part of the same pen, fill or font.
    enum class Part
    {
        none,
        pen,
        fill,
        font,
        fontAndTextColour,
        text,
        textColour,
        textAlign,
        arrows,
        shadow,
        locked,
    };
    static Part PartOf(Kind kind);

    void Add(XFig* fig);
    // The part as `fig` has it now.
    Value Read(XFig* fig) const;
    // The part as `fig` has it after the change.
    Value Target(XFig* fig) const;
    bool IsSame(const Value& a, const Value& b) const;
    // Sets the part of `fig` to `value`.
    void Put(XFig* fig, const Value& value) const;

    Kind kind;
    Part part;
    Value newValue;
    std::vector<Entry> entries;  // in the order the figures were given
};
