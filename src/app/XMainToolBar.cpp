/*
 * Fills the main toolbar from an ordered list of command ids and supplies its zoom box. The
 * filling starts in this class's constructor because a virtual call made from the base constructor
 * could not reach the CreateBox override here.
 */
#include "app/XMainToolBar.h"

#include "app/XActionTable.h"
#include "app/XCommandIds.h"

#include <wx/combobox.h>

namespace
{
using Ids = XCommandIds;
constexpr int separator = XActionTable::separator;

// The tools in order, one group a line.
const std::vector<int> layout = {
    Ids::idNew, Ids::idOpen, Ids::idSave, Ids::idSaveAll, separator,
    Ids::idPrint, Ids::idPrintPreview, separator,
    Ids::idCut, Ids::idCopy, Ids::idPaste, Ids::idDelete, separator,
    Ids::idUndo, Ids::idRedo, separator,
    Ids::idLock, Ids::idShadow, separator,
    Ids::idToolPointer, Ids::idToolConnector, Ids::idToolText, Ids::idToolRect, Ids::idToolEllipse, Ids::idToolLine,
    Ids::idToolRotate, separator,
    Ids::idZoom, separator,
    Ids::idHelpContents,
};
} // namespace

XMainToolBar::XMainToolBar(wxWindow* parent)
    : XCommandToolBar(parent)
{
    AddActions(layout);
    ToggleTool(Ids::idToolPointer, true);
    // Comes after the last tool is added: the toolkit lays out the tools here.
    Realize();
}

wxControl* XMainToolBar::CreateBox(int id)
{
    const wxString zooms[] = {"400%", "200%", "150%", "100%", "75%", "50%", "Last", "Width", "Page"};
    // The last three entries are words, so whoever reads the box cannot assume a percentage.
    // wxTE_PROCESS_ENTER makes Enter in the box send an event of its own.
    zoomBox = new wxComboBox(this, id, "100%", wxDefaultPosition, wxSize(zoomBoxWidth, -1), WXSIZEOF(zooms), zooms,
                             wxCB_DROPDOWN | wxTE_PROCESS_ENTER, wxDefaultValidator, "comboBox");
    FitComboBox(zoomBox, zoomBoxWidth);
    return zoomBox;
}
