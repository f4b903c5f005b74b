// The rounded rectangle (type 22) and the rounded square (type 23, kept square by its resize): a connectable box
// with rounded corners whose radius one control handle sets.
#pragma once

#include "figures/kinds/XNodeFig.h"

class XRoundRectFig : public XNodeFig
{
    X_DECLARE_CLASS(XRoundRectFig)
    X_DECLARE_POOLED(XRoundRectFig)

public:
    static constexpr int roundRectType = 22;
    static constexpr int roundSquareType = 23;
    static constexpr double initialRadius = 4.0;

    // `figType` is 22 or 23.
    XRoundRectFig(int figType, double x, double y, double w, double h);
    XRoundRectFig(const XRoundRectFig& other) = default;

    // The rounded square stays square: a side handle drives the size by that side (the width set alone makes
    // the height equal, and the reverse); a change of both keeps the larger.
    void SetRect(double nx, double ny, double nw, double nh) override;
    // Mode 0: the radius becomes the grid step, the rectangle (not the square) loses a grid step at the top and
    // the bottom, then the ports are made; mode 1: the rectangle loses two units at the top and the bottom.
    void Initialize(int mode) override;
    // One handle at the bottom edge, the radius right of the left side.
    int GetControlHandleCount() const override;
    XPoint GetControlHandle(int index) const override;
    // The radius follows the handle, within [0, w/2].
    void MoveControlHandle(int index, double px, double py) override;
    // The node's record, then the radius.
    void Write(XDataOutputStream& out) const override;
    // Refuses a radius that is negative or outside the coordinate bounds.
    bool Read(XDataInputStream& in, XReadContext& context) override;
    XGeomState* SaveGeometry() const override;
    void RestoreGeometry(const XGeomState* state) override;
    XFig* Clone() const override;
    void DrawShape(XPainter& painter) override;

    double GetRadius() const { return radius; }

private:
    double radius;
};
