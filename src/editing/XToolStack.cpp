#include "editing/XToolStack.h"

#include <vector>

#include "editing/XCanvasController.h"
#include "editing/XConnectTool.h"
#include "editing/XEditContext.h"
#include "editing/XSelection.h"
#include "editing/XTool.h"
#include "figures/XMouseEvent.h"
#include "figures/kinds/XNodeFig.h"

X_IMPLEMENT_POOLED(XToolStack, 2)

XToolStack::XToolStack(XCanvasController* controller) : controller(controller) {}

XToolStack::~XToolStack()
{
    while (!tools.IsEmpty()) {
        XList<XTool*>::Node* node = tools.GetTail();
        XTool* tool = node->item;
        tools.RemoveNode(node);
        if (tool->GetController() == controller) {
            tool->SetController(nullptr);
        }
        tool->Release();
    }
}

XTool* XToolStack::Top() const
{
    return tools.IsEmpty() ? nullptr : tools.GetTail()->item;
}

bool XToolStack::Push(XTool* tool)
{
    if (tool == nullptr || tools.Contains(tool)) {
        return false;
    }
    tool->IncRef();
    tools.Append(tool);
    return true;
}

XTool* XToolStack::PopIfFinished()
{
    XTool* top = Top();
    if (top == nullptr || !top->IsFinished()) {
        return nullptr;
    }
    tools.RemoveNode(tools.GetTail());
    return top;
}

bool XToolStack::Contains(XTool* tool) const
{
    return tools.Contains(tool);
}

void XToolStack::OnMouseDown(XMouseEvent& event)
{
    StartAutoConnect(event);
    Dispatch(&XMouseListener::OnMouseDown, event);
}

void XToolStack::OnMouseUp(XMouseEvent& event)
{
    Dispatch(&XMouseListener::OnMouseUp, event);
}

void XToolStack::OnMouseMove(XMouseEvent& event)
{
    Dispatch(&XMouseListener::OnMouseMove, event);
}

void XToolStack::OnMouseEnter(XMouseEvent& event) {}

void XToolStack::OnMouseLeave(XMouseEvent& event) {}

void XToolStack::OnMouseDoubleClick(XMouseEvent& event)
{
    Dispatch(&XMouseListener::OnMouseDoubleClick, event);
}

void XToolStack::Paint(XPainter& painter)
{
    for (XTool* tool : tools) {
        tool->Paint(painter);
    }
}

void XToolStack::StartAutoConnect(XMouseEvent& event)
{
    XTool* top = Top();
    if (event.consumed || event.button != XMouseEvent::LeftButton || top == nullptr || top->IsFinished()
        || controller == nullptr || !XEditContext::Get().IsAutoConnect()) {
        return;
    }
    XFig* fig = controller->FigAt(event.x, event.y);
    if (fig == nullptr || !fig->IsKindOf(XNodeFig::ClassInfo()) || controller->GetSelection()->IsSelected(fig)
        || static_cast<XNodeFig*>(fig)->PortDescAt(event.x, event.y) == nullptr) {
        return;
    }
    auto* tool = new XConnectTool;
    // Held across the call: the tool may finish and leave the stack while it handles the press.
    tool->IncRef();
    controller->SetTool(tool);
    tool->OnMouseDown(event);
    tool->Release();
}

void XToolStack::Dispatch(void (XMouseListener::*handler)(XMouseEvent&), XMouseEvent& event)
{
    // A tool that finishes inside its handler takes itself off the stack and may drop its last reference, and it
    // may push other tools; so the receivers are fixed up front and each is held until every call is done.
    std::vector<XTool*> receivers;
    receivers.reserve(tools.Count());
    for (XList<XTool*>::Node* node = tools.GetTail(); node != nullptr; node = node->prev) {
        node->item->IncRef();
        receivers.push_back(node->item);
    }
    for (XTool* tool : receivers) {
        // A tool taken off the stack by an earlier receiver no longer takes part.
        if (tools.Contains(tool)) {
            (tool->*handler)(event);
        }
    }
    for (XTool* tool : receivers) {
        tool->Release();
    }
}
