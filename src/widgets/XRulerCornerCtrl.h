// The square where the two rulers of a page window meet, top-left of the canvas; the page window creates it.
#pragma once

#include <wx/window.h>

class XRulerCornerCtrl : public wxWindow
{
public:
    XRulerCornerCtrl();
    XRulerCornerCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "panel");
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "panel");

    // Never focused: focus passed to the page window must reach the canvas, since a focused child beside the
    // canvas makes the page scroll to bring that child into view.
    bool AcceptsFocus() const override { return false; }

    // Draws the corner as it appears on screen into `dc`, over a client area of `size`.
    void Draw(wxDC& dc, const wxSize& size) const;

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    wxDECLARE_DYNAMIC_CLASS(XRulerCornerCtrl);
    wxDECLARE_EVENT_TABLE();
};
