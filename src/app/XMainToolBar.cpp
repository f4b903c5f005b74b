#include "app/XMainToolBar.h"

#include "app/XCommandIds.h"

#include <wx/combobox.h>

namespace
{
using Ids = XCommandIds;
} // namespace

XMainToolBar::XMainToolBar(wxWindow* parent)
    : XCommandToolBar(parent)
{
    AddCommandTool(Ids::idNew, "menu.new");
    AddCommandTool(Ids::idOpen, "menu.open");
    AddCommandTool(Ids::idSave, "menu.save");
    AddCommandTool(Ids::idSaveAll, "menu.saveall");
    AddSeparator();
    AddCommandTool(Ids::idPrint, "menu.print");
    AddCommandTool(Ids::idPrintPreview, "menu.printpreview");
    AddSeparator();
    AddCommandTool(Ids::idCut, "menu.cut", wxITEM_NORMAL, "menu.redo.cut");
    AddCommandTool(Ids::idCopy, "menu.copy");
    AddCommandTool(Ids::idPaste, "menu.paste");
    AddCommandTool(Ids::idDelete, "menu.delete");
    AddSeparator();
    AddCommandTool(Ids::idUndo, "menu.undo");
    AddCommandTool(Ids::idRedo, "menu.redo");
    AddSeparator();
    AddCommandTool(Ids::idLock, "lock.add", wxITEM_CHECK);
    AddCommandTool(Ids::idShadow, "shadow.show", wxITEM_CHECK);
    AddSeparator();
    AddCommandTool(Ids::idToolPointer, "tool.pointer", wxITEM_RADIO);
    AddCommandTool(Ids::idToolConnector, "tool.connector", wxITEM_RADIO);
    AddCommandTool(Ids::idToolText, "tool.text", wxITEM_RADIO);
    AddCommandTool(Ids::idToolRect, "tool.rect", wxITEM_RADIO);
    AddCommandTool(Ids::idToolEllipse, "tool.ellipse", wxITEM_RADIO);
    AddCommandTool(Ids::idToolLine, "tool.line", wxITEM_RADIO);
    AddCommandTool(Ids::idToolRotate, "menu.rotate", wxITEM_RADIO);
    ToggleTool(Ids::idToolPointer, true);
    AddSeparator();

    const wxString zooms[] = {"400%", "200%", "150%", "100%", "75%", "50%", "Last", "Width", "Page"};
    zoomBox = new wxComboBox(this, Ids::idZoom, "100%", wxDefaultPosition, wxSize(zoomBoxWidth, -1),
                             WXSIZEOF(zooms), zooms, wxCB_DROPDOWN, wxDefaultValidator, "comboBox");
    FitComboBox(zoomBox, zoomBoxWidth);
    AddControl(zoomBox);
    AddSeparator();
    AddCommandTool(Ids::idHelpContents, "help.contents");
    Realize();
}
