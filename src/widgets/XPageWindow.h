// The window that shows one page of a document: a scrolled window holding the ruler corner, the two millimetre
// rulers and the canvas, owning the scroll bars that move the canvas. It shows the page's geometry on the
// rulers and scroll bars and writes the scroll position back to the page whenever the user scrolls, with the
// scroll bars, the mouse wheel over the canvas and rulers, or the navigation keys while the canvas has the
// keyboard. It also holds the page's zoom, a view setting of this window alone: the canvas, the rulers and the
// scroll range follow it, and the page remembers its scroll position at full scale. The folder window makes one
// when a page is first shown and destroys it when the page leaves the document.
#pragma once

#include <wx/scrolwin.h>

#include "core/XPoint.h"
#include "widgets/XPageScroller.h"

class XCanvasWindow;
class XCmdManager;
class XPage;
class XRulerCornerCtrl;
class XRulerCtrl;

class XPageWindow : public wxScrolledWindow
{
public:
    // For creation by class name; Create makes the window.
    XPageWindow();
    XPageWindow(wxWindow* parent, XPage* page, XCmdManager* history, wxWindowID id = wxID_ANY,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxHSCROLL | wxVSCROLL, const wxString& name = "panel");
    // Makes the corner, the rulers and the canvas (editing the page's drawing, recording in `history`) laid out
    // two by two, the canvas scrolled by this window's scroll bars. Holds one reference on `page` (not null).
    bool Create(wxWindow* parent, XPage* page, XCmdManager* history, wxWindowID id = wxID_ANY,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxHSCROLL | wxVSCROLL, const wxString& name = "panel");
    ~XPageWindow() override;

    XPage* GetPage() const { return page; }
    XCanvasWindow* GetCanvas() const { return canvas; }
    XRulerCtrl* GetHorizontalRuler() const { return horizontalRuler; }
    XRulerCtrl* GetVerticalRuler() const { return verticalRuler; }
    XRulerCornerCtrl* GetCorner() const { return corner; }

    // The page's geometry changed (a new page setup): rulers, scroll range and canvas follow it, the view
    // scrolled to where the page says.
    void FollowGeometry();

    // Screen pixels per page unit; 1 until zoomed.
    double GetZoom() const { return zoom; }
    // The zoom before the last change (the zoom box's "Last").
    double GetPreviousZoom() const { return previousZoom; }
    // Zooms to `value` (clamped to XViewTransform's limits) keeping the page point at the canvas's centre, or at
    // the canvas client point `anchor`, where it is, as far as the scroll range allows. The document is not
    // touched: no undo step, no modified mark.
    void SetZoom(double value);
    void SetZoomAbout(double value, const wxPoint& anchor);
    // The paper's width, or the whole paper, fills the canvas; the paper is centred in it.
    void ZoomToWidth();
    void ZoomToPage();

private:
    // The page's size, origin and scales on the rulers, its scroll range on the scroll bars, all at the zoom; the
    // view scrolled to (x, y) in zoomed pixels.
    void ShowGeometry(int x = 0, int y = 0);
    // The scroll position, along one direction, that centres paper starting at `origin` and `length` long (full
    // scale) in `visible` pixels at `zoom`.
    static double CentringScroll(double origin, double length, int visible, double zoom);
    // Zooms to `value` scrolled so that zoomed pixel `scroll` is the top-left corner, clamped to the range.
    void ApplyZoom(double value, const XPoint& scroll);
    // A length at full scale in zoomed pixels.
    int Zoomed(double length) const;
    // The toolkit keeps no scroll position or range for a window that has never been shown at its real size (a
    // page made behind another document's tab): the position waits until the page is on the screen at idle time.
    // A page whose position was never chosen is then centred horizontally with its top edge at the top.
    void ApplyPendingScroll();
    // After every scroll: the page remembers where it is scrolled to.
    void RememberScroll();
    void OnIdle(wxIdleEvent& event);
    // Where the view is and how far it can go, for the wheel and the keys.
    XPageScroller::View GetScrollView() const;
    // The wheel scrolls vertically, horizontally with Shift or a horizontal wheel; Ctrl+wheel zooms a step about
    // the pointer.
    void OnViewWheel(wxMouseEvent& event);
    // Arrows, Page Up, Page Down, Home and End scroll; other keys go on to the canvas.
    void OnViewKey(wxKeyEvent& event);

    XPage* page = nullptr;                  // one reference held, released by the destructor
    XRulerCtrl* verticalRuler = nullptr;    // child window, owned by the window tree
    XRulerCtrl* horizontalRuler = nullptr;  // child window, owned by the window tree
    XCanvasWindow* canvas = nullptr;        // child window, owned by the window tree
    XRulerCornerCtrl* corner = nullptr;     // child window, owned by the window tree
    bool scrollPending = true;
    double zoom = 1.0;
    double previousZoom = 1.0;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(XPageWindow);
};
