/*
 * Builds the whole menu bar once, in the constructor, from a static table that gives each menu's
 * title key and its command ids in order. Each id is looked up in the action table, and the action
 * found there supplies the item's kind and the stem of its text keys. The check marks come last,
 * because the bar can only find an item by id once the item's menu has been appended.
 */
#include "app/XMainMenuBar.h"

#include "app/XActionTable.h"
#include "app/XCommandIds.h"
#include "app/XToolImages.h"
#include "editing/XEditContext.h"
#include "text/XTextTable.h"

#include <string>
#include <vector>

namespace
{
using Ids = XCommandIds;
constexpr int separator = XActionTable::separator;

struct MenuLayout
{
    // The key is stored, not the text: the table is filled before main() runs, while the lookup
    // waits until a bar is built.
    const char* titleKey;    // a string literal
    std::vector<int> items;  // command ids and separators in order
};

// The menus in order, one group of items a line.
const MenuLayout menus[] = {
    {"menu.file.title",
     {
         Ids::idNew, Ids::idOpen, Ids::idClose, separator,
         Ids::idSave, Ids::idSaveAs, Ids::idSaveAll, Ids::idExport, separator,
         Ids::idPageSetup, Ids::idPrintPreview, Ids::idPrint, separator,
         Ids::idExit,
     }},
    {"menu.edit.title",
     {
         Ids::idUndo, Ids::idRedo, separator,
         Ids::idCut, Ids::idCopy, Ids::idPaste, Ids::idDelete, separator,
         Ids::idSelectAll,
     }},
    {"menu.draw.title",
     {
         Ids::idSnap, separator,
         Ids::idRenderPlain, Ids::idRenderCairo, separator,
         Ids::idGroup, Ids::idUngroup, separator,
         Ids::idBringToTop, Ids::idSendToBottom, Ids::idBringForward, Ids::idSendBackward,
     }},
    {"menu.view.title",
     {
         Ids::idZoomIn, Ids::idZoomOut, Ids::idZoomActual,
     }},
    {"menu.help.title",
     {
         Ids::idAbout,
     }},
};

// Joins stem and suffix into one key, so stem "a.b" with ".title" looks up "a.b.title". The joined
// string is a temporary that lives until the call returns.
wxString Text(const char* stem, const char* suffix)
{
    return XTextTable::GuiWx((std::string(stem) + suffix).c_str());
}
} // namespace

XMainMenuBar::XMainMenuBar()
{
    for (const MenuLayout& layout : menus) {
        wxMenu* menu = new wxMenu;
        for (int id : layout.items) {
            if (id == separator) {
                menu->AppendSeparator();
                continue;
            }
            const XAction* action = XActionTable::Find(id);
            // An id without an action trips a debug assertion and is skipped; the rest of the menu
            // is still built.
            wxCHECK2_MSG(action != nullptr, continue, "a menu layout names a command without an action");
            AppendAction(menu, *action);
        }
        Append(menu, XTextTable::GuiWx(layout.titleKey));
    }

    const XEditContext& context = XEditContext::Get();
    Check(Ids::idSnap, context.IsSnapToGrid());
    // A radio group ticks its first item when it is made; the edit context decides. Every mode but Cairo
    // paints with the plain renderer.
    const bool isCairo = context.GetRenderMode() == XEditContext::RenderCairo;
    // Ticking one radio item clears the other, since the two stand side by side in the layout and
    // form one group. A separator between them would split it.
    Check(isCairo ? Ids::idRenderCairo : Ids::idRenderPlain, true);
}

void XMainMenuBar::AppendAction(wxMenu* menu, const XAction& action)
{
    wxCHECK_RET(action.kind != XAction::Kind::dropDown && action.kind != XAction::Kind::comboBox,
                "drop-down tools and combo boxes have no menu item");
    const wxItemKind kind = action.ItemKind();
    wxMenuItem* item =
        new wxMenuItem(menu, action.id, Text(action.stem, ".title"), Text(action.stem, ".status"), kind);
    // Check and radio items get no image. It is set before the item joins the menu, the order the
    // toolkit asks for on some platforms.
    if (kind == wxITEM_NORMAL) {
        const wxBitmap image = XToolImages::Get(action.id);
        if (image.IsOk()) {
            item->SetBitmap(image);
        }
    }
    menu->Append(item);
}
