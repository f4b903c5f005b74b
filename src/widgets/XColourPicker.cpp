/*
 * Draws the whole palette by hand on one child panel and turns a press and release on it into a
 * chosen colour. One geometry function places the rows and cells, and painting, hit-testing and
 * highlighting all go through it, so what is drawn is also what is hit. Motion updates the hovered
 * item, a release passes the item under it to the choosing code, and that stores colour and
 * selection before it sends the event, because receivers read them back from the picker. The
 * bottom row takes a detour: its dialog runs from a queued call after the popup has been
 * dismissed.
 */
#include "widgets/XColourPicker.h"

#include "text/XTextTable.h"

#include <wx/colordlg.h>
#include <wx/dcbuffer.h>
#include <wx/panel.h>
#include <wx/settings.h>

wxDEFINE_EVENT(XEVT_COLOUR_PICKED, wxCommandEvent);

namespace
{
// One grid cell: its colour and the text table key of its name. The place in the table is the item
// number, so reordering entries moves cells on screen; entry 8, {128, 0, 0}, opens the second row.
struct GridEntry
{
    unsigned char red;
    unsigned char green;
    unsigned char blue;
    const char* key;
};

// Row by row, eight to a row.
const GridEntry grid[XColourPicker::colourCount] = {
    {0, 0, 0, "color.black.name"},           {153, 51, 0, "color.brown.name"},
    {51, 51, 0, "color.olive.name"},         {0, 51, 0, "color.darkgreen.name"},
    {0, 51, 102, "color.darkteal.name"},     {0, 0, 128, "color.darkblue.name"},
    {51, 51, 153, "color.indigo.name"},      {51, 51, 51, "color.gray08.name"},
    {128, 0, 0, "color.darkred.name"},       {255, 102, 0, "color.orange.name"},
    {128, 128, 0, "color.darkyellow.name"},  {0, 128, 0, "color.green.name"},
    {0, 128, 128, "color.teal.name"},        {0, 0, 255, "color.blue.name"},
    {102, 102, 153, "color.bluegray.name"},  {128, 128, 128, "color.gray05.name"},
    {255, 0, 0, "color.red.name"},           {255, 153, 153, "color.lightorange.name"},
    {153, 204, 0, "color.lime.name"},        {51, 153, 102, "color.seagreen.name"},
    {51, 204, 204, "color.aqua.name"},       {51, 102, 255, "color.lightblue.name"},
    {128, 0, 128, "color.violet.name"},      {153, 153, 153, "color.gray04.name"},
    {255, 0, 255, "color.pink.name"},        {255, 204, 0, "color.gold.name"},
    {255, 255, 0, "color.yellow.name"},      {0, 255, 0, "color.brightgreen.name"},
    {0, 255, 255, "color.turquoise.name"},   {0, 204, 255, "color.skyblue.name"},
    {153, 51, 102, "color.plum.name"},       {192, 192, 192, "color.gray025.name"},
    {255, 153, 204, "color.rose.name"},      {255, 204, 153, "color.tan.name"},
    {255, 255, 153, "color.lightyellow.name"}, {204, 255, 204, "color.lightgreen.name"},
    {204, 255, 255, "color.lightturquoise.name"}, {153, 204, 255, "color.paleblue.name"},
    {204, 153, 255, "color.lavender.name"},  {255, 255, 255, "color.white.name"},
};

const wxColour swatchBorder(172, 168, 153);
const wxColour highlightBorder(0, 0, 128);
const wxColour hoverAndSelected(254, 128, 62);
const wxColour hoverOnly(255, 238, 194);
const wxColour selectedOnly(255, 192, 111);

// Compares the three channels only, so two colours that differ just in alpha count as the same
// grid colour.
bool SameRgb(const wxColour& a, const wxColour& b)
{
    return a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue();
}

// `colour` goes in as the dialog's starting colour and is overwritten only on OK; after a cancel
// the caller's value is as it was.
bool DefaultAsker(wxWindow* parent, wxColour& colour)
{
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(colour);
    wxColourDialog dialog(parent, &data);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    colour = dialog.GetColourData().GetColour();
    return true;
}
} // namespace

