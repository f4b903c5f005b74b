// The colour picker: which item a point hits at the edges of cells and rows, which grid entry a colour is, and
// that every way of choosing sends the choice, also when it is the one already shown.
#include "widgets/XColourPicker.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <vector>

namespace
{
// The item is a grid index from 0, or one of the picker's constants for the top row, the bottom
// row and no hit.
struct HitCase
{
    int x;
    int y;
    int item;
};

class ColourPickerHit : public ::testing::TestWithParam<HitCase>
{
};

TEST_P(ColourPickerHit, PointFindsItsItem)
{
    const HitCase& c = GetParam();
    EXPECT_EQ(c.item, XColourPicker::HitTest(c.x, c.y)) << "at " << c.x << ", " << c.y;
}

constexpr int top = XColourPicker::itemTop;
constexpr int custom = XColourPicker::itemCustom;
constexpr int none = XColourPicker::itemNone;

// The cells are 18 pixels square, eight to a row, starting at (3, 28). For (146, 99) the column is
// 143 / 18 = 7 and the row 71 / 18 = 3, so the item is 3 * 8 + 7 = 31; one pixel lower the row is
// 72 / 18 = 4 and the item 39.
INSTANTIATE_TEST_SUITE_P(Edges, ColourPickerHit,
                         ::testing::Values(
                             // The border around everything and the gaps between the rows hit nothing.
                             HitCase{2, 10, none}, HitCase{10, 2, none}, HitCase{147, 10, none},
                             HitCase{10, 25, none}, HitCase{10, 27, none}, HitCase{10, 118, none},
                             HitCase{10, 120, none}, HitCase{10, 143, none}, HitCase{148, 50, none},
                             // The top row from corner to corner.
                             HitCase{3, 3, top}, HitCase{146, 24, top},
                             // A cell's last pixel and the next cell's first, across and down.
                             HitCase{3, 28, 0}, HitCase{20, 45, 0}, HitCase{21, 28, 1}, HitCase{20, 46, 8},
                             HitCase{146, 28, 7}, HitCase{129, 28, 7}, HitCase{128, 28, 6},
                             HitCase{3, 117, 32}, HitCase{146, 117, 39}, HitCase{146, 99, 31},
                             HitCase{146, 100, 39},
                             // The bottom row from corner to corner.
                             HitCase{3, 121, custom}, HitCase{146, 142, custom}));

struct IndexCase
{
    wxColour colour;
    int index;
};

class ColourPickerIndex : public ::testing::TestWithParam<IndexCase>
{
};

TEST_P(ColourPickerIndex, ColourFindsItsGridEntry)
{
    const IndexCase& c = GetParam();
    EXPECT_EQ(c.index, XColourPicker::IndexOf(c.colour));
    // A grid entry must also lead back to the same colour; a custom colour has no entry to look
    // up.
    if (c.index >= 0) {
        EXPECT_EQ(c.colour, XColourPicker::GridColour(c.index));
    }
}

// The match is exact: (254, 255, 255) differs from white, entry 39, by one step in one channel and
// already counts as custom.
INSTANTIATE_TEST_SUITE_P(Grid, ColourPickerIndex,
                         ::testing::Values(IndexCase{wxColour(0, 0, 0), 0}, IndexCase{wxColour(51, 51, 51), 7},
                                           IndexCase{wxColour(128, 0, 0), 8},
                                           IndexCase{wxColour(255, 153, 153), 17},
                                           IndexCase{wxColour(255, 255, 255), 39},
                                           IndexCase{wxColour(1, 2, 3), custom},
                                           IndexCase{wxColour(254, 255, 255), custom}));

TEST(ColourPicker, EveryGridColourHasItsOwnName)
{
    for (int index = 0; index < XColourPicker::colourCount; ++index) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(XColourPicker::GridColourName(index).IsEmpty());
        // Comparing with the earlier entries covers each pair once. Two equal colours would leave
        // IndexOf unable to tell their cells apart.
        for (int other = 0; other < index; ++other) {
            EXPECT_NE(XColourPicker::GridColour(index), XColourPicker::GridColour(other));
        }
    }
}

