/*
 * Draws, hit-tests and drags the marks around a figure's box. HitInfo stores the mark it finds in
 * an XHitInfo, and Drag later reads the handle and part from it to choose between turning, moving
 * the centre, moving a control handle and resizing. Paint and HitInfo share the same placement and
 * visibility methods, so a mark is hit where it is drawn, though each gets its pixel size from its
 * own source. Box comparisons happen in figure coordinates, while turning is measured on the page.
 * The rotate mode is read afresh from the edit context in each call.
 */
#include "editing/XBoxHandles.h"

#include <algorithm>
#include <cmath>

#include "editing/XCanvasCursors.h"
#include "editing/XEditContext.h"
#include "editing/XHitInfo.h"
#include "figures/XFig.h"
#include "render/XPainter.h"
#include "text/XTextTable.h"

namespace {

// The hit order of the resize handles: corners and sides alternate around the box.
constexpr int hitOrder[XBoxHandles::resizeHandleCount] = {
    XBoxHandles::TopLeft,     XBoxHandles::LeftMiddle, XBoxHandles::BottomLeft, XBoxHandles::TopMiddle,
    XBoxHandles::BottomMiddle, XBoxHandles::BottomRight, XBoxHandles::TopRight, XBoxHandles::RightMiddle,
};

// Relies on the corners having the even numbers 0, 2, 4 and 6. Other even numbers pass too, so
// callers must first make sure the index is a resize handle.
bool IsCorner(int index)
{
    return index % 2 == 0;
}

XString TextWithName(const char* key, const XFig* fig)
{
    XString text(XTextTable::Core(key));
    text.Append(fig->GetName());
    return text;
}

// The cursor of a resize handle: the diagonal ones along the box's diagonals, the straight ones across its sides.
int ResizeCursor(int index)
{
    switch (index) {
    case XBoxHandles::TopLeft:
    case XBoxHandles::BottomRight: return XCanvasCursors::SizeNWSE;
    case XBoxHandles::BottomLeft:
    case XBoxHandles::TopRight: return XCanvasCursors::SizeNESW;
    case XBoxHandles::LeftMiddle:
    case XBoxHandles::RightMiddle: return XCanvasCursors::SizeWE;
    default: return XCanvasCursors::SizeNS;
    }
}

}  // namespace

XBoxHandles::XBoxHandles(XFig* fig) : XFigHandles(fig) {}

bool XBoxHandles::IsRotateMode()
{
    return XEditContext::Get().GetHandleMode() == 1;
}

// For a box at (10, 20) of 100 by 40, BottomMiddle gives (60, 60) and RightMiddle (110, 40).
// TopMiddle is served by the default case.
XPoint XBoxHandles::GetHandlePoint(int index) const
{
    const XRect r = fig->GetRect();
    switch (index) {
    case TopLeft: return XPoint(r.x, r.y);
    case LeftMiddle: return XPoint(r.x, r.y + r.height / 2);
    case BottomLeft: return XPoint(r.x, r.y + r.height);
    case BottomMiddle: return XPoint(r.x + r.width / 2, r.y + r.height);
    case BottomRight: return XPoint(r.x + r.width, r.y + r.height);
    case RightMiddle: return XPoint(r.x + r.width, r.y + r.height / 2);
    case TopRight: return XPoint(r.x + r.width, r.y);
    default: return XPoint(r.x + r.width / 2, r.y);
    }
}

bool XBoxHandles::IsHandleShown(int index, double pixel) const
{
    const XRect r = fig->GetRect();
    switch (index) {
    case LeftMiddle:
    // Handles on the left and right sides depend on the height, those on the top and bottom on the
    // width. The limit shrinks with `pixel`, so zooming in brings hidden handles back.
    case RightMiddle: return r.height > middleHandleMinSide * pixel;
    case BottomMiddle:
    case TopMiddle: return r.width > middleHandleMinSide * pixel;
    // Corners show however small the box is; an index outside the eight handles is never shown.
    default: return index >= 0 && index < resizeHandleCount;
    }
}

XRect XBoxHandles::GetCentreMark(double pixel) const
{
    const XPoint c = fig->GetCenter();
    // With a `pixel` of 0.5 the side is 4, so a centre at (50, 30) gives a square from (48, 28) to
    // (52, 32).
    const double side = centreMarkSize * pixel;
    return XRect(c.x - side / 2, c.y - side / 2, side, side);
}

double XBoxHandles::AngleAround(double px, double py, double cx, double cy)
{
    // Points straight above or below get exact angles, and a point on the centre itself counts as
    // 0.
    if (px == cx) {
        return py > cy ? 90.0 : (py == cy ? 0.0 : 270.0);
    }
    const double degrees = std::atan2(py - cy, px - cx) * 180.0 / M_PI;
    // atan2 gives negative angles for the upper half: (1, -1) around (0, 0) yields -45 and becomes
    // 315.
    return degrees < 0 ? degrees + 360.0 : degrees;
}

