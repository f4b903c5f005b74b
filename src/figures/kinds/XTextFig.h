// A free-standing text: the figure's text in its font, colour and alignment, with no outline or fill and no
// ports. It fits its box to the text until the user sizes the box; from then on the text is wrapped into it.
#pragma once

#include <vector>

#include "figures/XFig.h"

class XTextFig : public XFig
{
    X_DECLARE_CLASS(XTextFig)
    X_DECLARE_POOLED(XTextFig)

public:
    static constexpr int textType = 4;

    // The text also names the figure and, unless the tooltip is fixed, becomes its tooltip.
    XTextFig(const XString& text, double x, double y, double w, double h, const XColour& colour);
    XTextFig(const XTextFig& other) = default;

    // In the text as laid out, or in the box; the point is mapped through the inverse full transform first.
    bool Contains(double px, double py) const override;
    using XFig::Contains;
    // The box alone, so that a layer finds the figure where its box is.
    bool HitTest(double px, double py) const override;
    // Nothing while the text is hidden, not even the shadow; otherwise the text is measured again (a box read
    // from a file fits the text as this system lays it out), then the shadow and the text are drawn.
    void Draw(XPainter& painter) override;
    // The text's bounds move with the box, so that a moved text stores where it is.
    void Move(double dx, double dy) override;
    // The user sized the box: the text is wrapped into it from now on.
    void SetRect(double nx, double ny, double nw, double nh) override;
    // A text that fits its box is measured again whenever what it shows changes, painted or not.
    void SetText(const XString& value) override;
    void SetFont(const XFont& value) override;
    void SetTextAlign(int align) override;
    // An XTextGeomState: undoing a resize makes the box fit the text again.
    XGeomState* SaveGeometry() const override;
    // The box, then the fitting of an XTextGeomState, and the text measured again.
    void RestoreGeometry(const XGeomState* state) override;
    XFig* Clone() const override;
    // The common part, then whether the box fits the text, whether the text is shown, the stored flag and the
    // bounds of the text.
    void Write(XDataOutputStream& out) const override;
    // Refuses text bounds outside the coordinate bounds.
    bool Read(XDataInputStream& in, XReadContext& context) override;
    // The text in the shadow colour, drawn through the painter displaced by the shadow offset.
    void DrawShadow(XPainter& painter) override;
    // The text as last measured, placed in the box: unwrapped while the box fits the text, wrapped to the box's
    // width otherwise.
    void DrawShape(XPainter& painter) override;

    bool IsAutoSize() const { return autoSize; }
    const XRect& GetTextBounds() const { return textBounds; }
    // The lines of the text as it is laid out now.
    std::vector<XString> GetLines() const { return textLayout.GetLines(); }

private:
    // Lays the text out as it will be drawn and keeps its bounds; a box that fits the text takes those bounds
    // (its rotation centre stays, and no group is told). An empty text leaves the box as it is.
    void Measure();

    uint8_t storedFlag;
    bool autoSize;
    XRect textBounds;
};
