// The menu bar's structure: every menu and item in order with its label, accelerator, help text, kind, image and
// starting check mark.
#include "app/XCommandIds.h"
#include "app/XMainMenuBar.h"
#include "editing/XEditContext.h"
#include "text/XTextTable.h"

#include <gtest/gtest.h>
#include <wx/accel.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Ids = XCommandIds;

// Marks a separator row in the tables below. It is compared only with the expected id, never with
// the id the menu reports.
constexpr int separator = -1;

// What one menu item must look like. The rows are positional, so a new field has to go into every
// row and into sep.
struct ExpectedItem
{
    int id;  // separator for a separator
    // The text key without its ending; Text() adds ".title" or ".status". It is null for a
    // separator, so such a row must be skipped before Text() is called.
    const char* stem;
    wxItemKind kind;
    int accelFlags;  // of the accelerator; 0 with key 0 for none
    int accelKey;
    bool hasImage;
};

struct ExpectedMenu
{
    // A complete key, looked up as it stands, unlike the stems of the items.
    const char* titleKey;
    std::vector<ExpectedItem> items;
};

const ExpectedItem sep = {separator, nullptr, wxITEM_SEPARATOR, 0, 0, false};

// The whole menu bar as a table, in display order; adding, moving or removing a menu item means
// changing the matching row. The two commands with shift and a bracket expect the shifted
// characters '}' and '{' together with the shift flag, while their one-step partners expect ']'
// and '['.
const std::vector<ExpectedMenu>& Expected()
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid.
    static const std::vector<ExpectedMenu> menus = {
        {"menu.file.title",
         {
             {Ids::idNew, "menu.new", wxITEM_NORMAL, wxACCEL_CTRL, 'N', true},
             {Ids::idOpen, "menu.open", wxITEM_NORMAL, wxACCEL_CTRL, 'O', true},
             {Ids::idClose, "menu.close", wxITEM_NORMAL, wxACCEL_CTRL, 'W', false},
             sep,
             {Ids::idSave, "menu.save", wxITEM_NORMAL, wxACCEL_CTRL, 'S', true},
             {Ids::idSaveAs, "menu.saveas", wxITEM_NORMAL, 0, 0, false},
             {Ids::idSaveAll, "menu.saveall", wxITEM_NORMAL, wxACCEL_CTRL | wxACCEL_SHIFT, 'S', true},
             {Ids::idExport, "menu.export", wxITEM_NORMAL, 0, 0, false},
             sep,
             {Ids::idPageSetup, "menu.printsetup", wxITEM_NORMAL, 0, 0, false},
             {Ids::idPrintPreview, "menu.printpreview", wxITEM_NORMAL, 0, 0, true},
             {Ids::idPrint, "menu.print", wxITEM_NORMAL, wxACCEL_CTRL, 'P', true},
             sep,
             {Ids::idExit, "menu.exit", wxITEM_NORMAL, 0, 0, false},
         }},
        {"menu.edit.title",
         {
             {Ids::idUndo, "menu.undo", wxITEM_NORMAL, wxACCEL_CTRL, 'Z', true},
             {Ids::idRedo, "menu.redo", wxITEM_NORMAL, wxACCEL_CTRL, 'Y', true},
             sep,
             {Ids::idCut, "menu.cut", wxITEM_NORMAL, wxACCEL_CTRL, 'X', true},
             {Ids::idCopy, "menu.copy", wxITEM_NORMAL, wxACCEL_CTRL, 'C', true},
             {Ids::idPaste, "menu.paste", wxITEM_NORMAL, wxACCEL_CTRL, 'V', true},
             {Ids::idDelete, "menu.delete", wxITEM_NORMAL, wxACCEL_NORMAL, WXK_DELETE, true},
             sep,
             {Ids::idSelectAll, "menu.selectall", wxITEM_NORMAL, wxACCEL_CTRL, 'A', false},
         }},
        {"menu.draw.title",
         {
             {Ids::idSnap, "menu.snap", wxITEM_CHECK, 0, 0, false},
             sep,
             {Ids::idRenderPlain, "menu.gdinormal", wxITEM_RADIO, 0, 0, false},
             {Ids::idRenderCairo, "menu.gdicairo", wxITEM_RADIO, 0, 0, false},
             sep,
             {Ids::idGroup, "menu.group", wxITEM_NORMAL, wxACCEL_CTRL | wxACCEL_SHIFT, 'G', true},
             {Ids::idUngroup, "menu.ungroup", wxITEM_NORMAL, wxACCEL_CTRL | wxACCEL_SHIFT, 'U', true},
             sep,
             {Ids::idBringToTop, "menu.bringtop", wxITEM_NORMAL, wxACCEL_CTRL | wxACCEL_SHIFT, '}', true},
             {Ids::idSendToBottom, "menu.bringbottom", wxITEM_NORMAL, wxACCEL_CTRL | wxACCEL_SHIFT, '{', true},
             {Ids::idBringForward, "menu.bringfront", wxITEM_NORMAL, wxACCEL_CTRL, ']', true},
             {Ids::idSendBackward, "menu.bringback", wxITEM_NORMAL, wxACCEL_CTRL, '[', true},
         }},
        {"menu.view.title",
         {
             {Ids::idZoomIn, "menu.zoomin", wxITEM_NORMAL, wxACCEL_CTRL, '+', false},
             {Ids::idZoomOut, "menu.zoomout", wxITEM_NORMAL, wxACCEL_CTRL, '-', false},
             {Ids::idZoomActual, "menu.zoomactual", wxITEM_NORMAL, wxACCEL_CTRL, '0', false},
         }},
        {"menu.help.title",
         {
             {Ids::idAbout, "menu.about", wxITEM_NORMAL, 0, 0, false},
         }},
    };
    return menus;
}

