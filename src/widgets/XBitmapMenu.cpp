/*
 * Shows a popup whose single panel paints the rows itself and handles the mouse. Adding an item
 * recomputes the shared row size, and painting and hit testing both derive row positions from it,
 * so the two agree. Motion sets the hovered row, and a press followed by a release goes through
 * HitTest to Choose, which sends the event and hides the popup.
 */
#include "widgets/XBitmapMenu.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/settings.h>

#include <algorithm>

wxDEFINE_EVENT(XEVT_BITMAP_MENU_ITEM, wxCommandEvent);

namespace
{
// Room beside an item's content, and above and below it.
constexpr int sideRoom = 32;
constexpr int endRoom = 4;
// Where a picture starts and how far in the highlight is drawn.
constexpr int pictureLeft = 16;
constexpr int highlightInset = 8;

const wxColour highlightBorder(0, 0, 128);
const wxColour hoverAndSelected(254, 128, 62);
const wxColour hoverOnly(255, 238, 194);
const wxColour selectedOnly(255, 192, 111);
} // namespace

XBitmapMenu::XBitmapMenu(wxWindow* parent)
    : wxPopupTransientWindow(parent, wxBORDER_NONE)
{
    panel = new wxPanel(this, wxID_ANY, wxPoint(0, 0), wxSize(width, height), wxBORDER_NONE | wxTAB_TRAVERSAL,
                        "panel");
    // wxAutoBufferedPaintDC requires this style on the window it paints.
    panel->SetBackgroundStyle(wxBG_STYLE_PAINT);
    // LayOut measures with this font and OnPaint draws with it, so texts fit their rows.
    panel->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    panel->Bind(wxEVT_PAINT, &XBitmapMenu::OnPaint, this);
    panel->Bind(wxEVT_MOTION, &XBitmapMenu::OnMotion, this);
    panel->Bind(wxEVT_LEFT_DOWN, &XBitmapMenu::OnLeftDown, this);
    panel->Bind(wxEVT_LEFT_UP, &XBitmapMenu::OnLeftUp, this);
    LayOut();
}

void XBitmapMenu::AddTextItem(int id, const XString& text, const XString& tip)
{
    Add(Item{id, tip, text, wxBitmap()});
}

void XBitmapMenu::AddBitmapItem(int id, const wxBitmap& bitmap, const XString& tip)
{
    Add(Item{id, tip, XString(), bitmap});
}

void XBitmapMenu::Add(Item item)
{
    items.push_back(std::move(item));
    LayOut();
}

int XBitmapMenu::GetItemId(int index) const
{
    return index >= 0 && index < GetItemCount() ? items[size_t(index)].id : -1;
}

// Starts again from the minimums and measures all items, so the result does not depend on earlier
// calls. A picture 120 by 30 gives a width of 152 and rows of 34; three such rows make a height of
// 110.
void XBitmapMenu::LayOut()
{
    width = minWidth;
    itemHeight = minItemHeight;
    for (const Item& item : items) {
        wxSize content(0, 0);
        if (item.bitmap.IsOk()) {
            content = item.bitmap.GetSize();
        } else {
            content = panel->GetTextExtent(item.text.ToWx());
        }
        width = std::max(width, content.x + sideRoom);
        itemHeight = std::max(itemHeight, content.y + endRoom);
    }
    height = GetItemCount() * itemHeight + 2 * top;
    panel->SetSize(width, height);
    SetClientSize(width, height);
}

wxRect XBitmapMenu::ItemRect(int index) const
{
    // The extra pixel makes neighbouring rows share an edge. With rows of 20, y = 24 lies in rows
    // 0 and 1, and HitTest returns 0 because it takes the first match.
    return wxRect(0, top + index * itemHeight, width + 1, itemHeight + 1);
}

int XBitmapMenu::HitTest(int x, int y) const
{
    for (int index = 0; index < GetItemCount(); ++index) {
        if (ItemRect(index).Contains(x, y)) {
            return index;
        }
    }
    return -1;
}

void XBitmapMenu::SetSelection(int index)
{
    selected = index >= 0 && index < GetItemCount() ? index : -1;
    panel->Refresh(false);
}

void XBitmapMenu::ShowAt(const wxPoint& at)
{
    // Clears what the last showing left behind, so no stale highlight, tip or press carries over;
    // the selection is kept.
    pressed = false;
    hover = -1;
    panel->UnsetToolTip();
    Position(at, wxSize(0, 0));
    Popup();
}

void XBitmapMenu::Choose(int index)
{
    if (index >= 0 && index < GetItemCount()) {
        // Set before the event goes out, so a handler calling GetSelection sees the new choice.
        // Handlers run before the popup is dismissed.
        selected = index;
        wxCommandEvent chosen(XEVT_BITMAP_MENU_ITEM, items[size_t(index)].id);
        chosen.SetEventObject(this);
        ProcessWindowEvent(chosen);
    }
    Dismiss();
}

void XBitmapMenu::OnMotion(wxMouseEvent& event)
{
    const int index = HitTest(event.GetX(), event.GetY());
    // Repaints and changes the tip only when the pointer enters another row or leaves them all.
    if (index == hover) {
        return;
    }
    hover = index;
    if (index >= 0) {
        panel->SetToolTip(items[size_t(index)].tip.ToWx());
    } else {
        panel->UnsetToolTip();
    }
    panel->Refresh(false);
}

void XBitmapMenu::OnLeftDown(wxMouseEvent& event)
{
    pressed = true;
}

void XBitmapMenu::OnLeftUp(wxMouseEvent& event)
{
    if (!pressed) {
        return;
    }
    pressed = false;
    // A release outside the rows yields -1, which only hides the menu.
    Choose(HitTest(event.GetX(), event.GetY()));
}

void XBitmapMenu::OnPaint(wxPaintEvent& event)
{
    wxAutoBufferedPaintDC dc(panel);
    dc.SetFont(panel->GetFont());
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    // Covers the whole panel, because the refreshes here do not erase the background.
    dc.DrawRectangle(0, 0, width, height);
    for (int index = 0; index < GetItemCount(); ++index) {
        const Item& item = items[size_t(index)];
        const int y = top + index * itemHeight;
        if (index == selected || index == hover) {
            dc.SetPen(wxPen(highlightBorder));
            // Inside this branch hover == selected means the row is both, since it equals at least
            // one of them.
            dc.SetBrush(wxBrush(hover == selected ? hoverAndSelected : index == hover ? hoverOnly : selectedOnly));
            dc.DrawRectangle(highlightInset, y, width - 2 * highlightInset, itemHeight);
        }
        if (item.bitmap.IsOk()) {
            // Centred vertically: a picture 20 high in a row of 34 starts 7 below the row's top.
            dc.DrawBitmap(item.bitmap, pictureLeft, y + (itemHeight - item.bitmap.GetHeight()) / 2, true);
        } else {
            dc.DrawLabel(item.text.ToWx(), wxRect(0, y, width + 1, itemHeight + 1), wxALIGN_CENTER);
        }
    }
}
