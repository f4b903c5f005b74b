/*
 * Stacks captions vertically and fits the open bar's window into the gap between them. CaptionRect
 * and ContentRect hold the whole layout: painting, hit testing and window placement all take their
 * rectangles from them, so they agree. Adding a bar, clicking a caption and resizing each end in
 * SelectBar, which places the open window and repaints. A press only records pressedBar and
 * captures the mouse; the bar opens on the release, and a lost capture cancels the press.
 */
#include "widgets/XOutBar.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(XOutBar, wxWindow);

XOutBar::XOutBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                 const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool XOutBar::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     const wxString& name)
{
    // The paint handler covers every pixel through its buffer.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxWindow::Create(parent, id, pos, size, style, name)) {
        return false;
    }
    Bind(wxEVT_PAINT, &XOutBar::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &XOutBar::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &XOutBar::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &XOutBar::OnCaptureLost, this);
    Bind(wxEVT_SIZE, &XOutBar::OnSize, this);
    return true;
}

// The bar is stored before SelectBar runs, because SelectBar clamps to the bars there are. The new
// index differs from the open one, so the window open until now gets hidden.
int XOutBar::AddBar(const XString& caption, wxWindow* window)
{
    bars.push_back(XBarInfo{caption, window});
    const int index = GetBarCount() - 1;
    SelectBar(index);
    return index;
}

wxWindow* XOutBar::GetBarWindow(int i) const
{
    if (bars.empty()) {
        return nullptr;
    }
    // With at least one bar, `selected` is a valid index: the first AddBar opens bar 0, and
    // SelectBar clamps each later choice.
    if (i < 0 || i >= GetBarCount()) {
        i = selected;
    }
    return bars[i].window;
}

XString XOutBar::GetBarCaption(int i) const
{
    return i >= 0 && i < GetBarCount() ? bars[i].caption : XString();
}

void XOutBar::SelectBar(int i)
{
    if (bars.empty()) {
        return;
    }
    i = std::clamp(i, 0, GetBarCount() - 1);
    const wxRect content = ContentRect(i, GetBarCount(), GetClientSize());
    // Selecting the open bar again skips the hiding but still sizes and shows its window; OnSize
    // relies on this to fit the window to a new client area.
    if (i != selected) {
        selected = i;
        for (int b = 0; b < GetBarCount(); ++b) {
            if (bars[b].window != nullptr && b != selected) {
                bars[b].window->Hide();
            }
        }
    }
    if (wxWindow* window = bars[selected].window) {
        window->SetSize(content);
        window->Show();
    }
    Refresh(false);
}

// With 5 bars, bar 1 open and a client height of 400, captions 0 and 1 start at -1 and 21, and
// captions 2 to 4 at 334, 356 and 378. At a height of 60, caption 2 counted from the bottom would
// start at -6, so belowUpper wins and puts it at 43, right under caption 1.
wxRect XOutBar::CaptionRect(int index, int selected, int count, const wxSize& client)
{
    if (index <= selected) {
        return wxRect(0, index * captionHeight - 1, client.x, captionHeight);
    }
    const wxRect content = ContentRect(selected, count, client);
    const int fromBottom = client.y - (count - index) * captionHeight;
    const int belowUpper = content.GetBottom() + 1 + (index - selected - 1) * captionHeight;
    return wxRect(0, std::max(fromBottom, belowUpper), client.x, captionHeight);
}

wxRect XOutBar::ContentRect(int selected, int count, const wxSize& client)
{
    // The upper captions start one pixel above the client area, hence the -1 here and the +1 in
    // the height. With 5 bars, bar 1 open and a height of 400, the top is 43 and the height 291,
    // so the last row is 333 and caption 2 follows at 334.
    const int top = (selected + 1) * captionHeight - 1;
    return wxRect(0, top, client.x, std::max(0, client.y - count * captionHeight + 1));
}

int XOutBar::CaptionAt(const wxPoint& point) const
{
    const wxSize client = GetClientSize();
    for (int i = 0; i < GetBarCount(); ++i) {
        if (CaptionRect(i, selected, GetBarCount(), client).Contains(point)) {
            return i;
        }
    }
    return -1;
}

void XOutBar::OnPaint(wxPaintEvent& event)
{
    wxBufferedPaintDC dc(this);
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    // Whatever no bar window covers (the content room without a window, the space below short captions).
    dc.SetBrush(wxBrush(face));
    dc.SetPen(wxPen(face));
    dc.DrawRectangle(GetClientRect());
    for (int i = 0; i < GetBarCount(); ++i) {
        DrawCaption(dc, i, i == pressedBar);
    }
}

void XOutBar::DrawCaption(wxDC& dc, int index, bool pressed) const
{
    const wxRect r = CaptionRect(index, selected, GetBarCount(), GetClientSize());
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_3DHIGHLIGHT);
    wxColour dark = wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW);
    // Swapping the edge colours makes the raised caption look sunken.
    if (pressed) {
        std::swap(light, dark);
    }
    dc.SetBrush(wxBrush(face));
    dc.SetPen(wxPen(face));
    dc.DrawRectangle(r);
    dc.SetPen(wxPen(light));
    dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetRight(), r.GetTop());
    dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetLeft(), r.GetBottom());
    dc.SetPen(wxPen(dark));
    // DrawLine leaves out its end point, so the extra pixel fills the bottom right corner.
    dc.DrawLine(r.GetLeft(), r.GetBottom(), r.GetRight() + 1, r.GetBottom());
    dc.DrawLine(r.GetRight(), r.GetTop(), r.GetRight(), r.GetBottom());
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawLabel(bars[index].caption.ToWx(), wxRect(r).Deflate(1), wxALIGN_CENTRE);
}

void XOutBar::ShowCaption(int index)
{
    if (index < 0 || index >= GetBarCount()) {
        return;
    }
    // RefreshRect only marks the area and Update paints it now, so pressedBar must have its new
    // value before this call.
    RefreshRect(CaptionRect(index, selected, GetBarCount(), GetClientSize()), false);
    Update();
}

void XOutBar::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    pressedBar = CaptionAt(event.GetPosition());
    if (pressedBar < 0) {
        return;
    }
    ShowCaption(pressedBar);
    // The capture brings the release here even when the pointer has left the window by then.
    if (!HasCapture()) {
        CaptureMouse();
    }
}

void XOutBar::OnLeftUp(wxMouseEvent& event)
{
    if (pressedBar < 0) {
        return;
    }
    // The release opens the pressed bar wherever the pointer is released.
    const int pressed = pressedBar;
    // Cleared before SelectBar asks for a repaint, so that the caption is drawn raised again.
    pressedBar = -1;
    if (HasCapture()) {
        ReleaseMouse();
    }
    SelectBar(pressed);
}

void XOutBar::OnCaptureLost(wxMouseCaptureLostEvent& event)
{
    // The release will not come: the caption comes up again and no bar changes.
    const int pressed = pressedBar;
    pressedBar = -1;
    ShowCaption(pressed);
}

void XOutBar::OnSize(wxSizeEvent& event)
{
    // Before the first bar is added, `selected` is -1 and SelectBar returns at once.
    SelectBar(selected);
    event.Skip();
}
