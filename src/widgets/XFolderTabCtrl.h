// The row of sheet-like tabs at the bottom of a folder window, one per page: a click shows a page, a
// double-click renames it in place. The folder window and the page commands drive it.
#pragma once

#include "core/XArray.h"
#include "core/XString.h"
#include "widgets/XFolderTab.h"

#include <wx/event.h>
#include <wx/font.h>
#include <wx/window.h>

class wxTextCtrl;
class XFolderTabListener;

// Sent to a tab's page window when the tab's text changes. Client data: the address of the new text (an XString,
// valid only while the event is processed); the event's string holds the same text.
wxDECLARE_EVENT(XEVT_TAB_TEXT_CHANGED, wxCommandEvent);

class XFolderTabCtrl : public wxWindow
{
public:
    XFolderTabCtrl();
    XFolderTabCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "panel");
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "panel");
    ~XFolderTabCtrl() override;

    // Appends or inserts (index clamped to 0 .. count) a tab; returns its index. The shown page keeps its tab.
    int AddTab(const XString& text, wxWindow* page);
    int InsertTab(int index, const XString& text, wxWindow* page);
    // Removes the page's tab and hides the page. Removing the shown page shows its neighbour.
    void RemoveTab(wxWindow* page);
    // Moves tab `from` to position `to` (clamped); the shown page keeps its tab. A running rename is dropped.
    void MoveTab(int from, int to);

    wxWindow* GetPage(int index) const;
    wxWindow* GetSelectedPage() const;
    int IndexOf(wxWindow* page) const;
    // Null outside the range.
    const XFolderTab* GetTab(int index) const;
    int GetCount() const { return tabs.Count(); }
    int GetSelection() const { return selected; }

    // Shows the page of tab `index`. -1 or the shown tab: returned unchanged, nothing happens; any other index
    // outside the range: -1.
    int SetSelection(int index);
    // Renames tab `index`; an unknown tab or an unchanged text does nothing. `record` tells the listener, so the
    // change becomes an undoable command; undo and redo pass false.
    void SetTabText(int index, const XString& text, bool record);

    // The tab under client point (x, y), or -1.
    int HitTest(int x, int y) const;
    // Lays the tabs out again from their texts and the strip's height.
    bool Layout() override;

    // The strip scroll buttons of the folder window.
    void ScrollFirst();
    void ScrollPrevious();
    void ScrollNext();
    void ScrollLast();
    bool CanScroll(int button) const;
    int GetScrollOffset() const { return scrollOffset; }
    void EnsureVisible(int index);

    // In-place renaming: the editor covers the tab until Enter, a click outside or a click on another tab.
    void BeginRename(int index);
    void EndRename();
    int GetEditing() const { return editing; }
    wxTextCtrl* GetEditor() const { return editor; }

    // `listener` is told about user switches and renames; null for none.
    void SetListener(XFolderTabListener* listener);

    const wxFont& GetNormalFont() const { return normalFont; }
    const wxFont& GetBoldFont() const { return boldFont; }

protected:
    wxSize DoGetBestSize() const override;

private:
    void DrawTab(wxDC& dc, const XFolderTab& tab, bool isSelected) const;
    void PlaceEditor();
    void CancelRename();
    void ShowPage(wxWindow* page);

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnEditorText(wxCommandEvent& event);
    void OnEditorEnter(wxCommandEvent& event);

    XArray<XFolderTab*> tabs;  // owned, left to right; deleted by RemoveTab and the destructor
    int selected = 0;
    wxFont normalFont;
    wxFont boldFont;
    int scrollOffset = 0;
    wxTextCtrl* editor = nullptr;  // child window, owned by the window tree
    int editing = -1;
    XFolderTabListener* listener = nullptr;  // not owned; whoever sets it clears it before it dies

    wxDECLARE_DYNAMIC_CLASS(XFolderTabCtrl);
    wxDECLARE_EVENT_TABLE();
};
