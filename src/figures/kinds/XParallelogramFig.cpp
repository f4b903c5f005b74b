/*
 * Draws an outline in which x and w describe the bottom edge, while the offset slides the top edge
 * sideways. SetRect and MoveControlHandle take the same path: note the old bounds, change the
 * fields, run Generate, then call OnResized and NotifyEdges. The old bounds are measured on the
 * vertices, so they must be taken before Generate overwrites them.
 */
#include "figures/kinds/XParallelogramFig.h"

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XFigBounds.h"

X_IMPLEMENT_CLASS(XParallelogramFig, XPolygonFig)
X_IMPLEMENT_POOLED(XParallelogramFig, 10)

namespace {

constexpr int vertexCount = 4;

}  // namespace

XParallelogramFig::XParallelogramFig(double x, double y, double w, double h)
    : XPolygonFig(parallelogramType, x, y, w, h), offset(w / 8)
{
}

void XParallelogramFig::Initialize(int mode)
{
    // A width of 80 starts with an offset of 10; the edges shrink to 70 and the outline spans 70 +
    // 10 = 80.
    if (mode == 1) {
        w -= offset;
    }
    XPolygonFig::Initialize(mode);
}

void XParallelogramFig::SetRect(double nx, double ny, double nw, double nh)
{
    const XRect old = GetRect();
    if (offset > 0) {
        nw -= offset;
    } else {
        // A negative offset puts the top edge out to the left, so x moves right to make room. For
        // a box from 0 to 100 and an offset of -20, x is 20 and w is 80: the top runs from 0 to
        // 80, the bottom from 20 to 100.
        nx -= offset;
        nw += offset;
    }
    XFig::SetRect(nx, ny, nw, nh);
    Generate();
    OnResized(old);
    NotifyEdges();
    // The group was told of the box asked for; the outline generated in it is what the group must hold.
    if (parent != nullptr) {
        parent->OnChildChanged();
    }
}

int XParallelogramFig::GetVertexCount() const
{
    return vertexCount;
}

void XParallelogramFig::BuildPoints()
{
    // MakeSquare is left out here, so width and height stay independent.
    SizeAndGenerate(vertexCount);
}

int XParallelogramFig::GetControlHandleCount() const
{
    return 1;
}

XPoint XParallelogramFig::GetControlHandle(int index) const
{
    return index == 0 ? XPoint(x + offset, y) : XPoint(0.0, 0.0);
}

void XParallelogramFig::MoveControlHandle(int index, double px, double py)
{
    if (index != 0) {
        return;
    }
    const XRect old = GetRect();
    offset = px - x;
    Generate();
    OnResized(old);
    NotifyEdges();
}

XFig* XParallelogramFig::Clone() const
{
    return new XParallelogramFig(*this);
}

void XParallelogramFig::Write(XDataOutputStream& out) const
{
    XPolygonFig::Write(out);
    out.WriteDouble(offset);
}

bool XParallelogramFig::Read(XDataInputStream& in, XReadContext& context)
{
    if (!XPolygonFig::Read(in, context)) {
        return false;
    }
    in.ReadDouble(offset);
    if (in.HasFailed()) {
        return false;
    }
    return XFigBounds::IsCoordinate(offset) || in.Reject();
}

std::vector<double> XParallelogramFig::GetMeasures() const
{
    return {offset};
}

void XParallelogramFig::SetMeasures(const std::vector<double>& values)
{
    if (values.size() == 1) {
        offset = values[0];
    }
}

void XParallelogramFig::Generate()
{
    if (points.Count() != vertexCount) {
        return;
    }
    points[0] = XPoint(x + offset, y);
    points[1] = XPoint(x + offset + w, y);
    points[2] = XPoint(x + w, y + h);
    points[3] = XPoint(x, y + h);
}
