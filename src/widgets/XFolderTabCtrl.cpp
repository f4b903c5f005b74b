/*
 * Places a row of tabs from their measured texts, paints the ones in view shifted by a scroll
 * offset, and renames one tab at a time through a single text child. The tab rectangles are in
 * strip coordinates, so scrolling changes the offset and leaves the rectangles alone. The selected
 * and the edited tab are kept as indexes into the array, so code that inserts, removes or moves
 * tabs has to adjust both. A changed text is measured first, then the strip is laid out from that
 * tab, and only then can the editor be placed or the strip painted. Clicks and finished renames
 * reach the listener; the calls that change tabs directly do not, unless they ask to be recorded.
 */
#include "widgets/XFolderTabCtrl.h"

#include "render/XFont.h"
#include "widgets/XFolderTabListener.h"
#include "widgets/XTabStripGeometry.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(XFolderTabCtrl, wxWindow);

wxBEGIN_EVENT_TABLE(XFolderTabCtrl, wxWindow)
    EVT_PAINT(XFolderTabCtrl::OnPaint)
    EVT_SIZE(XFolderTabCtrl::OnSize)
    EVT_LEFT_DOWN(XFolderTabCtrl::OnLeftDown)
    EVT_LEFT_DCLICK(XFolderTabCtrl::OnLeftDoubleClick)
    EVT_ENTER_WINDOW(XFolderTabCtrl::OnEnter)
    EVT_LEAVE_WINDOW(XFolderTabCtrl::OnLeave)
    EVT_MOTION(XFolderTabCtrl::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(XFolderTabCtrl::OnCaptureLost)
wxEND_EVENT_TABLE()

XFolderTabCtrl::XFolderTabCtrl() = default;

XFolderTabCtrl::XFolderTabCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                               const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool XFolderTabCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                            const wxString& name)
{
    // The fonts come first: creating the window may already ask for its best size.
    normalFont = XFont::Default().ToToolkit();
    boldFont = normalFont.Bold();
    // wxAutoBufferedPaintDC in OnPaint requires this style; the whole background is then painted
    // there.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxWindow::Create(parent, id, pos, size, style, name)) {
        return false;
    }

    // One editor serves all renames and stays hidden between them. Without wxTE_PROCESS_ENTER the
    // control would not send the Enter event bound below.
    editor = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                            wxBORDER_NONE | wxTE_CENTRE | wxTE_PROCESS_ENTER, wxDefaultValidator, "text");
    editor->Hide();
    editor->Bind(wxEVT_TEXT, &XFolderTabCtrl::OnEditorText, this);
    editor->Bind(wxEVT_TEXT_ENTER, &XFolderTabCtrl::OnEditorEnter, this);
    editor->Bind(wxEVT_KEY_DOWN, &XFolderTabCtrl::OnEditorKey, this);
    return true;
}

XFolderTabCtrl::~XFolderTabCtrl()
{
    // wxWidgets does not allow a window to be destroyed while it still holds the mouse, which can
    // happen when the strip goes away during a rename.
    if (HasCapture()) {
        ReleaseMouse();
    }
    for (int i = 0; i < tabs.Count(); ++i) {
        delete tabs[i];
    }
}

int XFolderTabCtrl::AddTab(const XString& text)
{
    return InsertTab(tabs.Count(), text);
}

int XFolderTabCtrl::InsertTab(int index, const XString& text)
{
    // The count before the insertion. An empty strip has `selected` at 0 with no tab behind it, so
    // the first tab must not push it to 1. Otherwise, with tab 2 selected, inserting at 1 makes
    // the selection 3.
    const int count = tabs.Count();
    index = std::max(0, std::min(index, count));
    XFolderTab* tab = new XFolderTab;
    tab->text = text;
    Measure(*tab);
    tabs.Insert(index, tab);
    // The indexes after the new tab moved up; the selected tab and the tab being renamed keep their tabs.
    if (count > 0 && index <= selected) {
        ++selected;
    }
    // No rename is -1, which is below any clamped index and so stays as it is.
    if (editing >= index) {
        ++editing;
    }
    LayOutFrom(index);
    if (editing >= 0) {
        PlaceEditor();
    }
    Refresh();
    return index;
}

