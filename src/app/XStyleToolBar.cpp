/*
 * Builds the font boxes and style tools from one layout list and shows a font in the boxes. The
 * constructor hands the list to AddActions and then calls Realize; CreateBox supplies the two
 * combo boxes and stores them in the members that ShowFont and SizeOfEntry read. Those two
 * therefore need the boxes to exist already.
 */
#include "app/XStyleToolBar.h"

#include "app/XActionTable.h"
#include "app/XCommandIds.h"
#include "render/XFont.h"

#include <wx/combobox.h>
#include <wx/font.h>
#include <wx/fontenum.h>

#include <cmath>
#include <cstdint>

namespace
{
using Ids = XCommandIds;
constexpr int separator = XActionTable::separator;

// The controls and tools in order, one group a line.
const std::vector<int> layout = {
    Ids::idFontFace, Ids::idFontSize, separator,
    Ids::idBold, Ids::idItalic, Ids::idUnderline, separator,
    Ids::idAlignLeft, Ids::idAlignCenter, Ids::idAlignRight, separator,
    Ids::idAlignTop, Ids::idAlignMiddle, Ids::idAlignBottom, separator,
    Ids::idTextColour, Ids::idLineColour, Ids::idFillColour, separator,
    Ids::idLineWeight, Ids::idLinePattern, Ids::idLineEnds,
};

struct SizeEntry
{
    const char* text;  // UTF-8
    int points;
};

// The traditional type sizes by name, then plain point sizes.
const SizeEntry sizeEntries[] = {
    {"初号", 42}, {"小初", 36}, {"一号", 26}, {"小一", 24}, {"二号", 22}, {"小二", 18}, {"三号", 16},
    {"小三", 15}, {"四号", 14}, {"小四", 12}, {"五号", 11}, {"小五", 9},  {"六号", 8},  {"小六", 7},
    {"七号", 5},  {"八号", 5},  {"6", 6},     {"8", 8},     {"9", 9},     {"10", 10},   {"11", 11},
    {"12", 12},   {"14", 14},   {"16", 16},   {"18", 18},   {"20", 20},   {"22", 22},   {"24", 24},
    {"26", 26},   {"28", 28},   {"36", 36},   {"48", 48},   {"72", 72},
};
} // namespace

XStyleToolBar::XStyleToolBar(wxWindow* parent)
    : XCommandToolBar(parent)
{
    // Runs in this constructor's body, where a virtual call already reaches this class's
    // CreateBox; in the base constructor it would not. The nullptr initialisers of the box members
    // have also run by now and cannot overwrite the stored pointers.
    AddActions(layout);
    Realize();
}

wxControl* XStyleToolBar::CreateBox(int id)
{
    return id == Ids::idFontFace ? CreateFaceBox() : CreateSizeBox();
}

wxComboBox* XStyleToolBar::CreateFaceBox()
{
    const wxArrayString faces = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, false);
    faceBox = new wxComboBox(this, Ids::idFontFace, wxString(), wxDefaultPosition, wxSize(faceBoxWidth, -1), faces,
                             wxCB_READONLY | wxCB_SORT, wxDefaultValidator, "comboBox");
    return faceBox;
}

wxComboBox* XStyleToolBar::CreateSizeBox()
{
    sizeBox = new wxComboBox(this, Ids::idFontSize, wxString(), wxDefaultPosition, wxSize(sizeBoxWidth, -1), 0,
                             nullptr, wxCB_DROPDOWN, wxDefaultValidator, "comboBox");
    for (const SizeEntry& entry : sizeEntries) {
        // The number itself is stored as the pointer value, so there is no object to own or free;
        // SizeOfEntry reverses the casts.
        sizeBox->Append(wxString::FromUTF8(entry.text), reinterpret_cast<void*>(static_cast<intptr_t>(entry.points)));
    }
    FitComboBox(sizeBox, sizeBoxWidth);
    return sizeBox;
}

int XStyleToolBar::SizeOfEntry(int index) const
{
    // This also covers wxNOT_FOUND, which is -1, the selection of a box whose typed text is no
    // entry.
    if (index < 0 || index >= int(sizeBox->GetCount())) {
        return 0;
    }
    return int(reinterpret_cast<intptr_t>(sizeBox->GetClientData(index)));
}

void XStyleToolBar::ShowFont(const XFont& font)
{
    const int found = faceBox->FindString(font.GetFaceName().ToWx());
    // A face that is not in the list leaves the previous selection showing.
    if (found != wxNOT_FOUND) {
        faceBox->SetSelection(found);
    }
    // Sizes are compared as whole points, halves rounded up: 10.5 becomes 11 and selects "五号".
    // Named sizes come first in the table, so 12 shows "小四" and not "12".
    const int points = int(std::lround(font.GetPointSize()));
    for (int i = 0; i < int(sizeBox->GetCount()); ++i) {
        if (SizeOfEntry(i) == points) {
            sizeBox->SetSelection(i);
            break;
        }
    }
}