XColourPicker::XColourPicker(wxWindow* parent)
    : wxPopupTransientWindow(parent, wxBORDER_NONE)
    , topLabel(XTextTable::Gui("auto.color.label"))
    , topTip(XTextTable::Gui("auto.color.tips"))
    , askColour(DefaultAsker)
{
    panel = new wxPanel(this, wxID_ANY, wxPoint(0, 0), wxSize(width, height), wxBORDER_NONE | wxTAB_TRAVERSAL,
                        "panel");
    // wxAutoBufferedPaintDC requires this style: OnPaint covers the whole panel itself, and the
    // toolkit must not erase it first.
    panel->SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetClientSize(width, height);
    panel->Bind(wxEVT_PAINT, &XColourPicker::OnPaint, this);
    panel->Bind(wxEVT_MOTION, &XColourPicker::OnMotion, this);
    panel->Bind(wxEVT_LEFT_DOWN, &XColourPicker::OnLeftDown, this);
    panel->Bind(wxEVT_LEFT_UP, &XColourPicker::OnLeftUp, this);
}

wxColour XColourPicker::GridColour(int index)
{
    if (index < 0 || index >= colourCount) {
        return wxColour();
    }
    return wxColour(grid[index].red, grid[index].green, grid[index].blue);
}

XString XColourPicker::GridColourName(int index)
{
    return index >= 0 && index < colourCount ? XString(XTextTable::Gui(grid[index].key)) : XString();
}

// A linear search that returns the first match. Pure red gives 16, the first cell of the third
// row; {1, 2, 3} matches no cell and gives itemCustom.
int XColourPicker::IndexOf(const wxColour& colour)
{
    for (int index = 0; index < colourCount; ++index) {
        if (SameRgb(GridColour(index), colour)) {
            return index;
        }
    }
    return itemCustom;
}

// With margin 6 and cell 18, the top row covers y 3 to 24, the grid starts at y 28 and the bottom
// row at 3 + 22 + 90 + 6 = 121. Item 11 is column 3, row 1, so its cell lies at (57, 46). Item
// must be a grid index, itemTop or itemCustom; itemNone has no rectangle and would yield a
// meaningless one.
wxRect XColourPicker::ItemRect(int item)
{
    constexpr int half = margin / 2;
    if (item == itemTop) {
        return wxRect(half, half, width - margin, rowHeight);
    }
    if (item == itemCustom) {
        return wxRect(half, half + rowHeight + rows * cell + margin, width - margin, rowHeight);
    }
    const int column = item % columns;
    const int row = item / columns;
    return wxRect(half + cell * column, half + rowHeight + margin - half + cell * row, cell, cell);
}

int XColourPicker::HitTest(int x, int y)
{
    const wxPoint point(x, y);
    if (ItemRect(itemTop).Contains(point)) {
        return itemTop;
    }
    if (ItemRect(itemCustom).Contains(point)) {
        return itemCustom;
    }
    for (int index = 0; index < colourCount; ++index) {
        if (ItemRect(index).Contains(point)) {
            return index;
        }
    }
    // Reached in the border and in the gaps between the blocks, for example y 25 to 27 between the
    // top row and the grid.
    return itemNone;
}

void XColourPicker::SetColour(const wxColour& value)
{
    colour = value;
    selected = IndexOf(value);
    panel->Refresh(false);
}

// Leaves `colour` alone, so GetColour still gives the previous colour and the dialog starts from
// it. GetSelection is what tells that no colour is current.
void XColourPicker::SetNoColour()
{
    selected = itemTop;
    panel->Refresh(false);
}

void XColourPicker::SetTopRow(const XString& label, const XString& tip, bool showSwatch)
{
    topLabel = label;
    topTip = tip;
    topSwatch = showSwatch;
    panel->Refresh(false);
}

void XColourPicker::ShowAt(const wxPoint& at)
{
    // Clears what the last showing left behind: a press without its release, a highlighted item
    // and that item's tip.
    pressed = false;
    hover = itemNone;
    panel->UnsetToolTip();
    // The zero size means there is no control to keep clear of, so the corner goes to the point
    // itself; the toolkit shifts the popup if it would leave the screen.
    Position(at, wxSize(0, 0));
    Popup();
}

