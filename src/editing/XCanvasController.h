// The hub of editing on one page while a window shows it: holds the page's drawing, owns the selection and the
// tool stack, receives every pointer event of its view, tracks the figure under the pointer, hands events on to
// the selection and then the tools, paints the view and passes commands to the document's history. The view is known only through XCanvasView.
#pragma once

#include "core/XList.h"
#include "core/XMemPool.h"
#include "core/XPoint.h"
#include "core/XRect.h"
#include "core/XString.h"
#include "editing/XHistoryListener.h"
#include "editing/XViewTransform.h"
#include "figures/XMouseListener.h"

class wxDC;
class XCanvasView;
class XCmdManager;
class XCommand;
class XDrawing;
class XFig;
class XPainter;
class XSelection;
class XTool;
class XToolStack;

class XCanvasController : public XMouseListener, public XHistoryListener
{
    X_DECLARE_POOLED(XCanvasController)

public:
    // Room around a figure's box that its painting may need: pen, ports, arrow heads, handles, shadow.
    static constexpr double figMargin = 24.0;

    // Edits `drawing` (not null; one reference held) shown in `view`, recording commands in `history`; view and
    // history may be null. The controller listens to the history so that undo and redo show at once.
    // The tool stack starts with the edit context's default tool.
    XCanvasController(XCanvasView* view, XDrawing* drawing, XCmdManager* history);
    XCanvasController(const XCanvasController&) = delete;
    XCanvasController& operator=(const XCanvasController&) = delete;
    // Deletes the selection and the tool stack and lets go of the drawing; stops being the edit context's current
    // controller and listening to the history first.
    ~XCanvasController() override;

    // Entry points for the view: the event arrives in client pixels and reaches the tools in page units
    // (through the view transform), with the figure defaults' view scale set to the view's zoom for hit tests.
    // The view holds the pointer from a press to the release, so tools keep receiving it while the button is
    // down, even outside the view.
    void OnMouseDown(XMouseEvent& event) override;
    void OnMouseUp(XMouseEvent& event) override;
    void OnMouseMove(XMouseEvent& event) override;
    void OnMouseDoubleClick(XMouseEvent& event) override;
    // Hover notifications are for figures; the controller sends them and receives none.
    void OnMouseEnter(XMouseEvent& event) override;
    void OnMouseLeave(XMouseEvent& event) override;

    XCanvasView* GetView() const { return view; }
    XDrawing* GetDrawing() const { return drawing; }
    XSelection* GetSelection() const { return selection; }
    XToolStack* GetTools() const { return tools; }
    XCmdManager* GetHistory() const { return history; }
    XFig* GetHoverFig() const { return hoverFig; }
    // The view's zoom and scroll position; full scale and unscrolled without a view.
    XViewTransform GetViewTransform() const;

    // Shows cursor `id` (XCanvasCursors) in the view unless the cursor is locked.
    void SetCursor(int id);
    bool IsCursorLocked() const { return cursorLocked; }
    // Tools lock the cursor while theirs must stay; ResetTool unlocks it.
    void SetCursorLocked(bool value) { cursorLocked = value; }

    // Asks for a full repaint of the visible canvas and has it done at once.
    void Refresh();
    // Repaints only `area` (page units), grown by a pixel for antialiased edges and, below full scale, by as much
    // as figMargin falls short of the screen-sized marks.
    void Refresh(const XRect& area);
    // Repaints the area the figure paints (FigArea); nothing for null.
    void RefreshFig(XFig* fig);
    // The canvas area a figure paints: its box through its full transform, with its rotation centre, grown by
    // figMargin, its pen width and its shadow offset.
    static XRect FigArea(const XFig* fig);

    // The view's paint handler: the whole visible area onto the paint device context, buffered and put onto
    // the window in one step (through its Cairo context when the render mode is 1, else the device-context
    // painter): page layer and figures, then the tools' feedback.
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
    // Abandons whatever drag a tool has going (Escape, the pointer taken away, another controller made current):
    // every tool on the stack puts back what it changed and records nothing; then ResetTool. Repaints only when
    // a drag was abandoned.
    void CancelTool();

    // Hands the command to the document's history, which runs it once and owns it from here. Without a history
    // nothing could undo it: it is deleted unrun.
    void Execute(XCommand* cmd);

    // Both coordinates to the grid (XEditContext::Snap).
    void Snap(XPoint& p) const;

    // In-place editing of one figure's text through the view's editor (XTextEditView). While an edit runs the
    // controller holds one reference on the figure, so that a figure deleted meanwhile (undo from the menu)
    // is still there to be compared and looked for, and the figure's own text is hidden behind the editor.
    // Ends a running edit first. False, starting nothing, for null, a locked figure, a kind without a label or a
    // view without an editor.
    bool BeginTextEdit(XFig* fig);
    // Ends a running edit: a changed text is one XCmdPropModify in this controller's history, whichever
    // controller is current by then; an unchanged text, or a figure no longer on the page, records nothing and
    // changes nothing. False when no edit was running.
    bool EndTextEdit();
    // Ends a running edit recording nothing: the figure keeps its text.
    void CancelTextEdit();
    bool IsTextEditing() const { return textEditFig != nullptr; }
    XFig* GetTextEditFig() const { return textEditFig; }

    // Undo and redo change figures the view shows.
    void OnHistoryChanged(XCmdManager& changed, Change change) override;

private:
    // Client pixels to page units.
    void ToCanvas(XMouseEvent& event) const;
    // Sends leave and enter to the figures the pointer leaves and enters, repainting when either happens.
    void TrackHover(XMouseEvent& event);
    void UpdateTooltip();
    // Whether `fig` is one of `figs` or a member of a group among them, at any depth.
    static bool Holds(const XList<XFig*>& figs, const XFig* fig);
    // Everything the screen shows, in painting order.
    void PaintContent(XPainter& painter);
    // Closes the editor and gives the edited figure its text back; returns the figure, whose reference the caller
    // now holds, or null when no edit was running.
    XFig* StopTextEdit();

    XCanvasView* view;        // not owned; the view owns this controller; may be null
    XDrawing* drawing;        // the page's, one reference held; released by the destructor
    XCmdManager* history;     // the document's, not owned; the document outlives its views; may be null
    XSelection* selection;    // owned; deleted before the drawing is let go of
    XToolStack* tools;        // owned
    XFig* hoverFig;           // the figure under the pointer at the last motion, not owned; cleared by RemoveFig
    XFig* textEditFig;        // the figure whose text is being edited, one reference held; null when none
    XString tooltip;          // the tooltip the view shows
    bool cursorLocked;
};
