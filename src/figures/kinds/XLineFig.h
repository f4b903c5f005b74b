// The straight line between two end points: a figure of its own, the base of the block arrows, and the path of
// straight connectors and of the connect tool's rubber band.
#pragma once

#include "core/XPoint.h"
#include "figures/XFig.h"

class XLineFig : public XFig
{
    X_DECLARE_CLASS(XLineFig)
    X_DECLARE_POOLED(XLineFig)

public:
    static constexpr int lineType = 0;
    // A point nearer to the line than this (in the figure's own coordinates, at full scale) hits it;
    // zoomed out, it is this many screen pixels.
    static constexpr double hitTolerance = 1.0;

    // The box is the bounding box of the two end points; named after the type.
    XLineFig(double x1, double y1, double x2, double y2);
    XLineFig(const XLineFig& other);
    ~XLineFig() override = default;

    // Distance from the segment (the nearer end point beyond either end), after mapping the point through the
    // inverse full transform, so that the line is hit where it is drawn.
    bool HitTest(double px, double py) const override;
    // Both end points inside `r`.
    bool IsInsideRect(const XRect& r) const override;
    bool IsPointBased() const override;
    // Maps both end points and the rotation centre from GetRect() to the new box (an old size of 0 puts them on
    // the new box's edge), then refits.
    void SetRect(double nx, double ny, double nw, double nh) override;
    void Move(double dx, double dy) override;
    // The box from the end points, then the parent group is told.
    void OnChildChanged() override;
    // Moves only the end point; the drawing tool refits the box with OnChildChanged when the drag ends.
    void SetRectFromCorners(double x1, double y1, double x2, double y2) override;
    int GetPointCount() const override;
    XArray<XPoint> GetPoints() const override;
    // 0 sets the start, 1 the end; other indexes change nothing.
    void MovePoint(int index, double px, double py) override;
    XPoint GetPoint(int index) const override;
    XFig* Clone() const override;
    // The start for d <= 0 (or NaN), the end for d at or beyond the length, else the point d along the segment.
    void GetPerimeterPoint(double d, XPoint& out) const override;
    double GetPerimeterLength() const override;
    // The common part, then x1, y1, x2, y2.
    void Write(XDataOutputStream& out) const override;
    // Refuses end points outside XFigBounds, or so far apart that the box would be.
    bool Read(XDataInputStream& in, XReadContext& context) override;
    // A plain state whose box values hold x1, y1, x2, y2.
    XGeomState* SaveGeometry() const override;
    void RestoreGeometry(const XGeomState* state) override;
    void DrawShape(XPainter& painter) override;

    const XPoint& GetStart() const { return start; }
    const XPoint& GetEnd() const { return end; }

protected:
    // For the kinds built on the line (block arrows): their own type id.
    XLineFig(int figType, double x1, double y1, double x2, double y2);

    // The point mapped through the inverse of the full transform.
    XPoint ToFigure(double px, double py) const;
    // SetRect without the refit, for kinds that rebuild their shape before the parent group is told.
    void MapEnds(double nx, double ny, double nw, double nh);
    // MovePoint without the refit; false for an index that names no end point.
    bool SetEnd(int index, double px, double py);
    // RestoreGeometry without the refit.
    void RestoreEnds(const XGeomState& state);

    XPoint start;
    XPoint end;
};