XPoint XBoxHandles::ToFigure(double x, double y) const
{
    // The inversion works on a local copy, so the figure keeps its transform. For a figure shifted
    // by (10, 0), page point (15, 5) becomes (5, 5).
    XMatrix inverse = fig->GetFullTransform();
    inverse.Invert();
    return inverse.TransformPoint(XPoint(x, y));
}

void XBoxHandles::Paint(XPainter& painter)
{
    const XColour& colour = MarkColour();
    const XRect r = fig->GetRect();
    const double pixel = PaintPixel(painter);
    painter.SetAntialias(XEditContext::Get().GetDefaultAntialias());
    painter.SetTransform(fig->GetFullTransform());

    XPen outline(pen);
    // Scaling by `pixel` keeps the line equally thick on screen at any zoom.
    outline.SetWidth(pen.GetWidth() * pixel);
    outline.SetColour(colour);
    outline.SetStyle(XPen::Dot);
    painter.SetPen(outline);
    XFill none(fill);
    none.SetType(XFill::None);
    painter.SetFill(none);
    painter.DrawRectangle(r.x, r.y, r.width, r.height);

    XPen solid(pen);
    // The outline's width is already scaled; multiplying by `pixel` again would make it wrong at
    // every zoom but full scale.
    solid.SetWidth(outline.GetWidth());
    solid.SetColour(XColour::Black());
    painter.SetPen(solid);
    XFill marks(fill);
    marks.SetType(XFill::Solid);
    marks.SetColour(colour);
    painter.SetFill(marks);
    const bool rotate = IsRotateMode();
    if (rotate) {
        const XRect c = GetCentreMark(pixel);
        const XPoint centre = fig->GetCenter();
        painter.DrawEllipse(c.x, c.y, c.width, c.height);
        painter.DrawLine(centre.x, centre.y - pixel, centre.x, centre.y + pixel);
        painter.DrawLine(centre.x - pixel, centre.y, centre.x + pixel, centre.y);
    }
    for (int i = 0; i < resizeHandleCount; ++i) {
        if (!IsHandleShown(i, pixel)) {
            continue;
        }
        const XRect square = HandleSquare(GetHandlePoint(i).x, GetHandlePoint(i).y, pixel);
        // Only the corners change to circles, because the side handles still resize in rotate
        // mode.
        if (rotate && IsCorner(i)) {
            painter.DrawEllipse(square.x, square.y, square.width, square.height);
        } else {
            painter.DrawRectangle(square.x, square.y, square.width, square.height);
        }
    }

    // Drawn last, the diamonds cover resize handles they overlap, which matches HitInfo testing
    // them first.
    const int count = fig->GetControlHandleCount();
    if (count > 0) {
        XFill diamonds(marks);
        diamonds.SetColour(fig->IsLocked() ? lockedColour : controlColour);
        painter.SetFill(diamonds);
        for (int i = 0; i < count; ++i) {
            const XPoint p = fig->GetControlHandle(i);
            const double half = halfHandle * pixel;
            const XPoint corners[4] = {XPoint(p.x, p.y - half), XPoint(p.x + half, p.y), XPoint(p.x, p.y + half),
                                       XPoint(p.x - half, p.y)};
            painter.DrawPolygon(4, corners, 0, 0, XPainter::FillRuleWinding);
        }
    }
}

// The first match wins: control handles, then resize handles, then the rotation centre. A figure
// that cannot be modified skips all three but still gets the move cursor inside its box.
void XBoxHandles::HitInfo(double x, double y, XHitInfo& out)
{
    const XPoint p = ToFigure(x, y);
    const bool rotate = IsRotateMode();
    const double pixel = HitPixel();
    if (fig->CanModify()) {
        for (int i = 0; i < fig->GetControlHandleCount(); ++i) {
            const XPoint c = fig->GetControlHandle(i);
            if (HandleSquare(c.x, c.y, pixel).Contains(p.x, p.y)) {
                out.handle = XHitInfo::ControlHandle;
                out.part = i;
                out.cursorId = XCanvasCursors::CrossHair;
                out.statusText = XString(XTextTable::Core("sel.drag.move"));
                return;
            }
        }
        // On a small box the squares overlap, and this order decides which handle is taken;
        // TopLeft beats all the others.
        for (int index : hitOrder) {
            const XPoint h = GetHandlePoint(index);
            if (!IsHandleShown(index, pixel) || !HandleSquare(h.x, h.y, pixel).Contains(p.x, p.y)) {
                continue;
            }
            const bool turns = rotate && IsCorner(index);
            // The bare index goes out even when the corner would rotate. Drag asks for the mode
            // again and decides for itself.
            out.handle = index;
            out.cursorId = turns ? XCanvasCursors::Rotate : ResizeCursor(index);
            out.statusText = TextWithName(turns ? "sel.drag.rotate" : "sel.drag.modify", fig);
            return;
        }
        if (rotate && GetCentreMark(pixel).Contains(p.x, p.y)) {
            out.handle = XHitInfo::RotationCentre;
            out.cursorId = XCanvasCursors::RotationCentre;
            out.statusText = XString(XTextTable::Core("sel.drag.move"));
            return;
        }
    }
    // The inside of the box counts as no handle, so only the cursor and text differ below, and
    // Drag ignores such a hit.
    out.handle = XHitInfo::NoHandle;
    if (fig->GetRect().Contains(p.x, p.y)) {
        out.cursorId = XCanvasCursors::MoveSelection;
        out.statusText = TextWithName("sel.drag.move", fig);
    } else {
        out.cursorId = XCanvasCursors::Arrow;
        out.statusText = XString(XTextTable::Core("sel.drag.none"));
    }
}