void XFolderTabCtrl::RemoveTab(int index)
{
    if (index < 0 || index >= tabs.Count()) {
        return;
    }
    // The rename is dropped while the tab still exists, because CancelRename lays the strip out
    // from that tab.
    if (editing == index) {
        CancelRename();
    } else if (editing > index) {
        --editing;
    }

    delete tabs[index];
    tabs.RemoveAt(index);

    if (index < selected) {
        --selected;
    } else if (index == selected) {
        // The index stays, and so now names the right neighbour, unless the last tab went:
        // removing tab 2 of 3 gives min(2, 1) = 1. An emptied strip gives max(0, -1) = 0, the same
        // value a new strip has.
        selected = std::max(0, std::min(selected, tabs.Count() - 1));
    }
    LayOutFrom(index);
    // The strip became shorter, so the old offset may lie past its new end. The extent is read
    // from the tabs, hence after the layout.
    scrollOffset = XTabStripGeometry::Clamp(scrollOffset, XTabStripGeometry::Extent(tabs), GetClientSize().x);
    if (editing >= 0) {
        PlaceEditor();
    }
    Refresh();
}

void XFolderTabCtrl::MoveTab(int from, int to)
{
    const int count = tabs.Count();
    if (from < 0 || from >= count) {
        return;
    }
    // `to` is the position after the move, not a gap between tabs, so the last valid value is
    // count - 1.
    to = std::max(0, std::min(to, count - 1));
    if (from == to) {
        return;
    }
    if (editing >= 0) {
        CancelRename();
    }
    XFolderTab* tab = tabs[from];
    tabs.RemoveAt(from);
    tabs.Insert(to, tab);
    // The selected tab follows the moved one, or shifts by the place it left and the place it took.
    if (selected == from) {
        selected = to;
    } else {
        // With A B C D, moving 0 to 2 gives B C A D. Selected B (1) drops to 0 and stays there, as
        // 2 <= 0 fails; selected D (3) drops to 2 and, as 2 <= 2, returns to 3.
        if (from < selected) {
            --selected;
        }
        if (to <= selected) {
            ++selected;
        }
    }
    // Tabs before both positions did not move and keep their places.
    LayOutFrom(std::min(from, to));
    EnsureVisible(selected);
    Refresh();
}

void XFolderTabCtrl::SetTabs(const XArray<XString>& texts, int newSelected)
{
    // Done before the tabs are deleted, since cancelling still lays out the old ones.
    if (editing >= 0) {
        CancelRename();
    }
    for (int i = 0; i < tabs.Count(); ++i) {
        delete tabs[i];
    }
    tabs.Clear();
    for (int i = 0; i < texts.Count(); ++i) {
        XFolderTab* tab = new XFolderTab;
        tab->text = texts[i];
        Measure(*tab);
        tabs.Append(tab);
    }
    selected = std::max(0, std::min(newSelected, tabs.Count() - 1));
    // The old offset belonged to other tabs.
    scrollOffset = 0;
    LayOutFrom(0);
    EnsureVisible(selected);
    Refresh();
}

const XFolderTab* XFolderTabCtrl::GetTab(int index) const
{
    if (index < 0 || index >= tabs.Count()) {
        return nullptr;
    }
    return tabs[index];
}

int XFolderTabCtrl::SetSelection(int index)
{
    if (index == -1 || index == selected) {
        return index;
    }
    if (index < 0 || index >= tabs.Count()) {
        return -1;
    }
    // The typed name is delivered while the previous tab is still the selected one; the selection
    // changes only afterwards.
    if (editing >= 0 && editing != index) {
        EndRename();
    }
    selected = index;
    EnsureVisible(index);
    if (editing >= 0) {
        // The tab being renamed may have become the selected one, which is edited in bold.
        PlaceEditor();
    }
    Refresh();
    return index;
}

