// The hub of editing on one page: owns the page's drawing and tool stack, receives every pointer event of its
// canvas, tracks the figure under the pointer, hands events on to the tools, paints the canvas and passes
// performed commands to the project's command manager. The canvas is known only as a toolkit window.
#pragma once

#include "core/XList.h"
#include "core/XMemPool.h"
#include "core/XPoint.h"
#include "core/XRect.h"
#include "figures/XMouseListener.h"

class wxDC;
class wxWindow;
class XCmdManager;
class XCommand;
class XDrawing;
class XFig;
class XPainter;
class XTool;
class XToolStack;

class XCanvasController : public XMouseListener
{
    X_DECLARE_POOLED(XCanvasController)

public:
    // An empty drawing and tool stack for `window`, with the edit context's default tool on the stack.
    explicit XCanvasController(wxWindow* window);
    XCanvasController(const XCanvasController&) = delete;
    XCanvasController& operator=(const XCanvasController&) = delete;
    // Deletes the drawing with its layers and figures and the tool stack. The canvas makes sure the controller
    // is no longer the current one before this runs.
    ~XCanvasController() override;

    // Entry points for the canvas: the event arrives in client pixels and reaches the tools in canvas
    // coordinates (client position plus scroll position).
    void OnMouseDown(XMouseEvent& event) override;
    void OnMouseUp(XMouseEvent& event) override;
    void OnMouseMove(XMouseEvent& event) override;
    void OnMouseDoubleClick(XMouseEvent& event) override;
    // Hover notifications are for figures; the controller sends them and receives none.
    void OnMouseEnter(XMouseEvent& event) override;
    void OnMouseLeave(XMouseEvent& event) override;

    wxWindow* GetWindow() const { return window; }
    XDrawing* GetDrawing() const { return drawing; }
    XToolStack* GetTools() const { return tools; }
    XCmdManager* GetCmdManager() const { return cmdManager; }
    // All pages of a project share the project's manager; the page-creation code sets it.
    void SetCmdManager(XCmdManager* manager) { cmdManager = manager; }
    XFig* GetHoverFig() const { return hoverFig; }

    // Shows cursor `id` (XCanvasCursors) on the canvas unless the cursor is locked.
    void SetCursor(int id);
    bool IsCursorLocked() const { return cursorLocked; }
    // Tools lock the cursor while theirs must stay; ResetTool unlocks it.
    void SetCursorLocked(bool value) { cursorLocked = value; }

    // Asks for a full repaint of the visible canvas and has it done at once.
    void Refresh();
    // Repaints everything too: there is no partial repaint.
    void Refresh(const XRect& area);
    // Refresh() for a figure, nothing for null.
    void RefreshFig(XFig* fig);

    // The canvas's paint handler: the whole visible area into the paint device context through an off-screen
    // buffer (Cairo when the render mode is 1, else the device-context painter), copied to the window in one
    // step: page layer and figures, then the tools' feedback.
    void PaintWindow(wxDC& dc);
    // The figures alone into any device context, for printing: Cairo without buffer and without page
    // background.
    void Paint(wxDC& dc);

    // The figure the current layer reports at the point, or null.
    XFig* FigAt(const XPoint& p) const;
    XFig* FigAt(double x, double y) const;
    // The current layer's figures; empty without a current layer.
    const XList<XFig*>& GetFigs() const;
    // Adds to the current layer (which takes a reference) and repaints.
    void AddFig(XFig* fig);
    // Takes the figure off the current layer without deleting it (a command keeps it) and repaints.
    void RemoveFig(XFig* fig);

    // Pushes `tool` (once) and hands it this controller; the status bar shows the tool's text.
    void SetTool(XTool* tool);
    // Takes a finished top tool off the stack, makes sure the default tool is on it and unlocks the cursor.
    void ResetTool();

    // Records a command whose change has already been made. The manager owns it from here; without a manager
    // nothing can undo it, so it is deleted.
    void Execute(XCommand* cmd);

    // Both coordinates to the grid (XEditContext::Snap).
    void Snap(XPoint& p) const;

private:
    // Client pixels to canvas coordinates.
    void ToCanvas(XMouseEvent& event) const;
    // Sends leave and enter to the figures the pointer leaves and enters, repainting when either happens.
    void TrackHover(XMouseEvent& event);
    void UpdateTooltip();
    // Everything the screen shows, in painting order.
    void PaintContent(XPainter& painter);

    XDrawing* drawing;        // owned; deleted (with its layers and figures) by the destructor
    XToolStack* tools;        // owned
    XCmdManager* cmdManager;  // the project's, not owned; null until the page is part of a project
    wxWindow* window;         // the canvas, not owned; it owns this controller
    XFig* hoverFig;           // the figure under the pointer at the last motion, not owned; cleared by RemoveFig
    bool cursorLocked;
};
