// The drop-down palette of the text, line and fill colour tools: a top row (automatic colour, or no line / no
// fill), a grid of 40 named colours and a bottom row that opens the colour dialog. It does not block: it shows
// under a tool, and a choice arrives at whoever binds XEVT_COLOUR_PICKED on it. It knows nothing of the frame.
#pragma once

#include "core/XString.h"

#include <wx/colour.h>
#include <wx/popupwin.h>

#include <functional>

class wxPanel;

// Sent by the picker (event object, window id) when the user chooses; GetColour/GetSelection tell what.
wxDECLARE_EVENT(XEVT_COLOUR_PICKED, wxCommandEvent);

class XColourPicker : public wxPopupTransientWindow
{
public:
    // Items of the palette: 0 .. 39 the grid (column + 8 × row), and these.
    enum
    {
        itemTop = -1,     // the automatic / no-colour row; also "no colour" as a selection
        itemCustom = -2,  // the bottom row; as a selection, a colour not in the grid
        itemNone = -3,    // nothing (no hover)
    };
    static constexpr int swatch = 12;
    static constexpr int margin = 6;
    static constexpr int columns = 8;
    static constexpr int rows = 5;
    static constexpr int colourCount = columns * rows;
    static constexpr int rowHeight = 22;
    static constexpr int width = 150;
    static constexpr int height = 152;
    static constexpr int cell = 18;

    // Asks for a colour starting from the given one; false when the user cancels. The default opens the
    // toolkit's colour dialog; tests put their own answer here.
    using ColourAsker = std::function<bool(wxWindow* parent, wxColour& colour)>;

    explicit XColourPicker(wxWindow* parent);

    // The grid colour `index` (0 .. 39) and its localised name.
    static wxColour GridColour(int index);
    static XString GridColourName(int index);
    // The grid index of `colour` (red, green and blue compared), or itemCustom when the grid lacks it.
    static int IndexOf(const wxColour& colour);
    // The item at panel point (x, y): the top row, a grid cell, the bottom row, or itemNone.
    static int HitTest(int x, int y);
    // Where item `item` is drawn and hit.
    static wxRect ItemRect(int item);

    // The colour shown as current; its grid cell is highlighted, or none when it is not in the grid.
    void SetColour(const wxColour& colour);
    // Marks the top row as current (the figure has no line or no fill).
    void SetNoColour();
    const wxColour& GetColour() const { return colour; }
    // itemTop, a grid index or itemCustom.
    int GetSelection() const { return selected; }
    int GetHover() const { return hover; }

    // The top row: its text and tip, and whether it shows a black swatch (the automatic colour does).
    void SetTopRow(const XString& label, const XString& tip, bool showSwatch);
    void SetColourAsker(ColourAsker asker) { askColour = std::move(asker); }

    // Shows the picker with its top-left corner at screen point `at`; returns at once.
    void ShowAt(const wxPoint& at);
    // Chooses item `item` as a release over it does: the top row or a grid cell sends XEVT_COLOUR_PICKED even
    // when it is the current one (with several figures selected only the first one's colour is shown, and the
    // others must be able to take it); the bottom row asks for a colour once the picker is gone. Then hides.
    void Choose(int item);

private:
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    // The bottom row's question, asked once the transient popup and its pointer grab are gone.
    void AskForColour();
    void Send();

    wxPanel* panel;  // child window, owned by the window tree
    wxColour colour = *wxBLACK;
    int selected = itemTop;
    int hover = itemNone;
    bool pressed = false;  // a press began inside; a release alone (the press that opened us) chooses nothing
    XString topLabel;
    XString topTip;
    bool topSwatch = true;
    ColourAsker askColour;
};
