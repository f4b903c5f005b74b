// The closed shapes drawn through a list of vertices computed from the box by a generator chosen by the type id:
// triangles (9, 18, 19), square (10), regular pentagon to octagon (11 to 14), stars (15 to 17) and diamond (30);
// the parallelogram and the cross derive from it. Ports sit on the vertices.
#pragma once

#include <vector>

#include "core/XArray.h"
#include "core/XPoint.h"
#include "figures/kinds/XNodeFig.h"

class XPolygonFig : public XNodeFig
{
    X_DECLARE_CLASS(XPolygonFig)
    X_DECLARE_POOLED(XPolygonFig)

public:
    XPolygonFig(int figType, double x, double y, double w, double h);
    XPolygonFig(const XPolygonFig& other) = default;

    // The number of vertices of a type; 3 (the triangle's) for a type without a generator.
    static int VertexCount(int figType);

    // Mode 0: the vertices, then the ports; mode 1: the vertices only.
    void Initialize(int mode) override;
    // The square kinds (10 to 17) stay square as the rounded square does; then the vertices are computed again
    // in place and the ports follow them.
    void SetRect(double nx, double ny, double nw, double nh) override;
    // The bounds of the vertices.
    XRect GetRect() const override;
    void Move(double dx, double dy) override;
    // The even-odd test on the whole-number vertices, after mapping the point through the inverse transform.
    bool Contains(double px, double py) const override;
    using XNodeFig::Contains;
    // The right-angled triangles and the diamond keep their text in the inner part of the box.
    XRect GetTextRect() const override;
    // The top-left corner of the box, toward any point.
    XPoint GetBorderPoint(const XPoint& toward) const override;
    void DrawShape(XPainter& painter) override;
    XFig* Clone() const override;
    // The node's record, then the vertex count and the vertices.
    void Write(XDataOutputStream& out) const override;
    // Refuses a vertex count other than the type's, a vertex outside the coordinate bounds, and a vertex port
    // whose index names no vertex.
    bool Read(XDataInputStream& in, XReadContext& context) override;
    // The common geometry and the vertices.
    XGeomState* SaveGeometry() const override;
    // Puts back box, centre, transform and vertices as saved, with no generator run, and the ports on them.
    void RestoreGeometry(const XGeomState* state) override;

    // A port container, a port on each vertex (on each tip of a star) and a centre port.
    void CreatePorts() override;
    // Vertex ports go to their vertices, centre ports to the middle of the vertex bounds, others proportionally.
    void OnResized(const XRect& old) override;

    // Makes the box square (w and h the larger of them), sizes the vertex list for the type and runs the
    // generator.
    virtual void BuildPoints();

    // The number of vertices this kind keeps: its type's count for the plain polygons.
    virtual int GetVertexCount() const;
    const XArray<XPoint>& GetVertices() const { return points; }

protected:
    // Computes the vertices from the box into the existing list.
    virtual void Generate();
    // The kind's own measures kept with its saved geometry (none for the plain polygons), and putting them back.
    virtual std::vector<double> GetMeasures() const { return {}; }
    virtual void SetMeasures(const std::vector<double>& values) {}
    // The box squared and its rotation centre put back in its middle.
    void MakeSquare();
    // Sizes the vertex list to `count` and runs the generator.
    void SizeAndGenerate(int count);

    XArray<XPoint> points;
};
