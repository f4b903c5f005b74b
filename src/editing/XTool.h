// Base of every tool (the default tool, selection, drawing, connection and drag tools): an object on a
// controller's tool stack that receives the canvas's pointer events and may draw feedback over the drawing.
#pragma once

#include "core/XObject.h"
#include "core/XString.h"
#include "figures/XMouseListener.h"

class XCanvasController;
class XPainter;

class XTool : public XObject, public XMouseListener
{
    X_DECLARE_CLASS(XTool)

public:
    XTool();
    XTool(const XTool&) = delete;
    XTool& operator=(const XTool&) = delete;
    ~XTool() override;

    // Stores the controller and, when there is one, shows the tool's cursor on its canvas.
    virtual void SetController(XCanvasController* c);
    virtual XCanvasController* GetController() const;
    virtual void SetCursor(int id);
    // The tool that follows this one: the edit context's shared default tool.
    virtual XTool* NextTool();
    // Ends the tool: the controller takes it off the stack if it is finished and returns to the default tool.
    // The tool may be deleted before this returns, so callers must not touch it afterwards unless they hold a
    // reference.
    virtual void Finish();
    // The status-bar text of the tool; the base has none.
    virtual XString GetStatusText() const;
    // The tool's own feedback over the drawing (rubber band, outline); the base draws nothing.
    virtual void Paint(XPainter& painter);
    // True when the tool may be taken off the stack.
    virtual bool IsFinished() const;
    // One of the controller's cursor ids; the base wants the arrow.
    virtual int GetCursorId() const;
    // Abandons a drag in progress (Escape, the pointer taken away, the controller no longer current): puts back
    // what the drag changed, restores the snap switch, records nothing and deletes a figure it was making. False
    // when there was nothing to abandon; the base has none.
    virtual bool Cancel();

    // A plain tool ignores the pointer.
    void OnMouseDown(XMouseEvent& event) override;
    void OnMouseUp(XMouseEvent& event) override;
    void OnMouseMove(XMouseEvent& event) override;
    void OnMouseEnter(XMouseEvent& event) override;
    void OnMouseLeave(XMouseEvent& event) override;
    void OnMouseDoubleClick(XMouseEvent& event) override;

protected:
    XCanvasController* controller;  // not owned; the controller's tool stack clears it when the controller dies
};
