#include "app/XStyleToolBar.h"

#include "app/XCommandIds.h"

#include <wx/combobox.h>
#include <wx/font.h>
#include <wx/fontenum.h>

#include <cstdint>

namespace
{
using Ids = XCommandIds;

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
    CreateFaceBox();
    CreateSizeBox();
    AddSeparator();
    AddCommandTool(Ids::idBold, "font.bold", wxITEM_CHECK);
    AddCommandTool(Ids::idItalic, "font.italic", wxITEM_CHECK);
    AddCommandTool(Ids::idUnderline, "font.underline", wxITEM_CHECK);
    AddSeparator();
    AddCommandTool(Ids::idAlignLeft, "align.left", wxITEM_RADIO);
    AddCommandTool(Ids::idAlignCenter, "align.center", wxITEM_RADIO);
    AddCommandTool(Ids::idAlignRight, "align.right", wxITEM_RADIO);
    AddSeparator();
    AddCommandTool(Ids::idAlignTop, "align.top", wxITEM_RADIO);
    AddCommandTool(Ids::idAlignMiddle, "align.middle", wxITEM_RADIO);
    AddCommandTool(Ids::idAlignBottom, "align.bottom", wxITEM_RADIO);
    AddSeparator();
    AddCommandTool(Ids::idTextColour, "text.color");
    AddCommandTool(Ids::idLineColour, "line.color");
    AddCommandTool(Ids::idFillColour, "fill.color");
    AddSeparator();
    AddCommandTool(Ids::idLineWeight, "line.weight");
    AddCommandTool(Ids::idLinePattern, "line.pattern");
    AddCommandTool(Ids::idLineEnds, "line.ends");
    for (int id = Ids::idTextColour; id <= Ids::idLineEnds; ++id) {
        SetToolDropDown(id, true);
    }
    Realize();
}

void XStyleToolBar::CreateFaceBox()
{
    const wxArrayString faces = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, false);
    faceBox = new wxComboBox(this, Ids::idFontFace, wxString(), wxDefaultPosition, wxSize(faceBoxWidth, -1), faces,
                             wxCB_READONLY | wxCB_SORT, wxDefaultValidator, "comboBox");
    AddControl(faceBox);
}

void XStyleToolBar::CreateSizeBox()
{
    sizeBox = new wxComboBox(this, Ids::idFontSize, wxString(), wxDefaultPosition, wxSize(sizeBoxWidth, -1), 0,
                             nullptr, wxCB_DROPDOWN, wxDefaultValidator, "comboBox");
    for (const SizeEntry& entry : sizeEntries) {
        sizeBox->Append(wxString::FromUTF8(entry.text), reinterpret_cast<void*>(static_cast<intptr_t>(entry.points)));
    }
    FitComboBox(sizeBox, sizeBoxWidth);
    AddControl(sizeBox);
}

int XStyleToolBar::SizeOfEntry(int index) const
{
    if (index < 0 || index >= int(sizeBox->GetCount())) {
        return 0;
    }
    return int(reinterpret_cast<intptr_t>(sizeBox->GetClientData(index)));
}

void XStyleToolBar::ShowFont(const wxFont& font)
{
    if (!font.IsOk()) {
        return;
    }
    const int found = faceBox->FindString(font.GetFaceName());
    if (found != wxNOT_FOUND) {
        faceBox->SetSelection(found);
    }
    const int points = font.GetPointSize();
    for (int i = 0; i < int(sizeBox->GetCount()); ++i) {
        if (SizeOfEntry(i) == points) {
            sizeBox->SetSelection(i);
            break;
        }
    }
}
