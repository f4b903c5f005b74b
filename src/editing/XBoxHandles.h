// The handle set of a figure edited as a box: the dotted outline, eight resize handles (the corners rotate in
// rotate mode, which also shows the rotation centre) and the figure's control handles as diamonds. Everything is
// placed in the figure's own coordinates and drawn through its transform, so the marks turn with the figure.
#pragma once

#include "editing/XFigHandles.h"

class XBoxHandles : public XFigHandles
{
public:
    // Handles are numbered counter-clockwise from the top-left corner.
    enum
    {
        TopLeft = 0,
        LeftMiddle = 1,
        BottomLeft = 2,
        BottomMiddle = 3,
        BottomRight = 4,
        RightMiddle = 5,
        TopRight = 6,
        TopMiddle = 7,
        resizeHandleCount = 8,
    };
    // A middle handle shows only on a side longer on screen than two handles.
    static constexpr double middleHandleMinSide = 2 * handleSize;
    // Screen pixels, as the handles.
    static constexpr double centreMarkSize = 8.0;

    explicit XBoxHandles(XFig* fig);

    void Paint(XPainter& painter) override;
    void HitInfo(double x, double y, XHitInfo& out) override;
    void Drag(double x1, double y1, double x2, double y2, const XHitInfo& info) override;

    // Where resize handle `index` sits (figure coordinates) and whether it is shown, `pixel` being the page size
    // of one screen pixel.
    XPoint GetHandlePoint(int index) const;
    bool IsHandleShown(int index, double pixel = 1.0) const;
    // The square of the rotation centre mark.
    XRect GetCentreMark(double pixel = 1.0) const;
    // The angle of (px, py) around (cx, cy) in degrees, 0 to the right, growing clockwise on the screen, in
    // [0, 360).
    static double AngleAround(double px, double py, double cx, double cy);

protected:
    bool IsOnHandle(double x, double y) override;

private:
    static bool IsRotateMode();
    // The page point in the figure's own coordinates.
    XPoint ToFigure(double x, double y) const;
    // Turns the figure from its transform at the start of the drag by the angle the pointer swept around the
    // rotation centre.
    void RotateBy(double x1, double y1, double x2, double y2);
};
