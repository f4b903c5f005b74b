// What one choice of a style control means: the property change for the selected figures (a kind of
// XCmdPropModify and its value) and whether the same change also becomes the default for new figures. The frame
// turns every toolbar and menu style choice into one of these and runs it through XMainFrame::ModifyStyle.
#pragma once

#include "core/XString.h"
#include "editing/XCmdPropModify.h"
#include "render/XColour.h"

class XEditContext;

class XStyleChange
{
public:
    using Kind = XCmdPropModify::Kind;
    using Value = XCmdPropModify::Value;

    XStyleChange(Kind kind, const Value& value, bool setsDefaults);

    static XStyleChange FontFace(const XString& face);
    static XStyleChange PointSize(int points);
    static XStyleChange Bold(bool on);
    static XStyleChange Italic(bool on);
    static XStyleChange Underline(bool on);
    // An alignment tool (idAlignLeft … idAlignBottom): its half of the alignment with the other half of
    // `shownAlign`, the alignment the toolbar shows.
    static XStyleChange Align(int toolId, int shownAlign);
    // A colour chosen for a colour tool (idTextColour, idLineColour, idFillColour); `none` is the picker's top
    // row: no line or no fill (for text, the automatic colour, black).
    static XStyleChange Colour(int toolId, bool none, const XColour& colour);
    // A colour tool pressed: the default of its kind onto the selection; the defaults stay.
    static XStyleChange ColourTool(int toolId, const XEditContext& context);
    // An item of the weight, pattern or arrow-end popup (its command id). False for the "more" items and ids
    // that are no item.
    static bool LineItem(int itemId, XStyleChange& out);
    // A line tool pressed (idLineWeight, idLinePattern, idLineEnds): the default onto the selection.
    static XStyleChange LineTool(int toolId, const XEditContext& context);
    static XStyleChange Shadow(bool on);
    static XStyleChange Lock(bool on);

    Kind GetKind() const { return kind; }
    const Value& GetValue() const { return value; }
    bool SetsDefaults() const { return setsDefaults; }
    // Gives the context's defaults the change, by the rules the change follows on a figure (a line given a
    // colour or a width is drawn again, a fill given a colour is filled). Nothing when the change does not set
    // defaults.
    void ApplyToDefaults(XEditContext& context) const;

private:
    Kind kind;
    Value value;
    bool setsDefaults;
};
