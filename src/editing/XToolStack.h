// The tools of one canvas controller in push order: pointer events go to them from the newest to the oldest,
// and each paints its feedback from the oldest to the newest. The stack holds one reference to each tool.
#pragma once

#include "core/XList.h"
#include "core/XMemPool.h"
#include "figures/XMouseListener.h"

class XCanvasController;
class XPainter;
class XTool;

class XToolStack : public XMouseListener
{
    X_DECLARE_POOLED(XToolStack)

public:
    explicit XToolStack(XCanvasController* controller);
    XToolStack(const XToolStack&) = delete;
    XToolStack& operator=(const XToolStack&) = delete;
    // Releases every tool; tools that still point at this stack's controller forget it first.
    ~XToolStack() override;

    // The newest tool, or null.
    XTool* Top() const;
    // Puts `tool` on top and takes a reference; false (and nothing changes) for null or a tool already on it.
    bool Push(XTool* tool);
    // Unlinks the top tool when it answers IsFinished; the caller then holds the stack's reference. Null when
    // the stack is empty or the top tool is not finished.
    XTool* PopIfFinished();
    bool Contains(XTool* tool) const;
    const XList<XTool*>& GetTools() const { return tools; }

    // Each hands the event to the tools from the newest to the oldest. A press over a visible port of an
    // unselected connectable shape, while the top tool stays on the stack and the edit context connects
    // automatically, first pushes a connection tool and hands it the press.
    void OnMouseDown(XMouseEvent& event) override;
    void OnMouseUp(XMouseEvent& event) override;
    void OnMouseMove(XMouseEvent& event) override;
    // Hover notifications go to figures, never to tools.
    void OnMouseEnter(XMouseEvent& event) override;
    void OnMouseLeave(XMouseEvent& event) override;
    void OnMouseDoubleClick(XMouseEvent& event) override;

    // Every tool's feedback, from the oldest to the newest.
    void Paint(XPainter& painter);

    XCanvasController* GetController() const { return controller; }

private:
    void StartAutoConnect(XMouseEvent& event);
    // Calls `handler` on every tool from the newest to the oldest.
    void Dispatch(void (XMouseListener::*handler)(XMouseEvent&), XMouseEvent& event);

    XList<XTool*> tools;             // oldest first; one reference held on each
    XCanvasController* controller;   // owns this stack
};
