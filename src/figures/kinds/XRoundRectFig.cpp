/*
 * Adds a corner radius to a node box and carries it through editing, storage and undo. One class
 * serves two types, and the type field decides whether SetRect forces equal sides and whether
 * Initialize trims the height. The radius is a plain length measured from the left side, which the
 * control handle shows and sets.
 */
#include "figures/kinds/XRoundRectFig.h"

#include <algorithm>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XFigBounds.h"
#include "figures/XFigDefaults.h"
#include "figures/XFigFactory.h"
#include "figures/kinds/XRoundRectState.h"
#include "render/XPainter.h"

X_IMPLEMENT_CLASS(XRoundRectFig, XNodeFig)
X_IMPLEMENT_POOLED(XRoundRectFig, 10)

XRoundRectFig::XRoundRectFig(int figType, double x, double y, double w, double h)
    : XNodeFig(x, y, w, h), radius(initialRadius)
{
    type = figType;
    name = XFigFactory::Instance().GetTypeName(figType);
}

void XRoundRectFig::SetRect(double nx, double ny, double nw, double nh)
{
    // The lock is applied to the requested size, so the rotation centre is placed once on the final box.
    if (type == roundSquareType) {
        // Exact comparison with the current size tells which side was dragged. From 40 by 40, a
        // request for 60 by 40 gives 60 by 60, and one for 50 by 70 gives 70 by 70.
        if (nw == w) {
            nw = nh;
        } else if (nh == h) {
            nh = nw;
        } else {
            nw = nh = std::max(nw, nh);
        }
    }
    XNodeFig::SetRect(nx, ny, nw, nh);
}

void XRoundRectFig::Initialize(int mode)
{
    const bool flattened = type == roundRectType;
    if (mode == 0) {
        const double grid = XFigDefaults::Instance().GetGridStep();
        radius = grid;
        if (flattened) {
            ShrinkHeight(grid);
        }
        CreatePorts();
    } else if (mode == 1 && flattened) {
        ShrinkHeight(2);
    }
}

int XRoundRectFig::GetControlHandleCount() const
{
    return 1;
}

XPoint XRoundRectFig::GetControlHandle(int index) const
{
    return index == 0 ? XPoint(x + radius, y + h) : XPoint(0.0, 0.0);
}

void XRoundRectFig::MoveControlHandle(int index, double px, double py)
{
    if (index == 0) {
        // The vertical position is ignored. With x = 100 and w = 40, a pointer at 130 gives 20 and
        // one at 90 gives 0. The inner max keeps the upper limit from falling below the lower one,
        // which std::clamp requires.
        radius = std::clamp(px - x, 0.0, std::max(w / 2, 0.0));
    }
}

void XRoundRectFig::Write(XDataOutputStream& out) const
{
    XNodeFig::Write(out);
    out.WriteDouble(radius);
}

bool XRoundRectFig::Read(XDataInputStream& in, XReadContext& context)
{
    if (!XNodeFig::Read(in, context)) {
        return false;
    }
    in.ReadDouble(radius);
    if (in.HasFailed()) {
        return false;
    }
    // A NaN radius is refused as well, since its comparison with 0 is false.
    return (XFigBounds::IsCoordinate(radius) && radius >= 0) || in.Reject();
}

XGeomState* XRoundRectFig::SaveGeometry() const
{
    // The base state is a temporary owned here: its fields are copied into the new state before it
    // is deleted.
    XGeomState* base = XNodeFig::SaveGeometry();
    auto* state = new XRoundRectState(*base, radius);
    delete base;
    return state;
}

void XRoundRectFig::RestoreGeometry(const XGeomState* state)
{
    XNodeFig::RestoreGeometry(state);
    // A state of another class leaves the radius as it is.
    if (state != nullptr && state->IsKindOf(XRoundRectState::ClassInfo())) {
        radius = static_cast<const XRoundRectState*>(state)->radius;
    }
}

XFig* XRoundRectFig::Clone() const
{
    return new XRoundRectFig(*this);
}

void XRoundRectFig::DrawShape(XPainter& painter)
{
    painter.DrawRoundedRectangle(x, y, w, h, radius);
}
