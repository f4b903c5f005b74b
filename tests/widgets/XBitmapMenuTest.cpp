// The bitmap popup menu: its size from its items, which item a point hits, and that choosing sends the item's
// id, also for the item already shown, while a choice outside every item sends nothing.
#include "widgets/XBitmapMenu.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <vector>

namespace
{
class BitmapMenu : public ::testing::Test
{
protected:
    // The handler stores only ids, in the order they arrive, so a test sees both which items
    // reported and how often.
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "menu");
        menu = new XBitmapMenu(frame);
        menu->Bind(XEVT_BITMAP_MENU_ITEM, [this](wxCommandEvent& event) { sent.push_back(event.GetId()); });
    }
    // wxWidgets top-level windows go through Destroy rather than delete; the menu was created on
    // the frame and is not deleted here.
    void TearDown() override { frame->Destroy(); }

    wxFrame* frame = nullptr;
    XBitmapMenu* menu = nullptr;
    std::vector<int> sent;
};

// A picture of 100 by 10 is too small to matter: the menu stays 138 wide and each row 20 high, so
// three rows and 8 pixels of border give 68.
TEST_F(BitmapMenu, SmallPicturesKeepTheSmallestSize)
{
    for (int id : {7, 8, 9}) {
        menu->AddBitmapItem(id, wxBitmap(100, 10), "tip");
    }
    EXPECT_EQ(wxSize(138, 3 * 20 + 8), menu->GetMenuSize());
}

// The widest and the tallest picture set the size separately. The width is 120 + 32 = 152, above
// the 138 minimum; the row height is 30 + 4 = 34 for both rows, although the first picture is only
// 10 high.
TEST_F(BitmapMenu, AWidePictureWidensAndATallOneHeightensEveryRow)
{
    menu->AddBitmapItem(1, wxBitmap(120, 10), "wide");
    menu->AddBitmapItem(2, wxBitmap(20, 30), "tall");
    EXPECT_EQ(wxSize(152, 2 * 34 + 8), menu->GetMenuSize());
    EXPECT_EQ(34, menu->GetItemHeight());
}

struct HitCase
{
    int x;
    int y;
    int index;
};

class BitmapMenuHit : public BitmapMenu, public ::testing::WithParamInterface<HitCase>
{
};

TEST_P(BitmapMenuHit, PointFindsItsItem)
{
    for (int id : {52, 53, 54}) {
        menu->AddBitmapItem(id, wxBitmap(100, 10), "tip");
    }
    const HitCase& c = GetParam();
    EXPECT_EQ(c.index, menu->HitTest(c.x, c.y)) << "at " << c.x << ", " << c.y;
}

// Rows start below a border of 4 pixels and are 20 high, with the lower edge counted to the row
// above: y = 24 is still item 0 and y = 25 is item 1. The right edge, 138, still hits, and y = 65
// is past the third row.
INSTANTIATE_TEST_SUITE_P(Edges, BitmapMenuHit,
                         ::testing::Values(HitCase{10, 3, -1}, HitCase{0, 4, 0}, HitCase{138, 4, 0},
                                           HitCase{139, 10, -1}, HitCase{10, 24, 0}, HitCase{10, 25, 1},
                                           HitCase{10, 44, 1}, HitCase{10, 45, 2}, HitCase{10, 64, 2},
                                           HitCase{10, 65, -1}, HitCase{-1, 10, -1}));

TEST_F(BitmapMenu, ChoosingSendsTheIdEvenForTheShownItem)
{
    menu->AddTextItem(60, "none", "none");
    menu->AddBitmapItem(61, wxBitmap(100, 10), "solid");
    // SetSelection only shows an item; the list of sent ids below has no entry for it.
    menu->SetSelection(1);
    menu->Choose(1);
    menu->Choose(0);
    EXPECT_EQ((std::vector<int>{61, 60}), sent);
    EXPECT_EQ(0, menu->GetSelection());
}

TEST_F(BitmapMenu, ChoosingNoItemSendsNothing)
{
    menu->AddTextItem(60, "none", "none");
    menu->SetSelection(0);
    menu->Choose(-1);
    // With one item, index 1 is the first one past the end.
    menu->Choose(1);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(0, menu->GetSelection());
}
} // namespace
