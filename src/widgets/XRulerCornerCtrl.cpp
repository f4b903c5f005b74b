/*
 * Paints a white square with black right and bottom edges and a dotted blue cross through its
 * middle, as thick as the rulers it joins. Draw needs only a device context and a size, and
 * OnPaint passes it the current client area.
 */
#include "widgets/XRulerCornerCtrl.h"

#include "widgets/XRulerCtrl.h"

#include <wx/dcbuffer.h>
#include <wx/pen.h>

wxIMPLEMENT_DYNAMIC_CLASS(XRulerCornerCtrl, wxWindow);

wxBEGIN_EVENT_TABLE(XRulerCornerCtrl, wxWindow)
    EVT_PAINT(XRulerCornerCtrl::OnPaint)
    EVT_SIZE(XRulerCornerCtrl::OnSize)
wxEND_EVENT_TABLE()

XRulerCornerCtrl::XRulerCornerCtrl() = default;

XRulerCornerCtrl::XRulerCornerCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style, const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool XRulerCornerCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                              const wxString& name)
{
    // wxAutoBufferedPaintDC needs this style. Nothing erases the background first, so Draw has to
    // cover the whole area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxWindow::Create(parent, id, pos, size, style, name)) {
        return false;
    }
    SetBackgroundColour(*wxWHITE);
    return true;
}

void XRulerCornerCtrl::Draw(wxDC& dc, const wxSize& size) const
{
    const int w = size.x;
    const int h = size.y;
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(0, 0, w, h);

    dc.SetPen(*wxBLACK_PEN);
    // DrawLine leaves out its end point, so ending at h, not h - 1, fills the last row.
    dc.DrawLine(w - 1, 0, w - 1, h);
    dc.DrawLine(0, h - 1, w, h - 1);

    dc.SetPen(wxPen(wxColour(0, 0, 255), 1, wxPENSTYLE_DOT));
    dc.DrawLine(w / 2, 0, w / 2, h);
    dc.DrawLine(0, h / 2, w, h / 2);
}

wxSize XRulerCornerCtrl::DoGetBestSize() const
{
    const int thickness = XRulerCtrl::Thickness(this);
    return wxSize(thickness, thickness);
}

void XRulerCornerCtrl::OnPaint(wxPaintEvent& event)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc, GetClientSize());
}

void XRulerCornerCtrl::OnSize(wxSizeEvent& event)
{
    // The edges and cross move with the size, so the whole square is redrawn.
    Refresh(false);
    event.Skip();
}