// Joins stem and ending to a key, so "menu.new" and ".title" look up "menu.new.title".
wxString Text(const char* stem, const char* suffix)
{
    return XTextTable::GuiWx((std::string(stem) + suffix).c_str());
}

TEST(MainMenuBar, HasTheFiveMenusWithEveryItemInOrderLabelledFromTheTextTable)
{
    // The bar is never attached to a frame, so the test owns it and has to free it.
    auto bar = std::make_unique<XMainMenuBar>();
    const std::vector<ExpectedMenu>& menus = Expected();
    // A wrong count ends the test here, because the loop uses one index for both the table and the
    // bar.
    ASSERT_EQ(menus.size(), bar->GetMenuCount());
    for (size_t m = 0; m < menus.size(); ++m) {
        EXPECT_EQ(XTextTable::GuiWx(menus[m].titleKey), bar->GetMenuLabel(m)) << menus[m].titleKey;
        const wxMenuItemList& items = bar->GetMenu(m)->GetMenuItems();
        // This has to be an assertion that stops: the loop runs over the real items and indexes
        // the table with i, so extra items would read past its end.
        ASSERT_EQ(menus[m].items.size(), items.size()) << menus[m].titleKey;
        size_t i = 0;
        for (const wxMenuItem* item : items) {
            // The index moves on here, before the separator check can skip the rest. The message
            // below therefore counts from one: the first separator of the file menu, at index 3,
            // is reported as item 4.
            const ExpectedItem& want = menus[m].items[i++];
            if (want.id == separator) {
                EXPECT_TRUE(item->IsSeparator()) << menus[m].titleKey << " item " << i;
                continue;
            }
            SCOPED_TRACE(want.stem);
            EXPECT_EQ(want.id, item->GetId());
            EXPECT_EQ(want.kind, item->GetKind());
            const wxString title = Text(want.stem, ".title");
            // Compares the plain label, with the mnemonic mark and the accelerator part removed on
            // both sides.
            EXPECT_EQ(wxMenuItem::GetLabelText(title), item->GetItemLabelText());
            // Compares the label with its mnemonic mark still in place, but only up to the tab.
            // The accelerator text after the tab is left to the check of the parsed accelerator
            // below.
            EXPECT_EQ(title.BeforeFirst('\t'), item->GetItemLabel().BeforeFirst('\t'));
            EXPECT_EQ(Text(want.stem, ".status"), item->GetHelp());
            // GetAccel returns a new entry that the caller must delete, or null when the item has
            // no accelerator.
            std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
            if (want.accelKey == 0) {
                EXPECT_EQ(nullptr, accel);
            } else {
                ASSERT_NE(nullptr, accel);
                EXPECT_EQ(want.accelFlags, accel->GetFlags());
                EXPECT_EQ(want.accelKey, accel->GetKeyCode());
            }
            // Checked in both directions, so an image on an item that should have none fails too.
            EXPECT_EQ(want.hasImage, item->GetBitmap().IsOk());
            if (want.hasImage) {
                EXPECT_EQ(wxSize(16, 16), item->GetBitmap().GetSize());
            }
        }
    }
}

TEST(MainMenuBar, DrawMenuStartsFromTheEditContext)
{
    // The context is one object shared by all tests in the process, so its two settings are
    // remembered here and put back at the end.
    XEditContext& context = XEditContext::Get();
    const bool snap = context.IsSnapToGrid();
    const uint8_t mode = context.GetRenderMode();

    for (bool on : {true, false}) {
        context.SetSnapToGrid(on);
        // A new bar is made for each setting, since the check mark is taken from the context when
        // the bar is built.
        XMainMenuBar bar;
        EXPECT_EQ(on, bar.IsChecked(Ids::idSnap));
    }
    struct RenderCase
    {
        uint8_t mode;
        bool plain;
        bool cairo;
    };
    // Mode 7 is neither of the two named modes and must tick the plain item, so that one of the
    // radio items is still ticked.
    for (const RenderCase& c : {RenderCase{XEditContext::RenderCairo, false, true},
                                RenderCase{XEditContext::RenderPlain, true, false}, RenderCase{7, true, false}}) {
        context.SetRenderMode(c.mode);
        XMainMenuBar bar;
        // The mode is a uint8_t, which a stream would print as a character; the cast makes it a
        // number.
        EXPECT_EQ(c.plain, bar.IsChecked(Ids::idRenderPlain)) << int(c.mode);
        EXPECT_EQ(c.cairo, bar.IsChecked(Ids::idRenderCairo)) << int(c.mode);
    }
    // Only EXPECT checks stand above, so a failed one does not skip the restore. Without it, the
    // next test could see mode 7 instead of the starting renderer.
    context.SetSnapToGrid(snap);
    context.SetRenderMode(mode);
}

TEST(MainMenuBar, TheEditContextStartsWithTheCairoRenderer)
{
    // Reads the starting value from the shared context, so it holds only while every test that ran
    // earlier in the process has put the mode back.
    EXPECT_EQ(XEditContext::RenderCairo, XEditContext::Get().GetRenderMode());
    XMainMenuBar bar;
    EXPECT_TRUE(bar.IsChecked(Ids::idRenderCairo));
    EXPECT_FALSE(bar.IsChecked(Ids::idRenderPlain));
}
} // namespace