void XColourPicker::Choose(int item)
{
    if (item == itemTop) {
        selected = itemTop;
        // Black is stored even when the row stands for no line or no fill, so a receiver has to
        // check GetSelection for itemTop before it uses the colour.
        colour = *wxBLACK;
        Send();
    } else if (item == itemCustom) {
        // The dialog is modal and the popup holds a pointer grab while it is up: ask once it is gone.
        CallAfter(&XColourPicker::AskForColour);
    } else if (item >= 0 && item < colourCount) {
        selected = item;
        colour = GridColour(item);
        Send();
    }
    // Comes after Send, so handlers run while the picker is still up. For the bottom row the
    // queued call runs only when control is back in the event loop, by which time this has hidden
    // the popup.
    Dismiss();
}

void XColourPicker::AskForColour()
{
    wxColour chosen = colour;
    // The parent serves as the dialog's owner because the popup itself is hidden by now. A cancel
    // leaves colour and selection untouched and sends nothing.
    if (!askColour(GetParent(), chosen)) {
        return;
    }
    // Sent even when the colour is the current one: another custom colour may be current, or with several
    // figures selected the others may not have it yet. A change that alters nothing records nothing.
    SetColour(chosen);
    Send();
}

// The event is processed before this returns, so colour and selection must already be set when it
// is called.
void XColourPicker::Send()
{
    wxCommandEvent picked(XEVT_COLOUR_PICKED, GetId());
    picked.SetEventObject(this);
    ProcessWindowEvent(picked);
}

void XColourPicker::OnMotion(wxMouseEvent& event)
{
    const int item = HitTest(event.GetX(), event.GetY());
    // Repaints and changes the tip only when the pointer crosses into another item, not on every
    // motion within one.
    if (item == hover) {
        return;
    }
    hover = item;
    if (item == itemTop) {
        panel->SetToolTip(topTip.ToWx());
    } else if (item == itemCustom) {
        panel->SetToolTip(XTextTable::GuiWx("more.color.tips"));
    } else if (item >= 0) {
        panel->SetToolTip(GridColourName(item).ToWx());
    } else {
        panel->UnsetToolTip();
    }
    panel->Refresh(false);
}

void XColourPicker::OnLeftDown(wxMouseEvent& event)
{
    pressed = true;
}

void XColourPicker::OnLeftUp(wxMouseEvent& event)
{
    if (!pressed) {
        return;
    }
    pressed = false;
    const int item = HitTest(event.GetX(), event.GetY());
    // A release in a gap or outside the items closes the picker without an event.
    if (item == itemNone) {
        Dismiss();
        return;
    }
    Choose(item);
}

void XColourPicker::OnPaint(wxPaintEvent& event)
{
    wxAutoBufferedPaintDC dc(panel);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(0, 0, width, height);

    // Draws the background of an item that is hovered, selected or both, and nothing for others.
    // It has to run before the item's swatch or label, which it would otherwise cover.
    auto highlight = [&](int item) {
        if (item != hover && item != selected) {
            return;
        }
        dc.SetPen(wxPen(highlightBorder));
        // The item is already known to be hovered or selected, so when the two are equal it is
        // both. With hover 5 and selected 9, cell 5 gets the hover colour and cell 9 the selected
        // one.
        dc.SetBrush(wxBrush(hover == selected ? hoverAndSelected : item == hover ? hoverOnly : selectedOnly));
        dc.DrawRectangle(ItemRect(item));
    };

    highlight(itemTop);
    if (topSwatch) {
        dc.SetPen(wxPen(swatchBorder));
        dc.SetBrush(*wxBLACK_BRUSH);
        // Centres the swatch in the row's height: 3 + (22 - 12) / 2 puts its top at y 8.
        dc.DrawRectangle(2 * margin, margin / 2 + (rowHeight - swatch) / 2, swatch, swatch);
    }
    dc.DrawLabel(topLabel.ToWx(), ItemRect(itemTop), wxALIGN_CENTER);

    for (int index = 0; index < colourCount; ++index) {
        highlight(index);
        const wxRect area = ItemRect(index);
        dc.SetPen(wxPen(swatchBorder));
        dc.SetBrush(wxBrush(GridColour(index)));
        // The 12 pixel swatch sits 3 pixels inside its 18 pixel cell, which leaves a rim where the
        // highlight shows.
        dc.DrawRectangle(area.x + (cell - swatch) / 2, area.y + (cell - swatch) / 2, swatch, swatch);
    }

    highlight(itemCustom);
    dc.DrawLabel(XTextTable::GuiWx("more.color.label"), ItemRect(itemCustom), wxALIGN_CENTER);
}
