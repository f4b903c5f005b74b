// A port of a connectable shape: a small cross on the shape's outline that connectors attach to. Its connection
// object is the descriptor that names it; its anchor says where it goes when the shape changes.
#pragma once

#include "figures/XFig.h"
#include "figures/kinds/XPortAnchor.h"

class XPortFig : public XFig
{
    X_DECLARE_CLASS(XPortFig)
    X_DECLARE_POOLED(XPortFig)

public:
    static constexpr int portType = 8;
    // Side of the box drawn around the port position.
    static constexpr double boxSize = 4.0;

    // The box centred on (px, py); a blue pen of width 1 with square caps and bevel joins. Takes a reference on
    // `descriptor` (may be null).
    XPortFig(double px, double py, XConnObject* descriptor = nullptr);
    XPortFig(const XPortFig& other);

    // A square centred on the port as wide on screen as the grid step at full scale, after mapping the point
    // through the inverse full transform.
    bool HitTest(double px, double py) const override;
    // Nothing for a hidden port; the two diagonals of the box, and a red double frame while highlighted.
    void Draw(XPainter& painter) override;
    XFig* Clone() const override;
    // The common part, then visible, anchor and vertex index.
    void Write(XDataOutputStream& out) const override;
    bool Read(XDataInputStream& in, XReadContext& context) override;

    // The pointer over the port lights it up.
    void OnMouseEnter(XMouseEvent& event) override;
    void OnMouseLeave(XMouseEvent& event) override;

    // Centres the box on (px, py), keeping transform and rotation centre.
    void MoveTo(double px, double py);
    // The middle of the box, untransformed.
    XPoint GetPosition() const;

    bool IsVisible() const { return visible; }
    void SetVisible(bool value) { visible = value; }
    bool IsHighlighted() const { return highlighted; }
    XPortAnchor GetAnchor() const { return anchor; }
    void SetAnchor(XPortAnchor value) { anchor = value; }
    int GetVertexIndex() const { return vertexIndex; }
    void SetVertexIndex(int value) { vertexIndex = value; }

private:
    bool highlighted;
    bool visible;
    XPortAnchor anchor;
    int32_t vertexIndex;
};
