/*
 * Shows the page names in a list box and keeps a permutation, `order`, in step with it: row i
 * shows originalNames[order[i]]. The two buttons go through MoveSelection, which changes `order`
 * and the list together. The results are read from `order`, not from the list's text, so pages
 * with equal names stay distinct. Nothing outside the dialog is changed here.
 */
#include "widgets/XPageReorderDlg.h"

#include "text/XTextTable.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

XPageReorderDlg::XPageReorderDlg(wxWindow* parent, const XArray<XString>& names, int selected)
    : wxDialog(parent, wxID_ANY, XTextTable::GuiWx("dlg.reorderpage.title"), wxDefaultPosition, wxSize(400, 300),
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER, "dialog"),
      originalNames(names)
{
    wxBoxSizer* leftColumn = new wxBoxSizer(wxVERTICAL);
    leftColumn->Add(new wxStaticText(this, wxID_ANY, XTextTable::GuiWx("label.reorderpage"), wxDefaultPosition,
                                     wxDefaultSize, 0, "staticText"));
    leftColumn->Add(2, 2);
    listBox = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE,
                            wxDefaultValidator, "listBox");
    leftColumn->Add(listBox, 1, wxEXPAND);

    wxBoxSizer* rightColumn = new wxBoxSizer(wxVERTICAL);
    upButton = new wxButton(this, wxID_ANY, XTextTable::GuiWx("btn.moveup.title"), wxDefaultPosition, wxDefaultSize,
                            0, wxDefaultValidator, "button");
    downButton = new wxButton(this, wxID_ANY, XTextTable::GuiWx("btn.movedown.title"), wxDefaultPosition,
                              wxDefaultSize, 0, wxDefaultValidator, "button");
    rightColumn->Add(upButton);
    rightColumn->Add(4, 4);
    rightColumn->Add(downButton);

    wxBoxSizer* topRow = new wxBoxSizer(wxHORIZONTAL);
    topRow->Add(leftColumn, 1, wxEXPAND);
    topRow->Add(4, 4);
    topRow->Add(rightColumn);

    wxBoxSizer* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    okButton = new wxButton(this, wxID_OK, XTextTable::GuiWx("btn.ok.title"));
    cancelButton = new wxButton(this, wxID_CANCEL, XTextTable::GuiWx("btn.cancel.title"));
    okButton->SetDefault();
    buttonRow->Add(okButton);
    buttonRow->Add(cancelButton);

    wxBoxSizer* outer = new wxBoxSizer(wxVERTICAL);
    // Only the top row has a proportion, and in it only the list's column, so extra room from
    // resizing the dialog goes to the list.
    outer->Add(topRow, 1, wxEXPAND | wxALL, 6);
    outer->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL, "staticLine"), 0,
               wxEXPAND | wxALL, 6);
    // The button row keeps the same distance from the dialog's edges as the rows above it.
    outer->Add(buttonRow, 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(outer);

    // The permutation starts as the identity: row i is page i.
    for (int i = 0; i < names.Count(); ++i) {
        listBox->Append(names[i].ToWx());
        order.Append(i);
    }
    if (!names.IsEmpty()) {
        listBox->SetSelection(selected >= 0 && selected < names.Count() ? selected : 0);
    }

    upButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveSelection(-1); });
    downButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveSelection(1); });
    listBox->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateButtons(); });
    UpdateButtons();
}

bool XPageReorderDlg::MoveSelection(int delta)
{
    const int from = listBox->GetSelection();
    const int to = from + delta;
    // The test for no selection is needed beside the range test: wxNOT_FOUND is -1, so moving down
    // by one would give 0, a valid row.
    if (from == wxNOT_FOUND || delta == 0 || to < 0 || to >= order.Count()) {
        return false;
    }
    const int movedIndex = order[from];
    // Once the entry is out, `to` is its final position in either direction. Moving row 0 down in
    // [0, 1, 2] leaves [1, 2], and inserting 0 at 1 gives [1, 0, 2].
    order.RemoveAt(from);
    order.Insert(to, movedIndex);

    const wxString text = listBox->GetString(from);
    // Deleting the row loses its selection, so it is selected again at its new place. SetSelection
    // sends no wxEVT_LISTBOX, which is why UpdateButtons is called directly.
    listBox->Delete(from);
    listBox->Insert(text, to);
    listBox->SetSelection(to);
    UpdateButtons();
    return true;
}

// For names A, B, C and an order of [1, 0, 2] this returns B, A, C.
XArray<XString> XPageReorderDlg::GetNames() const
{
    XArray<XString> names;
    for (int i = 0; i < order.Count(); ++i) {
        names.Append(originalNames[order[i]]);
    }
    return names;
}

// Compares with the identity, so a move that was taken back does not count, while swapping two
// pages of the same name does.
bool XPageReorderDlg::IsReordered() const
{
    for (int i = 0; i < order.Count(); ++i) {
        if (order[i] != i) {
            return true;
        }
    }
    return false;
}

// Must run after each change of the selection or its row: Up is off in the first row, Down in the
// last, and both are off with nothing selected.
void XPageReorderDlg::UpdateButtons()
{
    const int selection = listBox->GetSelection();
    upButton->Enable(selection != wxNOT_FOUND && selection > 0);
    downButton->Enable(selection != wxNOT_FOUND && selection + 1 < order.Count());
}
