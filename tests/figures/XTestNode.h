// A connectable shape with nothing of its own, for tests of the shape base: the box drawn as a rectangle.
#pragma once

#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XNodeEdge.h"

class XTestNode : public XNodeFig
{
public:
    XTestNode(double x, double y, double w, double h) : XNodeFig(x, y, w, h) {}
    XTestNode(const XTestNode& other) = default;
    XFig* Clone() const override { return new XTestNode(*this); }
};

// A connector stand-in that counts what its shapes tell it.
class XCountingEdge : public XNodeEdge
{
public:
    void UpdateEnds() override { ++updates; }
    void DetachNode(XNodeFig* node) override { detached = node; }

    int updates = 0;
    XNodeFig* detached = nullptr;  // not owned; the shape that said it dies
};
