/*
 * Forwards each tool operation to one of two member tools, picked from mode at the moment of the
 * call. A mode change therefore takes effect with the next event, even in the middle of a drag.
 * SetController and Cancel are the exceptions that reach both halves, and IsFinished answers for
 * this tool alone.
 */
#include "editing/XDefaultTool.h"

#include "figures/XFig.h"

X_IMPLEMENT_CLASS(XDefaultTool, XTool)

XDefaultTool::XDefaultTool(uint8_t mode) : mode(mode), drawTool(XFig::rectType)
{
    // Held once by this tool for good, so that no Release ever tries to delete a member.
    selectTool.IncRef();
    drawTool.IncRef();
}

XTool& XDefaultTool::Active()
{
    // The casts give both branches one type; the two halves are different classes, and the
    // conditional needs a common one to yield a reference.
    return mode == createMode ? static_cast<XTool&>(drawTool) : static_cast<XTool&>(selectTool);
}

const XTool& XDefaultTool::Active() const
{
    return mode == createMode ? static_cast<const XTool&>(drawTool) : static_cast<const XTool&>(selectTool);
}

void XDefaultTool::SetController(XCanvasController* c)
{
    controller = c;
    XTool& inactive = mode == createMode ? static_cast<XTool&>(selectTool) : static_cast<XTool&>(drawTool);
    // The half in use comes second, so that its cursor is the one that remains.
    inactive.SetController(c);
    Active().SetController(c);
}

XCanvasController* XDefaultTool::GetController() const
{
    return Active().GetController();
}

void XDefaultTool::SetCursor(int id)
{
    Active().SetCursor(id);
}

XTool* XDefaultTool::NextTool()
{
    return Active().NextTool();
}

void XDefaultTool::Finish()
{
    Active().Finish();
}

XString XDefaultTool::GetStatusText() const
{
    return Active().GetStatusText();
}

void XDefaultTool::Paint(XPainter& painter)
{
    Active().Paint(painter);
}

bool XDefaultTool::IsFinished() const
{
    return false;
}

int XDefaultTool::GetCursorId() const
{
    return Active().GetCursorId();
}

bool XDefaultTool::Cancel()
{
    // Both calls are made before the results are combined; joined directly with ||, a successful
    // first Cancel would skip the second.
    const bool selecting = selectTool.Cancel();
    const bool drawing = drawTool.Cancel();
    return selecting || drawing;
}

void XDefaultTool::OnMouseDown(XMouseEvent& event)
{
    Active().OnMouseDown(event);
}

void XDefaultTool::OnMouseUp(XMouseEvent& event)
{
    Active().OnMouseUp(event);
}

void XDefaultTool::OnMouseMove(XMouseEvent& event)
{
    Active().OnMouseMove(event);
}

void XDefaultTool::OnMouseEnter(XMouseEvent& event)
{
    Active().OnMouseEnter(event);
}

void XDefaultTool::OnMouseLeave(XMouseEvent& event)
{
    Active().OnMouseLeave(event);
}

void XDefaultTool::OnMouseDoubleClick(XMouseEvent& event)
{
    Active().OnMouseDoubleClick(event);
}