void XFolderTabCtrl::SetTabText(int index, const XString& text, bool record)
{
    // The equality test comes before the listener call, so a rename that changes nothing is not
    // reported. It also ends the round when a listener passes the same text back.
    XFolderTab* tab = index >= 0 && index < tabs.Count() ? tabs[index] : nullptr;
    if (!tab || tab->text == text) {
        return;
    }
    // The listener may call SetTabText again from here with `record` false, which sets the tab's
    // text itself. The old text is handed over by reference to that same string, so such a call
    // changes it under the listener.
    if (record && listener && !listener->OnTabRenamed(this, index, tab->text, text)) {
        // The listener refused the name or showed its own; a rename's room for the typed text goes either way.
        LayOutFrom(index);
        Refresh();
        return;
    }
    tab->text = text;
    Measure(*tab);
    LayOutFrom(index);
    Refresh();
}

int XFolderTabCtrl::HitTest(int x, int y) const
{
    return XTabStripGeometry::HitTest(tabs, selected, x, y, scrollOffset);
}

// Replaces the sizer layout of wxWindow. It leaves the scroll offset and the editor alone, which
// OnSize adjusts after calling it.
bool XFolderTabCtrl::Layout()
{
    LayOutFrom(0);
    return true;
}

void XFolderTabCtrl::Measure(XFolderTab& tab) const
{
    // Both fonts are passed explicitly, so the window's own font has no influence on the measures.
    const wxString text = tab.text.ToWx();
    GetTextExtent(text, &tab.normalExtent.x, &tab.normalExtent.y, nullptr, nullptr, &normalFont);
    GetTextExtent(text, &tab.boldExtent.x, &tab.boldExtent.y, nullptr, nullptr, &boldFont);
}

void XFolderTabCtrl::LayOutFrom(int first)
{
    const int height = GetClientSize().y;
    // `first` may equal the count, as after removing the last tab; the loop then has nothing to
    // do.
    first = std::max(0, std::min(first, tabs.Count()));
    int x = 0;
    if (first > 0) {
        const wxRect& previous = tabs[first - 1]->rect;
        // Neighbours share `overlap` pixels, so a tab starts that far left of the previous one's
        // right edge.
        x = previous.x + previous.width - XTabStripGeometry::overlap;
        // Tabs placed for another strip height are placed again as well.
        if (previous.height != height + 1) {
            first = 0;
            x = 0;
        }
    }
    // The width comes from the normal font even for the selected tab, so changing the selection
    // shifts no tab and needs no new layout.
    for (int i = first; i < tabs.Count(); ++i) {
        // While renaming, the edited tab already takes the room of the text being typed.
        const int width = i == editing ? editingWidth : tabs[i]->normalExtent.x;
        x = XTabStripGeometry::Place(*tabs[i], x, width, height);
    }
}

void XFolderTabCtrl::ScrollFirst()
{
    if (scrollOffset != 0) {
        scrollOffset = 0;
        Refresh();
    }
}

void XFolderTabCtrl::ScrollPrevious()
{
    const int offset = XTabStripGeometry::ScrollPrevious(scrollOffset);
    if (offset != scrollOffset) {
        scrollOffset = offset;
        Refresh();
    }
}

void XFolderTabCtrl::ScrollNext()
{
    const int offset = XTabStripGeometry::ScrollNext(scrollOffset, XTabStripGeometry::Extent(tabs), GetClientSize().x);
    if (offset != scrollOffset) {
        scrollOffset = offset;
        Refresh();
    }
}

void XFolderTabCtrl::ScrollLast()
{
    const int offset = XTabStripGeometry::ScrollLast(scrollOffset, XTabStripGeometry::Extent(tabs), GetClientSize().x);
    if (offset != scrollOffset) {
        scrollOffset = offset;
        Refresh();
    }
}

