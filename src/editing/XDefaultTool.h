// The tool at the bottom of every controller's stack, shared through the edit context: a switch between selecting
// (XSelectTool) and drawing figures of one type (XDrawFigTool). The toolbar's tool buttons set its mode and the
// type drawn; every tool operation goes to the half the mode chooses.
#pragma once

#include <cstdint>

#include "editing/XDrawFigTool.h"
#include "editing/XSelectTool.h"
#include "editing/XTool.h"

class XDefaultTool : public XTool
{
    X_DECLARE_CLASS(XDefaultTool)

public:
    enum
    {
        selectMode = 0,
        createMode = 1,
    };

    // Both halves start without a controller; the drawing half draws rectangles.
    explicit XDefaultTool(uint8_t mode);

    // Both halves get the controller, so that the half not in use never points at a controller that has gone;
    // the half in use sets its cursor.
    void SetController(XCanvasController* c) override;
    XCanvasController* GetController() const override;
    void SetCursor(int id) override;
    XTool* NextTool() override;
    void Finish() override;
    XString GetStatusText() const override;
    void Paint(XPainter& painter) override;
    // Never: the default tool stays on the stack.
    bool IsFinished() const override;
    int GetCursorId() const override;
    // Both halves: a drag the other half began before a mode switch is abandoned too.
    bool Cancel() override;

    void OnMouseDown(XMouseEvent& event) override;
    void OnMouseUp(XMouseEvent& event) override;
    void OnMouseMove(XMouseEvent& event) override;
    void OnMouseEnter(XMouseEvent& event) override;
    void OnMouseLeave(XMouseEvent& event) override;
    void OnMouseDoubleClick(XMouseEvent& event) override;

    // 1 draws, anything else selects.
    uint8_t GetMode() const { return mode; }
    void SetMode(uint8_t value) { mode = value; }
    XSelectTool& GetSelectTool() { return selectTool; }
    XDrawFigTool& GetDrawTool() { return drawTool; }

private:
    XTool& Active();
    const XTool& Active() const;

    uint8_t mode;
    // Both halves belong to this tool and live exactly as long; they are never on a stack themselves.
    XSelectTool selectTool;
    XDrawFigTool drawTool;
};
