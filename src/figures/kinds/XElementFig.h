// The element: a connectable box showing a small signal symbol (a frame, one period of a sine and its two axes),
// with an equation text that is copied with it but neither drawn nor stored.
#pragma once

#include "figures/kinds/XNodeFig.h"

class XElementFig : public XNodeFig
{
    X_DECLARE_CLASS(XElementFig)
    X_DECLARE_POOLED(XElementFig)

public:
    static constexpr int elementType = 5;

    XElementFig(double x, double y, double w, double h);
    XElementFig(const XElementFig& other) = default;

    XFig* Clone() const override;
    // The frame in the default pen with the figure's fill, then in the figure's pen the sine (skipped when the
    // box is 4 units wide or less) and the axes.
    void DrawShape(XPainter& painter) override;

    const XString& GetEquationText() const { return equationText; }

private:
    XString equationText;
};