class ColourPickerChoice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "picker");
        picker = new XColourPicker(frame);
        // The picker is read while the event is being handled, so these tests also require that
        // the new colour and selection are in place before the event goes out.
        picker->Bind(XEVT_COLOUR_PICKED, [this](wxCommandEvent& event) {
            sent.push_back(picker->GetColour());
            sentSelections.push_back(picker->GetSelection());
        });
    }
    void TearDown() override { frame->Destroy(); }

    // Lets the picker's deferred question run.
    static void RunPending() { wxTheApp->ProcessPendingEvents(); }

    wxFrame* frame = nullptr;
    XColourPicker* picker = nullptr;
    // Filled together, one entry in each list per event, so equal positions belong to the same
    // choice.
    std::vector<wxColour> sent;
    std::vector<int> sentSelections;
};

TEST_F(ColourPickerChoice, ChoosingTheShownCellSendsItAgain)
{
    // SetColour moves the selection to the matching cell without sending; the two events counted
    // below come from the two calls of Choose alone.
    picker->SetColour(wxColour(255, 0, 0));
    ASSERT_EQ(16, picker->GetSelection());
    picker->Choose(16);
    picker->Choose(13);
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(wxColour(255, 0, 0), sent[0]);
    EXPECT_EQ(wxColour(0, 0, 255), sent[1]);
    EXPECT_EQ(13, picker->GetSelection());
}

// No colour is reported as black, which is also grid entry 0. Only the selection, itemTop, tells a
// receiver which of the two was meant.
TEST_F(ColourPickerChoice, TopRowMeansNoColourEvenWhenShown)
{
    picker->SetNoColour();
    picker->Choose(XColourPicker::itemTop);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(XColourPicker::itemTop, sentSelections[0]);
    EXPECT_EQ(*wxBLACK, sent[0]);
}

// Both the old and the new colour are custom, so the selection is itemCustom before and after. A
// picker that sent only when the selection changed would lose this choice.
TEST_F(ColourPickerChoice, AConfirmedCustomColourIsSentWhileAnotherCustomOneIsShown)
{
    picker->SetColour(wxColour(1, 2, 3));
    ASSERT_EQ(XColourPicker::itemCustom, picker->GetSelection());
    wxColour offered;
    // The asker stands in for the colour dialog: it receives the current colour to start from,
    // writes the answer into the same reference, and returns true to confirm. It captures a local
    // variable, so it has to run before the test ends, which RunPending sees to.
    picker->SetColourAsker([&](wxWindow*, wxColour& colour) {
        offered = colour;
        colour = wxColour(4, 5, 6);
        return true;
    });
    picker->Choose(XColourPicker::itemCustom);
    EXPECT_TRUE(sent.empty()) << "the question waits until the popup is gone";
    RunPending();
    EXPECT_EQ(wxColour(1, 2, 3), offered);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(wxColour(4, 5, 6), sent[0]);
    EXPECT_EQ(XColourPicker::itemCustom, sentSelections[0]);
}

// The answer is looked up in the grid like any other colour: (0, 128, 0) is entry 11, so that cell
// is selected instead of the custom row.
TEST_F(ColourPickerChoice, ACustomColourFromTheGridSelectsItsCell)
{
    picker->SetColourAsker([](wxWindow*, wxColour& colour) {
        colour = wxColour(0, 128, 0);
        return true;
    });
    picker->Choose(XColourPicker::itemCustom);
    RunPending();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(11, sentSelections[0]);
}

// The asker changes the colour and then returns false. The picker must therefore go by the return
// value and not by whether the colour was altered.
TEST_F(ColourPickerChoice, ACancelledDialogSendsNothing)
{
    picker->SetColour(wxColour(1, 2, 3));
    picker->SetColourAsker([](wxWindow*, wxColour& colour) {
        colour = wxColour(9, 9, 9);
        return false;
    });
    picker->Choose(XColourPicker::itemCustom);
    RunPending();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(wxColour(1, 2, 3), picker->GetColour());
}
} // namespace
