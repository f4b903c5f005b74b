// The window that shows one page of a document: a scrolled window holding the ruler corner, the two millimetre
// rulers and the canvas, owning the scroll bars that move the canvas. It shows the page's geometry on the
// rulers and scroll bars and writes the scroll position back to the page whenever the user scrolls, with the
// scroll bars, the mouse wheel over the canvas and rulers, or the navigation keys while the canvas has the
// keyboard. The folder window makes one when a page is first shown and destroys it when the page leaves the
// document.
#pragma once

#include <wx/scrolwin.h>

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

private:
    // The page's size, origin and scales on the rulers, its scroll range on the scroll bars.
    void ShowGeometry();
    // The toolkit keeps no scroll position or range for a window that has never been shown at its real size (a
    // page made behind another document's tab): the position waits until the page is on the screen at idle time.
    // A page whose position was never chosen is then centred horizontally with its top edge at the top.
    void ApplyPendingScroll();
    // After every scroll: the page remembers where it is scrolled to.
    void RememberScroll();
    void OnIdle(wxIdleEvent& event);
    // Where the view is and how far it can go, for the wheel and the keys.
    XPageScroller::View GetScrollView() const;
    // The wheel scrolls vertically, horizontally with Shift or a horizontal wheel; Ctrl+wheel is left for zooming.
    void OnViewWheel(wxMouseEvent& event);
    // Arrows, Page Up, Page Down, Home and End scroll; other keys go on to the canvas.
    void OnViewKey(wxKeyEvent& event);

    XPage* page = nullptr;                  // one reference held, released by the destructor
    XRulerCtrl* verticalRuler = nullptr;    // child window, owned by the window tree
    XRulerCtrl* horizontalRuler = nullptr;  // child window, owned by the window tree
    XCanvasWindow* canvas = nullptr;        // child window, owned by the window tree
    XRulerCornerCtrl* corner = nullptr;     // child window, owned by the window tree
    bool scrollPending = true;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(XPageWindow);
};