bool XFolderTabCtrl::CanScroll(int button) const
{
    return XTabStripGeometry::CanScroll(button, scrollOffset, XTabStripGeometry::Extent(tabs), GetClientSize().x);
}

// Reads the tab's rectangle, so the strip must be laid out before this call. The null check also
// covers an empty strip, where `selected` is 0 without a tab.
void XFolderTabCtrl::EnsureVisible(int index)
{
    const XFolderTab* tab = GetTab(index);
    if (!tab) {
        return;
    }
    const int offset = XTabStripGeometry::EnsureVisible(scrollOffset, tab->rect, GetClientSize().x);
    if (offset != scrollOffset) {
        scrollOffset = offset;
        Refresh();
    }
}

// An index without a tab is ignored, so a double-click that hits nothing can pass its -1 straight
// in.
void XFolderTabCtrl::BeginRename(int index)
{
    if (!GetTab(index)) {
        return;
    }
    if (editing >= 0 && editing != index) {
        EndRename();
    }
    editing = index;
    editingWidth = tabs[index]->normalExtent.x;
    // ChangeValue, unlike SetValue, sends no text event, so OnEditorText does not run and
    // `editingWidth` had to be set by hand above.
    editor->ChangeValue(tabs[index]->text.ToWx());
    LayOutFrom(index);
    PlaceEditor();
    // Remembered only when the editor opens. If it is already shown, the focus may be in the
    // editor itself, and the window to return to would be lost.
    if (!editor->IsShown()) {
        focusBeforeRename = wxWindow::FindFocus();
    }
    editor->Show();
    editor->SetFocus();
    editor->SetInsertionPointEnd();
    if (!HasCapture()) {
        CaptureMouse();
    }
}

void XFolderTabCtrl::EndRename()
{
    if (editing < 0) {
        return;
    }
    const int index = editing;
    const XString text = XString::FromWx(editor->GetValue());
    // Cleared first: hiding the editor and the rename event may come back here.
    editing = -1;
    HideEditor();
    // The text was copied out and the rename closed first, so a listener that calls back into the
    // strip meets no rename in progress.
    SetTabText(index, text, true);
    // An unchanged text keeps its tab's measure, but the tab may still have the room of a text typed meanwhile.
    LayOutFrom(index);
    Refresh();
}

void XFolderTabCtrl::CancelRename()
{
    // May be -1, in which case only the editor is hidden. Clearing `editing` before the layout
    // makes LayOutFrom use the tab's own measure again instead of `editingWidth`.
    const int index = editing;
    editing = -1;
    HideEditor();
    // The tab gives back the room it took for the text typed.
    if (index >= 0) {
        LayOutFrom(index);
        Refresh();
    }
}

void XFolderTabCtrl::HideEditor()
{
    // Asked before hiding, because a hidden control loses the focus. When the user has already
    // moved the focus elsewhere, it is left there.
    const bool hadFocus = editor->HasFocus();
    editor->Hide();
    if (HasCapture()) {
        ReleaseMouse();
    }
    // Taken out of the member before SetFocus, so that handlers run by the focus change find it
    // already cleared.
    wxWindow* previous = focusBeforeRename;
    focusBeforeRename = nullptr;
    if (hadFocus && previous != nullptr && previous != editor && previous->IsShownOnScreen()) {
        previous->SetFocus();
    }
}

void XFolderTabCtrl::SetListener(XFolderTabListener* newListener)
{
    listener = newListener;
}

// The width is a fixed 80, independent of the tabs, as the strip scrolls. The height is a line of
// the bold font plus 8 pixels: a 16 pixel line gives 24. It needs only the font, so it works
// before the editor exists.
wxSize XFolderTabCtrl::DoGetBestSize() const
{
    int height = 0;
    GetTextExtent("W", nullptr, &height, nullptr, nullptr, &boldFont);
    return wxSize(80, height + 8);
}

