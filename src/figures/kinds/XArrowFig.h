// The block arrows (types 24 to 28): a filled outline of one or two heads and a shaft, built around the axis
// from `start` to `end` with a fixed head size; a single head points at `start`. The fancy arrow (26) has no
// outline and shows only its text. Made by the factory and the shape library; handles edit the two ends.
#pragma once

#include "core/XArray.h"
#include "figures/kinds/XLineFig.h"

class XArrowFig : public XLineFig
{
    X_DECLARE_CLASS(XArrowFig)
    X_DECLARE_POOLED(XArrowFig)

public:
    static constexpr int single45Type = 24;
    static constexpr int single60Type = 25;
    static constexpr int fancyType = 26;
    static constexpr int double45Type = 27;
    static constexpr int double60Type = 28;

    // The axis from (x1, y1) to (x2, y2) and a head size of half of x2 - x1 (0.4 of it for the 45° double
    // arrow), so that an arrow made from a box has heads as wide as the box is long. The outline is built by
    // Initialize(0 or 1).
    XArrowFig(int figType, double x1, double y1, double x2, double y2);
    // Copies the outline too, so that a copy draws at once.
    XArrowFig(const XArrowFig& other);
    ~XArrowFig() override = default;

    // Inside the outline, after mapping the point through the inverse full transform.
    bool Contains(double px, double py) const override;
    bool HitTest(double px, double py) const override;
    // The bounds of the outline; the axis's box while there is none.
    XRect GetRect() const override;
    // Maps the ends from the outline's bounds and rebuilds the outline before the parent group is told, so
    // that undo, group resizes and copies always draw the shape of the new axis.
    void SetRect(double nx, double ny, double nw, double nh) override;
    void Move(double dx, double dy) override;
    // Moves an end, rebuilds the outline and refits the box.
    void MovePoint(int index, double px, double py) override;
    XFig* Clone() const override;
    // The line part, then the head size.
    void Write(XDataOutputStream& out) const override;
    // Refuses a head size outside XFigBounds; rebuilds the outline.
    bool Read(XDataInputStream& in, XReadContext& context) override;
    void RestoreGeometry(const XGeomState* state) override;
    // Modes 0 and 1 build the outline.
    void Initialize(int mode) override;
    void DrawShape(XPainter& painter) override;

    // Replaces the outline by the one of the type around the current axis. Nothing is built for the fancy arrow
    // or for an axis of zero length, which has no direction.
    virtual void BuildOutline();

    double GetHeadSize() const { return headSize; }
    // 7 vertices for a single arrow, 10 for a double one, none for the fancy arrow or before it is built.
    const XArray<XPoint>& GetOutline() const { return points; }

private:
    XArray<XPoint> points;
    double headSize;  // half the width of a head
};
