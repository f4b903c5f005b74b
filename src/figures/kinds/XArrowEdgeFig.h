// The block-arrow connectors (types 35 to 39): a straight connector drawn as the block arrow of types 24 to 28
// along its line, the arrow's head at the start.
#pragma once

#include "figures/kinds/XLineEdgeFig.h"

class XArrowEdgeFig : public XLineEdgeFig
{
    X_DECLARE_CLASS(XArrowEdgeFig)
    X_DECLARE_POOLED(XArrowEdgeFig)

public:
    static constexpr int firstArrowEdgeType = 35;
    static constexpr int lastArrowEdgeType = 39;

    // `figType` from 35 to 39; the arrow over the box, both ends free.
    XArrowEdgeFig(int figType, double x, double y, double w, double h);
    XArrowEdgeFig(const XArrowEdgeFig& other);
    ~XArrowEdgeFig() override = default;

    XFig* Clone() const override;
    // The path alone: an arrow connector takes no default heads.
    void Initialize(int mode) override;
    // The block arrow of type 24 + (type - 35) from the factory over the box with the default styles, then the
    // connector's pen.
    XFig* CreatePath(double px, double py, double pw, double ph) override;

    // The block-arrow type drawn by the arrow connector of `figType`: 24 to 28, types beyond 38 giving 28.
    static int PathType(int figType);
};
