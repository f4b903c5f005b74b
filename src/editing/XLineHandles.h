// The handle set of a figure edited point by point (lines, block arrows, polylines, and the connectors built on
// them): a square on every point, a cross on both ends and a frame around the point the pointer was last over.
// Points are placed where the figure shows them (through its transform), and a dragged point is moved through the
// figure's SetPoint.
#pragma once

#include "editing/XFigHandles.h"

class XLineHandles : public XFigHandles
{
public:
    // Side of the frame around the active point, in screen pixels as the handles.
    static constexpr double activeFrameSize = handleSize + 4;
    // Half the length of the diagonals of the end crosses.
    static constexpr double endCrossHalf = 1.5;

    explicit XLineHandles(XFig* fig);

    void Paint(XPainter& painter) override;
    // Tests the first point, then the last, then the inner points from the second on.
    void HitInfo(double x, double y, XHitInfo& out) override;
    void Drag(double x1, double y1, double x2, double y2, const XHitInfo& info) override;

    // Point `index` in page coordinates.
    XPoint GetHandlePoint(int index) const;
    // The point the pointer was last over, or -1.
    int GetActivePoint() const { return activePoint; }

protected:
    bool IsOnHandle(double x, double y) override;

private:
    // The index of the point whose square holds the page point, in hit order, or -1.
    int PointAt(double x, double y) const;

    int activePoint;
};