bool XBoxHandles::IsOnHandle(double x, double y)
{
    XHitInfo hit;
    HitInfo(x, y, hit);
    return hit.handle != XHitInfo::NoHandle;
}

// (x1, y1) is where the pointer is now; (x2, y2), where the drag began, matters only for turning.
void XBoxHandles::Drag(double x1, double y1, double x2, double y2, const XHitInfo& info)
{
    if (!fig->CanModify() || info.handle == XHitInfo::NoHandle) {
        return;
    }
    const bool rotate = IsRotateMode();
    // Turning is settled before the conversion below because RotateBy needs page points.
    if (rotate && info.handle < resizeHandleCount && IsCorner(info.handle)) {
        RotateBy(x1, y1, x2, y2);
        return;
    }
    const XPoint p = ToFigure(x1, y1);
    if (info.handle == XHitInfo::RotationCentre) {
        // The centre is movable only in rotate mode; if the mode has changed since the hit, the
        // drag does nothing.
        if (rotate) {
            fig->SetCenter(p.x, p.y);
        }
        return;
    }
    if (info.handle == XHitInfo::ControlHandle) {
        fig->MoveControlHandle(info.part, p.x, p.y);
        return;
    }
    const XRect r = fig->GetRect();
    const XPoint minSize = fig->GetMinSize();
    double nx = r.x;
    double ny = r.y;
    double nw = r.width;
    double nh = r.height;
    // The side or corner opposite the dragged one stays where it is.
    const auto fromLeft = [&] {
        // The width is limited first and the left edge derived from it, so the right edge holds
        // even at the minimum. With x 10, width 100, minimum 20 and the pointer at 105, the width
        // becomes 20 and x 90, keeping the right edge at 110.
        nw = std::max(minSize.x, r.x + r.width - p.x);
        nx = r.x + r.width - nw;
    };
    const auto fromTop = [&] {
        nh = std::max(minSize.y, r.y + r.height - p.y);
        ny = r.y + r.height - nh;
    };
    // The left edge is the fixed one here, so `nx` keeps its value and only the width changes.
    const auto fromRight = [&] { nw = std::max(minSize.x, p.x - r.x); };
    const auto fromBottom = [&] { nh = std::max(minSize.y, p.y - r.y); };
    switch (info.handle) {
    case TopLeft: fromLeft(); fromTop(); break;
    case LeftMiddle: fromLeft(); break;
    case BottomLeft: fromLeft(); fromBottom(); break;
    case BottomMiddle: fromBottom(); break;
    case BottomRight: fromRight(); fromBottom(); break;
    case RightMiddle: fromRight(); break;
    case TopRight: fromRight(); fromTop(); break;
    case TopMiddle: fromTop(); break;
    default: return;
    }
    fig->SetRect(nx, ny, nw, nh);
}

void XBoxHandles::RotateBy(double x1, double y1, double x2, double y2)
{
    // Each call starts again from the saved transform, since the swept angle is measured from the
    // start of the drag; turning the current one would add up the earlier steps. It also has to
    // precede the centre, which is computed through this transform.
    fig->SetTransform(savedTransform);
    // The centre where it is seen: a centre moved after an earlier turn is no longer a fixed point.
    const XPoint centre = fig->GetFullTransform().TransformPoint(fig->GetCenter());
    // Crossing 0 needs no special case: from 350 to 10 degrees gives -340, the same orientation as
    // a turn of 20.
    const double swept = AngleAround(x1, y1, centre.x, centre.y) - AngleAround(x2, y2, centre.x, centre.y);
    fig->Rotate(swept);
}
