/*
 * Gives a node box its type and type name, and trims its height on initialisation.
 */
#include "figures/kinds/XRectFig.h"

#include "figures/XFigDefaults.h"
#include "figures/XFigFactory.h"

X_IMPLEMENT_CLASS(XRectFig, XNodeFig)
X_IMPLEMENT_POOLED(XRectFig, 10)

XRectFig::XRectFig(double x, double y, double w, double h) : XNodeFig(x, y, w, h)
{
    type = rectType;
    name = XFigFactory::Instance().GetTypeName(rectType);
}

void XRectFig::Initialize(int mode)
{
    if (mode == 0) {
        // Shrinking comes first, so the ports are made for the final box. Modes other than 0 and 1
        // change nothing.
        ShrinkHeight(XFigDefaults::Instance().GetGridStep());
        CreatePorts();
    } else if (mode == 1) {
        ShrinkHeight(2);
    }
}

XFig* XRectFig::Clone() const
{
    return new XRectFig(*this);
}
