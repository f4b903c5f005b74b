// The orthogonal polyline (type 1): vertices in drawing order whose segments are meant to be horizontal or
// vertical. It is drawn like a box as an L, edited vertex by vertex keeping the neighbouring segments
// axis-parallel and tidied when the mouse is released; it is also the path of polyline connectors.
#pragma once

#include "core/XArray.h"
#include "core/XPoint.h"
#include "figures/XFig.h"

class XPolylineFig : public XFig
{
    X_DECLARE_CLASS(XPolylineFig)
    X_DECLARE_POOLED(XPolylineFig)

public:
    static constexpr int polylineType = 1;
    // A point nearer to a segment than this (in the figure's own coordinates, at full scale) hits it;
    // zoomed out, it is this many screen pixels.
    static constexpr double hitTolerance = 3.0;
    // A drag that goes up or down at least this far draws the L vertical first.
    static constexpr double verticalFirstDrag = 48.0;
    // No polyline holds more vertices: insertions stop there and a stored count beyond it is refused before
    // anything is allocated.
    static constexpr int maxPointCount = 1 << 16;

    // No vertices and the box (0, 0, 0, 0); named after the type.
    XPolylineFig();
    // Shares the vertex list.
    XPolylineFig(const XPolylineFig& other);
    ~XPolylineFig() override = default;

    // Within the tolerance of a segment, after mapping the point through the inverse full transform, so that
    // the polyline is hit where it is drawn. An axis-parallel segment is hit across its whole extent, ends
    // included; a slanted one (from a file or a connector) within the band along it.
    bool HitTest(double px, double py) const override;
    // Every vertex inside `r`; an empty polyline never is.
    bool IsInsideRect(const XRect& r) const override;
    bool IsPointBased() const override;
    // Maps every vertex and the rotation centre from the box to the new one (an old size of 0 puts them on the
    // new box's edge), then refits.
    void SetRect(double nx, double ny, double nw, double nh) override;
    void Move(double dx, double dy) override;
    // The box from the vertices (kept while there are none), then the parent group is told.
    void OnChildChanged() override;
    // Draws the L from the press point (x1, y1) to the pointer (x2, y2): the first call makes three vertices,
    // later ones move the bend and the end. The box is refitted by OnChildChanged when the drag ends.
    void SetRectFromCorners(double x1, double y1, double x2, double y2) override;
    int GetPointCount() const override;
    // The vertex list itself (shared).
    XArray<XPoint> GetPoints() const override;
    // Moves vertex `index` and its neighbours so that the segments next to it stay horizontal or vertical;
    // an index out of range changes nothing. `heldIndex` is left alone: no vertex is inserted.
    void SetPoint(int index, double px, double py, int* heldIndex) override;
    void MovePoint(int index, double px, double py) override;
    XPoint GetPoint(int index) const override;
    XFig* Clone() const override;
    // The point `d` along the segments from the first vertex; the first vertex for d <= 0, the last one beyond
    // the length, `out` untouched when there are no vertices; a NaN distance counts as 0.
    void GetPerimeterPoint(double d, XPoint& out) const override;
    // The summed lengths of the segments.
    double GetPerimeterLength() const override;
    // The common part, then the vertex count and the vertices.
    void Write(XDataOutputStream& out) const override;
    // Refuses a count beyond maxPointCount or the input, and vertices outside XFigBounds or so far apart that
    // the box would be.
    bool Read(XDataInputStream& in, XReadContext& context) override;
    // An XPolylineGeomState sharing the vertex list.
    XGeomState* SaveGeometry() const override;
    // The vertices, box, centre and transform of an XPolylineGeomState; a plain state is restored as by any
    // figure (through SetRect).
    void RestoreGeometry(const XGeomState* state) override;
    void DrawShape(XPainter& painter) override;

    // The end of a vertex drag: the list is normalised. The selection that passed the release on repaints.
    void OnMouseUp(XMouseEvent& event) override;

    // Inserts `p` before vertex `index` when 0 <= index < count and the list is not full; else nothing.
    void InsertPoint(int index, const XPoint& p);
    // For lists of at least four vertices: drops repeated vertices and merges runs of horizontal or of vertical
    // segments into one, walking from the last vertex back; slanted segments stay as they are.
    void Normalize();

private:
    XArray<XPoint> points;
};
