// The rectangle: a connectable box drawn as a rectangle, with the five standard ports. The factory also builds it
// for every type id without a kind of its own.
#pragma once

#include "figures/kinds/XNodeFig.h"

class XRectFig : public XNodeFig
{
    X_DECLARE_CLASS(XRectFig)
    X_DECLARE_POOLED(XRectFig)

public:
    XRectFig(double x, double y, double w, double h);
    XRectFig(const XRectFig& other) = default;

    // Mode 0: the box loses a grid step at the top and at the bottom, then the ports are made; mode 1 (a library
    // preview): two units at the top and the bottom, no ports.
    void Initialize(int mode) override;
    XFig* Clone() const override;
};
