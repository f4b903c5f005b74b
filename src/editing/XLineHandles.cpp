/*
 * Draws and drags the points of a figure that is edited point by point. Points are stored in the
 * figure's own coordinates: GetHandlePoint takes them to the page for painting and hit testing,
 * and Drag takes the pointer back through the inverse transform. HitInfo and Drag record the
 * active point, which the next Paint frames.
 */
#include "editing/XLineHandles.h"

#include "editing/XEditContext.h"
#include "editing/XHitInfo.h"
#include "figures/XFig.h"
#include "render/XPainter.h"
#include "text/XTextTable.h"

XLineHandles::XLineHandles(XFig* fig) : XFigHandles(fig), activePoint(-1) {}

XPoint XLineHandles::GetHandlePoint(int index) const
{
    return fig->GetFullTransform().TransformPoint(fig->GetPoint(index));
}

void XLineHandles::Paint(XPainter& painter)
{
    const int count = fig->GetPointCount();
    // Without points the end crosses below would ask for point -1.
    if (count <= 0) {
        return;
    }
    // The squares keep their size and stay upright whatever the figure's transform: only the points move.
    const double pixel = PaintPixel(painter);
    painter.SetAntialias(XEditContext::Get().GetDefaultAntialias());
    // GetHandlePoint has already applied the figure's transform, so the painter's is reset;
    // otherwise it would act twice. Sizes are multiplied by `pixel` to stay constant on screen.
    painter.SetTransform(XMatrix());
    XPen outline(pen);
    outline.SetWidth(pen.GetWidth() * pixel);
    outline.SetColour(XColour::Black());
    painter.SetPen(outline);
    XFill marks(fill);
    marks.SetType(XFill::Solid);
    marks.SetColour(MarkColour());
    painter.SetFill(marks);
    for (int i = 0; i < count; ++i) {
        const XPoint p = GetHandlePoint(i);
        const XRect square = HandleSquare(p.x, p.y, pixel);
        painter.DrawRectangle(square.x, square.y, square.width, square.height);
    }
    // The index is remembered between calls, so it is checked against the present number of
    // points.
    if (activePoint >= 0 && activePoint < count) {
        const XPoint p = GetHandlePoint(activePoint);
        XFill none(fill);
        none.SetType(XFill::None);
        painter.SetFill(none);
        const double frame = activeFrameSize * pixel;
        painter.DrawRectangle(p.x - frame / 2, p.y - frame / 2, frame, frame);
    }
    const double cross = endCrossHalf * pixel;
    // With a single point both ends are index 0 and the cross is drawn twice in one place.
    for (const int end : {0, count - 1}) {
        const XPoint p = GetHandlePoint(end);
        painter.DrawLine(p.x - cross, p.y - cross, p.x + cross, p.y + cross);
        painter.DrawLine(p.x - cross, p.y + cross, p.x + cross, p.y - cross);
    }
}

int XLineHandles::PointAt(double x, double y) const
{
    const int count = fig->GetPointCount();
    if (count <= 0) {
        return -1;
    }
    const double pixel = HitPixel();
    const auto hits = [&](int index) {
        const XPoint p = GetHandlePoint(index);
        return HandleSquare(p.x, p.y, pixel).Contains(x, y);
    };
    // The ends win over inner points: where an inner point lies on top of the last one, the last
    // one is grabbed.
    if (hits(0)) {
        return 0;
    }
    if (hits(count - 1)) {
        return count - 1;
    }
    for (int i = 1; i < count - 1; ++i) {
        if (hits(i)) {
            return i;
        }
    }
    return -1;
}

// Besides filling `out`, this moves the active point, to -1 when the pointer is on no square.
// IsOnHandle makes the same test without that side effect.
void XLineHandles::HitInfo(double x, double y, XHitInfo& out)
{
    activePoint = PointAt(x, y);
    out.handle = activePoint;
    XString text(XTextTable::Core(activePoint >= 0 ? "sel.drag.modify" : "sel.drag.move"));
    text.Append(fig->GetName());
    out.statusText = text;
}

bool XLineHandles::IsOnHandle(double x, double y)
{
    return PointAt(x, y) >= 0;
}

// The point is set to the pointer's position (x1, y1) outright, not shifted by a distance, so
// repeated calls add up no error. The press position (x2, y2) plays no part.
void XLineHandles::Drag(double x1, double y1, double x2, double y2, const XHitInfo& info)
{
    if (!fig->CanModify() || info.handle < 0 || info.handle >= fig->GetPointCount()) {
        return;
    }
    XMatrix inverse = fig->GetFullTransform();
    inverse.Invert();
    const XPoint p = inverse.TransformPoint(XPoint(x1, y1));
    // SetPoint receives the address of `held` and may change the index; the active point follows
    // whatever it holds afterwards.
    int held = info.handle;
    fig->SetPoint(info.handle, p.x, p.y, &held);
    activePoint = held;
}
