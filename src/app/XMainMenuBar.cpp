#include "app/XMainMenuBar.h"

#include "app/XCommandIds.h"
#include "app/XToolImages.h"
#include "editing/XEditContext.h"
#include "text/XTextTable.h"

#include <string>

namespace
{
using Ids = XCommandIds;

wxString Text(const char* stem, const char* suffix)
{
    return XTextTable::GuiWx((std::string(stem) + suffix).c_str());
}
} // namespace

XMainMenuBar::XMainMenuBar()
{
    Append(CreateFileMenu(), XTextTable::GuiWx("menu.file.title"));
    Append(CreateEditMenu(), XTextTable::GuiWx("menu.edit.title"));
    Append(CreateDrawMenu(), XTextTable::GuiWx("menu.draw.title"));
    Append(CreateHelpMenu(), XTextTable::GuiWx("menu.help.title"));
}

wxMenuItem* XMainMenuBar::AppendCommand(wxMenu* menu, int id, const char* stem, wxItemKind kind)
{
    wxMenuItem* item = new wxMenuItem(menu, id, Text(stem, ".title"), Text(stem, ".status"), kind);
    if (kind == wxITEM_NORMAL) {
        const wxBitmap image = XToolImages::Get(id);
        if (image.IsOk()) {
            item->SetBitmap(image);
        }
    }
    return menu->Append(item);
}

wxMenu* XMainMenuBar::CreateFileMenu()
{
    wxMenu* menu = new wxMenu;
    AppendCommand(menu, Ids::idNew, "menu.new");
    AppendCommand(menu, Ids::idOpen, "menu.open");
    menu->AppendSeparator();
    AppendCommand(menu, Ids::idSave, "menu.save");
    AppendCommand(menu, Ids::idSaveAs, "menu.saveas");
    AppendCommand(menu, Ids::idSaveAll, "menu.saveall");
    menu->AppendSeparator();
    AppendCommand(menu, Ids::idPageSetup, "menu.printsetup");
    AppendCommand(menu, Ids::idPrintPreview, "menu.printpreview");
    AppendCommand(menu, Ids::idPrint, "menu.print");
    menu->AppendSeparator();
    AppendCommand(menu, Ids::idExit, "menu.exit");
    return menu;
}

wxMenu* XMainMenuBar::CreateEditMenu()
{
    wxMenu* menu = new wxMenu;
    AppendCommand(menu, Ids::idUndo, "menu.undo");
    AppendCommand(menu, Ids::idRedo, "menu.redo");
    menu->AppendSeparator();
    AppendCommand(menu, Ids::idCut, "menu.cut");
    AppendCommand(menu, Ids::idCopy, "menu.copy");
    AppendCommand(menu, Ids::idPaste, "menu.paste");
    AppendCommand(menu, Ids::idDelete, "menu.delete");
    menu->AppendSeparator();
    AppendCommand(menu, Ids::idSelectAll, "menu.selectall");
    return menu;
}

wxMenu* XMainMenuBar::CreateDrawMenu()
{
    const XEditContext& context = XEditContext::Get();
    wxMenu* menu = new wxMenu;
    AppendCommand(menu, Ids::idSnap, "menu.snap", wxITEM_CHECK)->Check(context.IsSnapToGrid());
    menu->AppendSeparator();
    wxMenuItem* plain = AppendCommand(menu, Ids::idRenderPlain, "menu.gdinormal", wxITEM_RADIO);
    wxMenuItem* cairo = AppendCommand(menu, Ids::idRenderCairo, "menu.gdicairo", wxITEM_RADIO);
    // A radio group ticks its first item when it is made; the edit context decides. Every mode but Cairo
    // paints with the plain renderer.
    const bool isCairo = context.GetRenderMode() == XEditContext::RenderCairo;
    (isCairo ? cairo : plain)->Check(true);
    menu->AppendSeparator();
    AppendCommand(menu, Ids::idGroup, "menu.group");
    AppendCommand(menu, Ids::idUngroup, "menu.ungroup");
    menu->AppendSeparator();
    AppendCommand(menu, Ids::idBringToTop, "menu.bringtop");
    AppendCommand(menu, Ids::idSendToBottom, "menu.bringbottom");
    AppendCommand(menu, Ids::idBringForward, "menu.bringfront");
    AppendCommand(menu, Ids::idSendBackward, "menu.bringback");
    return menu;
}

wxMenu* XMainMenuBar::CreateHelpMenu()
{
    wxMenu* menu = new wxMenu;
    AppendCommand(menu, Ids::idAbout, "menu.about");
    return menu;
}
