/*
 * Keeps a straight connector's two ends on a line path: a moved point goes to the path first, then
 * that end is detached from its shape, and last the connector refits itself.
 */
#include "figures/kinds/XLineEdgeFig.h"

#include "figures/kinds/XLineFig.h"

X_IMPLEMENT_CLASS(XLineEdgeFig, XEdgeFig)
X_IMPLEMENT_POOLED(XLineEdgeFig, 10)

XLineEdgeFig::XLineEdgeFig(double x, double y, double w, double h) : XEdgeFig(lineEdgeType, x, y, w, h)
{
    MakePath();
}

XLineEdgeFig::XLineEdgeFig(int figType, double x, double y, double w, double h) : XEdgeFig(figType, x, y, w, h) {}

XLineEdgeFig::XLineEdgeFig(const XLineEdgeFig& other) = default;

void XLineEdgeFig::SetPoint(int index, double px, double py, int* heldIndex)
{
    MovePoint(index, px, py);
}

void XLineEdgeFig::MovePoint(int index, double px, double py)
{
    path->MovePoint(index, px, py);
    if (index == 0 || index == 1) {
        Detach(index);
    }
    OnChildChanged();
}

XFig* XLineEdgeFig::Clone() const
{
    return new XLineEdgeFig(*this);
}

void XLineEdgeFig::Initialize(int mode)
{
    if (mode == 0 || mode == 1) {
        TakeDefaultArrows();
    }
}

XFig* XLineEdgeFig::CreatePath(double px, double py, double pw, double ph)
{
    // XLineFig takes two corners, not a box, so the extents are added: a box at (10, 20) sized 30
    // by 5 gives a line ending at (40, 25).
    auto* line = new XLineFig(px, py, px + pw, py + ph);
    line->Initialize(0);
    line->SetPen(pen);
    return line;
}
