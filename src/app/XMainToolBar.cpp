#include "app/XMainToolBar.h"

#include "app/XCommandIds.h"
#include "app/XToolImages.h"
#include "text/XTextTable.h"

#include <wx/combobox.h>

#include <algorithm>
#include <string>

namespace
{
using Ids = XCommandIds;

wxString Text(const char* stem, const char* suffix)
{
    return XTextTable::GuiWx((std::string(stem) + suffix).c_str());
}
} // namespace

XMainToolBar::XMainToolBar(wxWindow* parent)
    : wxAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, barStyle)
{
    SetName("toolbar");
    SetToolBitmapSize(wxSize(XToolImages::size, XToolImages::size));

    AddCommandTool(this, Ids::idNew, "menu.new");
    AddCommandTool(this, Ids::idOpen, "menu.open");
    AddCommandTool(this, Ids::idSave, "menu.save");
    AddCommandTool(this, Ids::idSaveAll, "menu.saveall");
    AddSeparator();
    AddCommandTool(this, Ids::idPrint, "menu.print");
    AddCommandTool(this, Ids::idPrintPreview, "menu.printpreview");
    AddSeparator();
    AddCommandTool(this, Ids::idCut, "menu.cut", wxITEM_NORMAL, "menu.redo.cut");
    AddCommandTool(this, Ids::idCopy, "menu.copy");
    AddCommandTool(this, Ids::idPaste, "menu.paste");
    AddCommandTool(this, Ids::idDelete, "menu.delete");
    AddSeparator();
    AddCommandTool(this, Ids::idUndo, "menu.undo");
    AddCommandTool(this, Ids::idRedo, "menu.redo");
    AddSeparator();
    AddCommandTool(this, Ids::idLock, "lock.add", wxITEM_CHECK);
    AddCommandTool(this, Ids::idShadow, "shadow.show", wxITEM_CHECK);
    AddSeparator();
    AddCommandTool(this, Ids::idToolPointer, "tool.pointer", wxITEM_RADIO);
    AddCommandTool(this, Ids::idToolConnector, "tool.connector", wxITEM_RADIO);
    AddCommandTool(this, Ids::idToolText, "tool.text", wxITEM_RADIO);
    AddCommandTool(this, Ids::idToolRect, "tool.rect", wxITEM_RADIO);
    AddCommandTool(this, Ids::idToolEllipse, "tool.ellipse", wxITEM_RADIO);
    AddCommandTool(this, Ids::idToolLine, "tool.line", wxITEM_RADIO);
    AddCommandTool(this, Ids::idToolRotate, "menu.rotate", wxITEM_RADIO);
    ToggleTool(Ids::idToolPointer, true);
    AddSeparator();

    const wxString zooms[] = {"400%", "200%", "150%", "100%", "75%", "50%", "Last", "Width", "Page"};
    zoomBox = new wxComboBox(this, Ids::idZoom, "100%", wxDefaultPosition, wxSize(zoomBoxWidth, -1),
                             WXSIZEOF(zooms), zooms, wxCB_DROPDOWN, wxDefaultValidator, "comboBox");
    FitComboBox(zoomBox, zoomBoxWidth);
    AddControl(zoomBox);
    AddSeparator();
    AddCommandTool(this, Ids::idHelpContents, "help.contents");
    Realize();
}

void XMainToolBar::FitComboBox(wxComboBox* box, int width)
{
    int longest = 0;
    for (unsigned i = 0; i < box->GetCount(); ++i) {
        longest = std::max(longest, box->GetTextExtent(box->GetString(i)).x);
    }
    const wxSize fitted = box->GetSizeFromTextSize(longest);
    box->SetMinSize(wxSize(std::max(width, fitted.x), -1));
    box->SetSize(box->GetMinSize().x, -1);
}

void XMainToolBar::AddCommandTool(wxAuiToolBar* bar, int id, const char* stem, wxItemKind kind, const char* tipKey)
{
    const wxString tip = tipKey != nullptr ? XTextTable::GuiWx(tipKey) : Text(stem, ".tips");
    bar->AddTool(id, Text(stem, ".name"), XToolImages::Get(id), XToolImages::GetDisabled(id), kind, tip,
                 Text(stem, ".status"), nullptr);
}
