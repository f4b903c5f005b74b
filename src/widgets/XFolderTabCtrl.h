// The row of sheet-like tabs at the bottom of a folder window, one named tab per page: a click selects a tab, a
// double-click renames it in place. The strip holds no windows: the folder window shows the page of the selected
// tab when the listener tells it of a switch. The folder window and the page commands drive it.
#pragma once

#include "core/XArray.h"
#include "core/XString.h"
#include "widgets/XFolderTab.h"

#include <wx/event.h>
#include <wx/font.h>
#include <wx/weakref.h>
#include <wx/window.h>

class wxTextCtrl;
class XFolderTabListener;

class XFolderTabCtrl : public wxWindow
{
public:
    XFolderTabCtrl();
    XFolderTabCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "panel");
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "panel");
    ~XFolderTabCtrl() override;

    // Appends or inserts (index clamped to 0 .. count) a tab; returns its index. The selected tab and a running
    // rename keep their tabs.
    int AddTab(const XString& text);
    int InsertTab(int index, const XString& text);
    // Removes tab `index`; an unknown index does nothing. Removing the selected tab selects its right neighbour,
    // or the left one when it was the last.
    void RemoveTab(int index);
    // Moves tab `from` to position `to` (clamped); the selected tab keeps its tab. A running rename is dropped.
    void MoveTab(int from, int to);
    // Replaces every tab at once with one per text and selects tab `selected` (clamped), laying the strip out
    // once; for opening a document. A running rename is dropped and the listener is told nothing.
    void SetTabs(const XArray<XString>& texts, int selected);

    // Null outside the range.
    const XFolderTab* GetTab(int index) const;
    int GetCount() const { return tabs.Count(); }
    int GetSelection() const { return selected; }

    // Selects tab `index`, brings it into view and repaints; the listener is told nothing. -1 or the selected
    // tab: returned unchanged, nothing happens; any other index outside the range: -1.
    int SetSelection(int index);
    // Renames tab `index`; an unknown tab or an unchanged text does nothing. `record` tells the listener, so the
    // change becomes an undoable command, and the listener may refuse it; undo and redo pass false.
    void SetTabText(int index, const XString& text, bool record);

    // The tab under client point (x, y), or -1.
    int HitTest(int x, int y) const;
    // Lays every tab out again from its measured text and the strip's height; measures nothing.
    bool Layout() override;

    // The strip scroll buttons of the folder window.
    void ScrollFirst();
    void ScrollPrevious();
    void ScrollNext();
    void ScrollLast();
    bool CanScroll(int button) const;
    int GetScrollOffset() const { return scrollOffset; }
    void EnsureVisible(int index);

    // In-place renaming: the editor covers the tab until Enter, a click outside or a click on another tab, which
    // end it with the name typed, or Escape, which cancels it and keeps the old name.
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
    // Measures the tab's text in both fonts: once per text, so that laying out and painting measure nothing.
    void Measure(XFolderTab& tab) const;
    // Lays out tab `first` and the tabs after it; the ones before keep their places.
    void LayOutFrom(int first);
    void DrawTab(wxDC& dc, const XFolderTab& tab, bool isSelected) const;
    void PlaceEditor();
    void CancelRename();
    // Hides the editor and gives the keyboard back to the window that had it before the rename.
    void HideEditor();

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
    void OnEditorKey(wxKeyEvent& event);

    XArray<XFolderTab*> tabs;  // owned, left to right; deleted by RemoveTab and the destructor
    int selected = 0;
    wxFont normalFont;
    wxFont boldFont;
    int scrollOffset = 0;
    wxTextCtrl* editor = nullptr;  // child window, owned by the window tree
    int editing = -1;
    int editingWidth = 0;  // the editor's text in the normal font: the tab being renamed takes its room
    wxWeakRef<wxWindow> focusBeforeRename;  // not owned; cleared by the toolkit when that window dies
    XFolderTabListener* listener = nullptr;  // not owned; whoever sets it clears it before it dies

    wxDECLARE_DYNAMIC_CLASS(XFolderTabCtrl);
    wxDECLARE_EVENT_TABLE();
};
