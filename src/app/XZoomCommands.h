// The zoom of the shown page window, as the main frame offers it: the zoom box's entries and typed percentages,
// View ▸ Zoom In, Zoom Out and Actual Size (Ctrl++ or Ctrl+=, Ctrl+-, Ctrl+0), and the box showing the zoom of
// whichever page window is shown. The zoom is a view setting of each page window: nothing here touches a
// document.
#pragma once

#include <wx/string.h>

#include "editing/XViewTransform.h"

class wxCommandEvent;
class wxFocusEvent;
class wxUpdateUIEvent;
class XMainFrame;
class XPageWindow;

class XZoomCommands
{
public:
    // Typed percentages outside the view's zoom range are refused.
    static constexpr int minPercent = int(XViewTransform::minZoom * 100);
    static constexpr int maxPercent = int(XViewTransform::maxZoom * 100);

    // What a text in the zoom box asks for.
    struct Request
    {
        enum Kind
        {
            refused,   // anything else: the box shows the current zoom again
            percent,   // `zoom` (screen pixels per page unit)
            last,      // the zoom before the last change
            width,     // the paper's width fills the canvas
            page,      // the whole paper fills the canvas
        };
        Kind kind = refused;
        double zoom = 1.0;
    };

    explicit XZoomCommands(XMainFrame& frame);
    XZoomCommands(const XZoomCommands&) = delete;
    XZoomCommands& operator=(const XZoomCommands&) = delete;

    // Binds Enter and the loss of focus in the zoom box, and the box's update to the shown zoom; the frame calls
    // it once its toolbars exist.
    void Attach();
    // A choice in the zoom box or one of the View menu's zoom commands.
    void OnCommand(wxCommandEvent& event);

    // "Last", "Width" and "Page" as the box lists them; a whole number from minPercent to maxPercent, with or
    // without a trailing "%" and surrounding blanks.
    static Request Parse(const wxString& text);
    // The zoom as the box shows it: a whole percentage and "%".
    static wxString Format(double zoom);

private:
    // The page window of the shown page of the current document, or null.
    XPageWindow* ShownPageWindow() const;
    void Apply(const Request& request);
    void OnEnter(wxCommandEvent& event);
    void OnBoxFocusLost(wxFocusEvent& event);
    void OnUpdate(wxUpdateUIEvent& event);
    // The box shows the shown page window's zoom (100% without one) unless the user is typing in it.
    void ShowZoom(bool evenWhileTyping);

    XMainFrame& frame;  // the frame that owns this object
};