void XFolderTabCtrl::DrawTab(wxDC& dc, const XFolderTab& tab, bool isSelected) const
{
    const wxColour fill = wxSystemSettings::GetColour(isSelected ? wxSYS_COLOUR_WINDOW : wxSYS_COLOUR_BTNFACE);
    const wxColour textColour =
        wxSystemSettings::GetColour(isSelected ? wxSYS_COLOUR_WINDOWTEXT : wxSYS_COLOUR_BTNTEXT);
    const wxPen edge(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW), 1, wxPENSTYLE_SOLID);

    // A copy, because the two bottom points are moved up for drawing while the tab's own outline
    // must stay as laid out.
    wxPoint points[4];
    std::copy(tab.points, tab.points + 4, points);
    // The outline's bottom lies one row below the client area; the edge is drawn on the last visible row.
    const int bottom = std::min(points[1].y, GetClientSize().y - 1);
    points[1].y = points[2].y = bottom;

    // The pen has the fill colour, so the polygon leaves no outline of its own; the three visible
    // edges are drawn separately afterwards.
    dc.SetPen(wxPen(fill));
    dc.SetBrush(wxBrush(fill));
    dc.DrawPolygon(4, points);

    // No top edge: the tab joins the page above it.
    dc.SetPen(edge);
    dc.DrawLine(points[0], points[1]);
    dc.DrawLine(points[1], points[2]);
    dc.DrawLine(points[2], points[3]);
    if (!isSelected) {
        // A second line one pixel up and to the left thickens this side of the unselected tabs.
        dc.DrawLine(points[2] - wxPoint(1, 1), points[3] - wxPoint(1, 1));
    }

    // Centred as a label would be, from the measure taken when the text was set.
    const wxSize& extent = isSelected ? tab.boldExtent : tab.normalExtent;
    // GetRight is the last column inside the rectangle, hence the + 1. For x 0, width 60 and a
    // text 40 wide: (0 + 59 + 1 - 40) / 2 = 10, leaving 10 pixels on each side.
    const wxRect& r = tab.rect;
    dc.SetTextForeground(textColour);
    dc.DrawText(tab.text.ToWx(), (r.GetLeft() + r.GetRight() + 1 - extent.x) / 2,
                (r.GetTop() + r.GetBottom() + 1 - extent.y) / 2);
}

void XFolderTabCtrl::PlaceEditor()
{
    const XFolderTab* tab = GetTab(editing);
    if (!tab) {
        return;
    }
    const wxFont& font = editing == selected ? boldFont : normalFont;
    editor->SetFont(font);
    int height = 0;
    GetTextExtent("W", nullptr, &height, nullptr, nullptr, &font);
    const wxRect& r = tab->rect;
    // The editor is a child window and needs client coordinates, so the offset is subtracted here,
    // while painting shifts the drawing origin instead. A tab at x 100, 60 wide, with offset 30
    // gives an editor at 72, 56 wide, inset by 2 pixels on both sides.
    editor->SetSize(r.x - scrollOffset + 2, r.y + (r.height - height) / 2, r.width - 4, height);
}

void XFolderTabCtrl::OnPaint(wxPaintEvent& event)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    // From here on drawing uses strip coordinates: with offset 30, a tab at x 100 appears at
    // client x 70.
    dc.SetLogicalOrigin(scrollOffset, 0);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    // Only the tabs in view, so that a long strip paints as fast as a short one. The selected tab last, so that
    // it lies over its neighbours.
    const int left = scrollOffset;
    const int right = scrollOffset + GetClientSize().x;
    dc.SetFont(normalFont);
    // Stopping at the first tab beyond the right edge relies on the tabs lying in ascending x
    // order, as LayOutFrom places them.
    for (int i = XTabStripGeometry::FirstVisible(tabs, left); i < tabs.Count() && tabs[i]->rect.x < right; ++i) {
        if (i != selected) {
            DrawTab(dc, *tabs[i], false);
        }
    }
    const XFolderTab* tab = GetTab(selected);
    // The loop skipped the selected tab, so its visibility is tested here against both edges.
    if (tab && tab->rect.x < right && tab->rect.x + tab->rect.width > left) {
        dc.SetFont(boldFont);
        DrawTab(dc, *tab, true);
    }
}

