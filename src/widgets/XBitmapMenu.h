// A drop-down list of items, each a centred text or a picture (a line weight, a dash pattern, an arrow end),
// highlighted like the colour picker. It does not block: it shows under a tool, and the chosen item's id arrives
// as an XEVT_BITMAP_MENU_ITEM event at whoever binds it on the menu. It knows nothing of the frame.
#pragma once

#include "core/XString.h"

#include <wx/bitmap.h>
#include <wx/popupwin.h>

#include <vector>

class wxPanel;

// Sent by the menu (event object) when an item is chosen; the event's id is the item's id.
wxDECLARE_EVENT(XEVT_BITMAP_MENU_ITEM, wxCommandEvent);

class XBitmapMenu : public wxPopupTransientWindow
{
public:
    static constexpr int minWidth = 138;
    static constexpr int minItemHeight = 20;
    static constexpr int top = 4;  // space above the first item; as much is left below the last

    explicit XBitmapMenu(wxWindow* parent);

    void AddTextItem(int id, const XString& text, const XString& tip);
    void AddBitmapItem(int id, const wxBitmap& bitmap, const XString& tip);

    int GetItemCount() const { return int(items.size()); }
    int GetItemId(int index) const;
    // The panel's size: wide enough for every item with room around it, one row of the tallest item each.
    wxSize GetMenuSize() const { return wxSize(width, height); }
    int GetItemHeight() const { return itemHeight; }
    // The index of the item at panel point (x, y), or -1.
    int HitTest(int x, int y) const;
    wxRect ItemRect(int index) const;

    // The item shown as current, by index; -1 for none.
    void SetSelection(int index);
    int GetSelection() const { return selected; }
    int GetHover() const { return hover; }

    // Shows the menu with its top-left corner at screen point `at`; returns at once.
    void ShowAt(const wxPoint& at);
    // Sends the item's event, even when it is the current one (with several figures selected only the first
    // one's value is shown, and the others must be able to take it), then hides; an index out of range only
    // hides.
    void Choose(int index);

private:
    struct Item
    {
        int id;
        XString tip;
        XString text;   // shown when the bitmap is not valid
        wxBitmap bitmap;
    };

    void Add(Item item);
    void LayOut();
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    wxPanel* panel;  // child window, owned by the window tree
    std::vector<Item> items;
    int width = minWidth;
    int itemHeight = minItemHeight;
    int height = 2 * top;
    int selected = -1;
    int hover = -1;
    bool pressed = false;  // a press began inside; the release of the press that opened us chooses nothing
};
