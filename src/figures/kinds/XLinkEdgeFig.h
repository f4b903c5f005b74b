// The connector of a directed link (type 34): a straight line from the outline of one shape to the outline of
// the other on the line joining their centres. Its ends belong to the link: they are neither dragged nor set
// from outside once the link has placed them, and ports do not matter.
#pragma once

#include "figures/kinds/XEdgeFig.h"

class XLinkEdgeFig : public XEdgeFig
{
    X_DECLARE_CLASS(XLinkEdgeFig)
    X_DECLARE_POOLED(XLinkEdgeFig)

public:
    static constexpr int linkEdgeType = 34;

    // At the point (x, y), zero size, both ends free.
    XLinkEdgeFig(double x, double y);
    XLinkEdgeFig(const XLinkEdgeFig& other);
    ~XLinkEdgeFig() override = default;

    // Its points cannot be dragged.
    void SetPoint(int index, double px, double py, int* heldIndex) override;
    void MovePoint(int index, double px, double py) override;
    XFig* Clone() const override;
    // Set only by the link that makes the connector (SetStartFig, SetEndFig and the ports).
    void SetEndFig(int i, XNodeFig* fig) override;
    void SetEndPort(int i, XPortFig* port) override;
    // With both shapes set: each end where the line between the shapes' centres leaves that shape's box.
    void UpdateEnds() override;
    // A line from the factory with the default styles.
    XFig* CreatePath(double px, double py, double pw, double ph) override;

    using XEdgeFig::SetEndFig;
    using XEdgeFig::SetEndPort;
};
