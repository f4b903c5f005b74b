// The shape library pane: a stack of caption buttons, one per library, of which one is open; the open bar's
// window (a shape list) fills the room between the captions above it and those below it. Clicking a caption
// opens its bar. The main frame docks it and adds one bar per library.
#pragma once

#include <wx/window.h>

#include <vector>

#include "core/XString.h"

class wxDC;

// One bar of the outlook bar.
struct XBarInfo
{
    XString caption;
    wxWindow* window;  // the bar's content, a child of the outlook bar, owned by the window tree; may be null
};

class XOutBar : public wxWindow
{
public:
    static constexpr int captionHeight = 22;

    // For creation by class name; Create makes the window.
    XOutBar() = default;
    XOutBar(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "panel");
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "panel");

    // Appends a bar and opens it; `window` must be a child of this bar. Returns the bar's index.
    int AddBar(const XString& caption, wxWindow* window);
    int GetBarCount() const { return int(bars.size()); }
    // The window of bar `i`; an index out of range means the open bar; null when there are no bars.
    wxWindow* GetBarWindow(int i) const;
    // Empty outside the range.
    XString GetBarCaption(int i) const;
    // The open bar, -1 while there is none.
    int GetSelected() const { return selected; }
    // Opens bar `i` (clamped to the bars there are): its window gets the content area and is shown, the others
    // are hidden.
    void SelectBar(int i);

    // The caption of bar `index` with `count` bars and bar `selected` open in a client area of `client`: the
    // captions up to the open one stack from the top, those after it from the bottom. When the area is too low
    // for all of them, the lower captions stay below the upper ones rather than cover them.
    static wxRect CaptionRect(int index, int selected, int count, const wxSize& client);
    // The room of the open bar's window, between the captions; never of negative height.
    static wxRect ContentRect(int selected, int count, const wxSize& client);
    // The bar whose caption holds `point` (client coordinates), first from the top; -1 for none.
    int CaptionAt(const wxPoint& point) const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnSize(wxSizeEvent& event);
    void DrawCaption(wxDC& dc, int index, bool pressed) const;
    // Repaints caption `index` at once, pressed while it is pressedBar.
    void ShowCaption(int index);

    std::vector<XBarInfo> bars;  // top to bottom
    int pressedBar = -1;         // the caption under a held left button, -1 for none
    int selected = -1;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(XOutBar);
};
