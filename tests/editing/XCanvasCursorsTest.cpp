/*
 * Checks the canvas cursors from two sides: the cursor made for an id, and the image behind each
 * built-in one. Two helpers read an image pixel by pixel, one gathering its distinct colours and
 * one comparing a pixel with the mask colour, so the tests can tell drawn pixels from transparent
 * ones.
 */
#include "editing/XCanvasCursors.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

namespace {

using XRgb = std::tuple<int, int, int>;

std::set<XRgb> Colours(const wxImage& image)
{
    std::set<XRgb> colours;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            colours.insert({image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)});
        }
    }
    return colours;
}

bool IsMasked(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == image.GetMaskRed() && image.GetGreen(x, y) == image.GetMaskGreen()
           && image.GetBlue(x, y) == image.GetMaskBlue();
}

}  // namespace

TEST(XCanvasCursors, EveryIdGivesAUsableCursor)
{
    // Goes past both ends of the ids named in the other tests, so an id nobody defined must still
    // give a working cursor.
    for (int id = -2; id <= 20; ++id) {
        EXPECT_TRUE(XCanvasCursors::Make(id).IsOk()) << id;
    }
}

TEST(XCanvasCursors, BuiltInImagesAre32SquareInThreeColoursWithTheHotSpotAt11)
{
    const std::set<XRgb> outlineAndFill = {{0, 0, 0}, {255, 255, 255}};
    std::set<std::vector<unsigned char>> distinct;
    for (int id = XCanvasCursors::Rotate; id <= XCanvasCursors::CrossHair; ++id) {
        const wxImage image = XCanvasCursors::MakeImage(id);
        ASSERT_TRUE(image.IsOk()) << id;
        EXPECT_EQ(image.GetWidth(), 32) << id;
        EXPECT_EQ(image.GetHeight(), 32) << id;
        ASSERT_TRUE(image.HasMask()) << id;
        EXPECT_EQ(image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_X), 11) << id;
        EXPECT_EQ(image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_Y), 11) << id;

        std::set<XRgb> colours = Colours(image);
        // The mask colour is stored as an ordinary pixel colour, so it is taken out before the
        // comparison; black and white must remain.
        colours.erase({image.GetMaskRed(), image.GetMaskGreen(), image.GetMaskBlue()});
        EXPECT_EQ(colours, outlineAndFill) << id;
        // Transparent around the edges, so a cursor never shows as a square.
        EXPECT_TRUE(IsMasked(image, 31, 0)) << id;
        EXPECT_TRUE(IsMasked(image, 0, 31)) << id;

        const unsigned char* data = image.GetData();
        distinct.insert(std::vector<unsigned char>(data, data + 32 * 32 * 3));
    }
    // Identical pictures collapse into one entry of the set, so six entries mean six different
    // pictures.
    EXPECT_EQ(distinct.size(), 6u);
}

TEST(XCanvasCursors, CentredSymbolsCoverTheHotSpot)
{
    for (int id : {XCanvasCursors::RotationCentre, XCanvasCursors::CrossHair, XCanvasCursors::MoveSelection}) {
        const wxImage image = XCanvasCursors::MakeImage(id);
        // A masked pixel here would leave the user pointing with a hole in the symbol.
        EXPECT_FALSE(IsMasked(image, 11, 11)) << id;
    }
}

TEST(XCanvasCursors, StockCursorsHaveNoImage)
{
    for (int id : {-1, 0, 2, 9, 10, 17, 18}) {
        EXPECT_FALSE(XCanvasCursors::MakeImage(id).IsOk()) << id;
    }
}
