/*
 * Supplies the neutral behaviour that concrete tools inherit: pointer events and painting do
 * nothing, and nothing is there to cancel. The controller pointer ties a tool to its canvas; while
 * it is null, setting a cursor and finishing have no effect.
 */
#include "editing/XTool.h"

#include "editing/XCanvasController.h"
#include "editing/XEditContext.h"

X_IMPLEMENT_CLASS(XTool, XObject)

XTool::XTool() : controller(nullptr) {}

XTool::~XTool() = default;

void XTool::SetController(XCanvasController* c)
{
    // Stored before the cursor is asked for, so that an override of GetCursorId can already reach
    // the controller.
    controller = c;
    if (c != nullptr) {
        c->SetCursor(GetCursorId());
    }
}

XCanvasController* XTool::GetController() const
{
    return controller;
}

void XTool::SetCursor(int id)
{
    if (controller != nullptr) {
        controller->SetCursor(id);
    }
}

XTool* XTool::NextTool()
{
    return XEditContext::Get().NextTool();
}

void XTool::Finish()
{
    if (controller != nullptr) {
        controller->ResetTool();
    }
}

XString XTool::GetStatusText() const
{
    return XString();
}

void XTool::Paint(XPainter& painter) {}

bool XTool::IsFinished() const
{
    // A plain tool can thus be popped at any moment; one that must stay on the stack overrides
    // this.
    return true;
}

int XTool::GetCursorId() const
{
    return 0;
}

bool XTool::Cancel()
{
    return false;
}

void XTool::OnMouseDown(XMouseEvent& event) {}

void XTool::OnMouseUp(XMouseEvent& event) {}

void XTool::OnMouseMove(XMouseEvent& event) {}

void XTool::OnMouseEnter(XMouseEvent& event) {}

void XTool::OnMouseLeave(XMouseEvent& event) {}

void XTool::OnMouseDoubleClick(XMouseEvent& event) {}
