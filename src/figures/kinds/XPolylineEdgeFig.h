// The orthogonal connector (type 33): an axis-parallel polyline between its ports. Dragging the vertex next to
// an attached end puts in a stub leaving the port straight out of its shape, so the connector never runs along
// the shape's side.
#pragma once

#include "figures/kinds/XEdgeFig.h"

class XPolylineEdgeFig : public XEdgeFig
{
    X_DECLARE_CLASS(XPolylineEdgeFig)
    X_DECLARE_POOLED(XPolylineEdgeFig)

public:
    static constexpr int polylineEdgeType = 33;

    // An empty polyline (it is drawn with SetRectFromCorners), both ends free.
    XPolylineEdgeFig(double x, double y, double w, double h);
    XPolylineEdgeFig(const XPolylineEdgeFig& other);
    ~XPolylineEdgeFig() override = default;

    // Moves vertex `index` keeping the segments axis-parallel. The first or last vertex lets go of its end. The
    // vertex next to an attached end, dragged off the port's lines, gets a stub of twice the grid step out of the
    // port and a bend; stubs put in at the start renumber the dragged vertex, and `heldIndex` (may be null)
    // follows it so that the rest of the drag moves the same vertex.
    void SetPoint(int index, double px, double py, int* heldIndex) override;
    void MovePoint(int index, double px, double py) override;
    XFig* Clone() const override;
    // Modes 0 and 1 give the connector the default heads.
    void Initialize(int mode) override;
    // An empty orthogonal polyline in the connector's pen.
    XFig* CreatePath(double px, double py, double pw, double ph) override;

private:
    // The stub point leaving `port` of `node` `distance` away, perpendicular to the side the port is on. The end
    // side takes the horizontal way on a tie and the plus sign only beyond the centre; the start side the other
    // way round.
    XPoint StubPoint(const XPortFig& port, const XNodeFig& node, double distance, bool endSide) const;
};
