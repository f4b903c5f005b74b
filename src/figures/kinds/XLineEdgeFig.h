// The straight connector (type 32): a line from its start port to its end port; dragging an end point lets go
// of that end's shape. Plain links make it; the arrow connectors build on it.
#pragma once

#include "figures/kinds/XEdgeFig.h"

class XLineEdgeFig : public XEdgeFig
{
    X_DECLARE_CLASS(XLineEdgeFig)
    X_DECLARE_POOLED(XLineEdgeFig)

public:
    static constexpr int lineEdgeType = 32;

    // A line from (x, y) to (x + w, y + h), both ends free.
    XLineEdgeFig(double x, double y, double w, double h);
    XLineEdgeFig(const XLineEdgeFig& other);
    ~XLineEdgeFig() override = default;

    // Moves the point as given; an end point dragged away from its port lets go of that end.
    void SetPoint(int index, double px, double py, int* heldIndex) override;
    void MovePoint(int index, double px, double py) override;
    XFig* Clone() const override;
    // Modes 0 and 1 give the connector the default heads; a connector about to be read gets its heads from the
    // file.
    void Initialize(int mode) override;
    // A line over the box in the connector's pen.
    XFig* CreatePath(double px, double py, double pw, double ph) override;

protected:
    // For the arrow connectors: their own type; the caller makes the path.
    XLineEdgeFig(int figType, double x, double y, double w, double h);
};
