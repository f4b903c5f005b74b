/*
 * Implements what all handle sets share: passing pointer events on to the figure, bracketing a
 * handle drag and sizing the marks. StartDrag keeps the geometry and the attached states, after
 * which either FinishDrag turns them into a command or CancelDrag puts them back. Both take the
 * kept state out of the members, so a second call finds no drag.
 */
#include "editing/XFigHandles.h"

#include "editing/XCmdModify.h"
#include "figures/XFig.h"
#include "figures/XFigDefaults.h"
#include "figures/XGeomState.h"
#include "render/XPainter.h"

// The figure is read at once for its transform, so it must not be null.
XFigHandles::XFigHandles(XFig* fig)
    : fig(fig),
      savedTransform(fig->GetTransform()),
      pen(XPen::Default()),
      fill(XFill::Default()),
      dragStart(nullptr)
{
    pen.SetJoin(XPen::JoinBevel);
    pen.SetCap(XPen::CapSquare);
}

XFigHandles::~XFigHandles()
{
    if (dragStart != nullptr) {
        dragStart->Release();
    }
}

void XFigHandles::OnMouseDown(XMouseEvent& event)
{
    savedTransform = fig->GetTransform();
    fig->OnMouseDown(event);
}

void XFigHandles::OnMouseUp(XMouseEvent& event)
{
    fig->OnMouseUp(event);
}

void XFigHandles::OnMouseMove(XMouseEvent& event)
{
    fig->OnMouseMove(event);
}

void XFigHandles::OnMouseEnter(XMouseEvent& event)
{
    fig->OnMouseEnter(event);
}

void XFigHandles::OnMouseLeave(XMouseEvent& event)
{
    fig->OnMouseLeave(event);
}

void XFigHandles::OnMouseDoubleClick(XMouseEvent& event)
{
    fig->OnMouseDoubleClick(event);
}

bool XFigHandles::IsOnFigureOrHandle(double x, double y)
{
    return Contains(XPoint(x, y));
}

bool XFigHandles::Contains(const XPoint& p)
{
    return fig->HitTest(p.x, p.y) || IsOnHandle(p.x, p.y);
}

// The margin is added on both sides: a box at x 10 with width 20 becomes x 7 with width 26.
XRect XFigHandles::GetBounds() const
{
    const XRect r = fig->GetRect();
    return XRect(r.x - boundsMargin, r.y - boundsMargin, r.width + 2 * boundsMargin, r.height + 2 * boundsMargin);
}

void XFigHandles::StartDrag()
{
    savedTransform = fig->GetTransform();
    // A drag that was started but never ended is dropped here, so its saved state does not leak.
    if (dragStart != nullptr) {
        dragStart->Release();
    }
    dragStart = fig->SaveGeometry();
    dragStartAttached = XAttachedStates(fig);
}

XCommand* XFigHandles::FinishDrag()
{
    XGeomState* before = dragStart;
    dragStart = nullptr;
    XAttachedStates attachedBefore = std::move(dragStartAttached);
    if (before == nullptr) {
        return nullptr;
    }
    XGeomState* after = fig->SaveGeometry();
    // Without a second geometry, or with an equal one, there is nothing to record, and both states
    // are released here.
    if (after == nullptr || before->IsEqual(after)) {
        // The ports were placed again by scaling on the way, which need not bring them back bit for bit.
        attachedBefore.Restore();
        before->Release();
        if (after != nullptr) {
            after->Release();
        }
        return nullptr;
    }
    // Both geometry states now belong to the command, which is why neither is released on this
    // path.
    return new XCmdModify(fig, before, after, std::move(attachedBefore), XAttachedStates(fig));
}

bool XFigHandles::CancelDrag()
{
    XGeomState* before = dragStart;
    dragStart = nullptr;
    const XAttachedStates attachedBefore = std::move(dragStartAttached);
    if (before == nullptr) {
        return false;
    }
    fig->RestoreGeometry(before);
    // Follows the geometry, since restoring that may place the attached parts again.
    attachedBefore.Restore();
    before->Release();
    return true;
}

const XColour& XFigHandles::MarkColour() const
{
    static const XColour marks = markColour;
    static const XColour locked = lockedColour;
    return fig->IsLocked() ? locked : marks;
}

XRect XFigHandles::HandleSquare(double px, double py, double pixel)
{
    // With pixel 0.5 a handle around (100, 100) starts at 98.25 and is 3.5 wide, which is 7 screen
    // pixels.
    return XRect(px - halfHandle * pixel, py - halfHandle * pixel, handleSize * pixel, handleSize * pixel);
}

double XFigHandles::HitPixel()
{
    return XFigDefaults::Instance().ScreenToPage(1.0);
}

double XFigHandles::PaintPixel(const XPainter& painter)
{
    // At a view scale of 2, one screen pixel covers 0.5 page units.
    return 1.0 / painter.GetViewScale();
}
