// The modal dialog of the page tabs' Reorder command: lists the page names and lets the user move them up and
// down. The caller reads the new order after OK and applies it to the document.
#pragma once

#include "core/XArray.h"
#include "core/XString.h"

#include <wx/dialog.h>

class wxButton;
class wxListBox;

class XPageReorderDlg : public wxDialog
{
public:
    // `names` in the document's current page order; the entry `selected` (the page shown) starts selected, the
    // first one when that is out of range.
    XPageReorderDlg(wxWindow* parent, const XArray<XString>& names, int selected = 0);

    // Moves the selected entry `delta` places (-1 up, +1 down) when it can move that far; it stays selected.
    // False, and no change, when nothing is selected or the move would leave the list.
    bool MoveSelection(int delta);

    // For each position of the new order, the index the page had when the dialog opened.
    XArray<int> GetOrder() const { return order; }
    // The names in the new order.
    XArray<XString> GetNames() const;
    bool IsReordered() const;

    wxListBox* GetListBox() const { return listBox; }
    wxButton* GetUpButton() const { return upButton; }
    wxButton* GetDownButton() const { return downButton; }

private:
    void UpdateButtons();

    wxListBox* listBox = nullptr;     // child window, owned by the window tree
    wxButton* upButton = nullptr;     // child window, owned by the window tree
    wxButton* downButton = nullptr;   // child window, owned by the window tree
    wxButton* okButton = nullptr;     // child window, owned by the window tree
    wxButton* cancelButton = nullptr; // child window, owned by the window tree
    XArray<XString> originalNames;
    XArray<int> order;
};
