// The window on which one page's drawing is shown and edited. It owns the canvas controller, turns the toolkit's
// pointer events into editing events for it, paints through it, is the view the controller repaints, scrolls
// and points through, moves the rulers along when it scrolls, takes shapes dragged in from the shape library and
// reports selection changes to its parents.
#pragma once

#include <wx/event.h>
#include <wx/scrolwin.h>

#include <functional>

#include "core/XPoint.h"
#include "editing/XCanvasView.h"
#include "editing/XSelectionListener.h"
#include "widgets/XFigDropTarget.h"

class XCanvasController;
class XCmdManager;
class XDrawing;
class XFig;
class XPageRuler;
class XTextEditor;

// Sent by a canvas after every change of its selection; the client data is the XSelectionEvent, valid only
// while the event is processed.
wxDECLARE_EVENT(XEVT_SELECTION_CHANGED, wxCommandEvent);

class XCanvasWindow : public wxScrolledWindow, public XCanvasView, public XFigDropTarget, public XSelectionListener
{
public:
    // For creation by class name; Create makes the window.
    XCanvasWindow();
    XCanvasWindow(wxWindow* parent, XDrawing* drawing, XCmdManager* history, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                  const wxString& name = "panel");
    // Makes the window and its controller, which edits `drawing` (not null) and records commands in `history`
    // (may be null). The controller becomes current.
    bool Create(wxWindow* parent, XDrawing* drawing, XCmdManager* history, wxWindowID id = wxID_ANY,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = "panel");
    // Stops the controller being current before deleting it.
    ~XCanvasWindow() override;

    // Null until created.
    XCanvasController* GetController() const { return controller; }

    // The page window calls it right after construction; either may be null.
    void SetRulers(XPageRuler* horizontal, XPageRuler* vertical);
    // Called after every scroll of the canvas, once the new position is in place.
    void SetScrollWatcher(const std::function<void()>& watcher) { scrollWatcher = watcher; }

    // The page window owns the scroll bars, so its position is the canvas's.
    int GetScrollPos(int orientation) const override;
    // Rulers move together with the canvas.
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

    // The view of the controller.
    void Repaint() override;
    void RepaintArea(int x, int y, int width, int height) override;
    void GetScrollPosition(int& x, int& y) const override;
    double GetZoom() const override { return zoom; }
    // The page window sets the zoom together with the scroll range and position that go with it; clamped to
    // XViewTransform's limits.
    void SetZoom(double value);
    void GetVisibleSize(int& width, int& height) const override;
    void ShowCursor(int id) override;
    void ShowTooltip(const XString& text) override;
    void HoldPointer() override;
    void ReleasePointer() override;
    // The in-place text editor, made on first use.
    XTextEditView* GetTextEditView() override;
    // The in-place text editor, or null before the first edit.
    XTextEditor* GetTextEditor() const { return textEditor; }

    // While the pointer is over the canvas the dragged shape lies in the drawing as a live, selected figure that
    // follows the pointer on the grid; when the pointer leaves, it is taken out and deleted.
    bool OnFigDragOver(const wxMouseEvent& event, int figType) override;
    // A release over the canvas leaves the live figure where the pointer is and records it as one XCmdCreate. A
    // release elsewhere, or one with no live figure (no motion over the canvas came first), records nothing and
    // leaves nothing behind.
    void OnFigDrop(const wxMouseEvent& event, int figType) override;
    // The live figure goes; nothing is recorded.
    void OnFigDragCancel() override;

    // Passes the change on as an XEVT_SELECTION_CHANGED command event, processed at once.
    void OnSelectionChanged(const XSelectionEvent& event) override;

    // The shape being dragged in from the library, or null.
    XFig* GetDroppedFig() const { return droppedFig; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    // Escape abandons the drag going on.
    void OnKeyDown(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    // Takes the dragged-in shape out of the drawing and deletes it.
    void DiscardDroppedFig();
    // Moves the dragged-in shape by as much as the snapped pointer at `client` moved since it was last placed.
    void MoveDroppedFig(const wxPoint& client);
    // The pointer at `client` in page units, snapped to the grid.
    XPoint SnappedCanvasPoint(const wxPoint& client) const;

    XCanvasController* controller = nullptr;  // owned; deleted by the destructor
    XFig* droppedFig = nullptr;               // one reference held while set, released when dropped or discarded;
                                              // the drawing's current layer holds another
    XPoint droppedFigPointer;                 // the snapped pointer the live figure was last placed for
    XTextEditor* textEditor = nullptr;        // a child window, owned by the window tree; made by GetTextEditView
    XPageRuler* verticalRuler = nullptr;      // a sibling window in the page window, not owned; may be null
    XPageRuler* horizontalRuler = nullptr;    // likewise
    double zoom = 1.0;                        // screen pixels per page unit
    std::function<void()> scrollWatcher;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(XCanvasWindow);
    wxDECLARE_EVENT_TABLE();
};