void XFolderTabCtrl::OnSize(wxSizeEvent& event)
{
    // Laid out first, because the clamping reads the extent from the tabs and the editor takes its
    // place from the tab's rectangle. `editing` is -1 until a rename begins, so a size event that
    // arrives before the editor exists does not touch it.
    Layout();
    scrollOffset = XTabStripGeometry::Clamp(scrollOffset, XTabStripGeometry::Extent(tabs), GetClientSize().x);
    if (editing >= 0) {
        PlaceEditor();
    }
    Refresh();
}

void XFolderTabCtrl::OnLeftDown(wxMouseEvent& event)
{
    const int index = HitTest(event.GetX(), event.GetY());
    // Kept because SetSelection overwrites it. A click on the tab already selected returns the
    // same index, so the listener hears of no switch.
    const int old = selected;
    const int result = SetSelection(index);
    // The click hit no tab: the selection stays, and a running rename ends with the name typed.
    if (result == -1) {
        if (editor->IsShown()) {
            EndRename();
        }
        return;
    }
    if (result != old && listener) {
        listener->OnTabSwitched(this, old, result);
    }
    if (HasCapture()) {
        ReleaseMouse();
    }
}

void XFolderTabCtrl::OnLeftDoubleClick(wxMouseEvent& event)
{
    BeginRename(HitTest(event.GetX(), event.GetY()));
}

// While renaming, the strip holds the mouse only while the pointer is outside it, so that a click anywhere else
// ends the rename and clicks inside still reach the editor. Crossing into the editor is no leaving.
void XFolderTabCtrl::OnEnter(wxMouseEvent& event)
{
    if (HasCapture()) {
        ReleaseMouse();
    }
    event.Skip();
}

void XFolderTabCtrl::OnLeave(wxMouseEvent& event)
{
    const bool outside = !GetClientRect().Contains(ScreenToClient(wxGetMousePosition()));
    if (editor->IsShown() && outside && !HasCapture()) {
        CaptureMouse();
    }
    event.Skip();
}

void XFolderTabCtrl::OnMotion(wxMouseEvent& event)
{
    // BeginRename takes the mouse even with the pointer inside the strip, where no enter event
    // need follow. The first motion inside gives it back, so the editor can be clicked.
    if (HasCapture() && GetClientRect().Contains(event.GetPosition())) {
        ReleaseMouse();
    }
    event.Skip();
}

// wxWidgets requires a window that captures the mouse to handle this event. No state depends on
// the capture alone, so the rename simply goes on.
void XFolderTabCtrl::OnCaptureLost(wxMouseCaptureLostEvent& event)
{
}

void XFolderTabCtrl::OnEditorText(wxCommandEvent& event)
{
    if (editing < 0) {
        return;
    }
    // Measured in the normal font even when the editor shows bold, to match the widths LayOutFrom
    // uses for the other tabs. The editor is placed last, from the rectangle just laid out.
    GetTextExtent(editor->GetValue(), &editingWidth, nullptr, nullptr, nullptr, &normalFont);
    LayOutFrom(editing);
    Refresh(false);
    PlaceEditor();
}

void XFolderTabCtrl::OnEditorEnter(wxCommandEvent& event)
{
    EndRename();
}

void XFolderTabCtrl::OnEditorKey(wxKeyEvent& event)
{
    // Escape is consumed here. Other keys must be skipped, or the text control would not receive
    // them.
    if (event.GetKeyCode() == WXK_ESCAPE && editing >= 0) {
        CancelRename();
        return;
    }
    event.Skip();
}
