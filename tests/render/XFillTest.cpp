/*
 * Checks colours and fills as plain values: their defaults, equality, independence of copies and
 * stored form. A fill is a type with two colours, and each colour has red, green, blue and
 * transparency bytes. Fills can share their data, so several tests change or read into one handle
 * and then look at the others. The stream tests turn a fill into bytes with Stored() and read them
 * back through a buffer that must be open before the input stream uses it.
 */
#include "render/XColour.h"
#include "render/XFill.h"

#include "core/XBuffer.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"

#include "support/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

TEST(XColour, PredefinedColours)
{
    struct Case { XColour colour; int r, g, b; };
    const Case cases[] = {
        {XColour::Black(), 0, 0, 0},       {XColour::Red(), 255, 0, 0},    {XColour::Green(), 0, 255, 0},
        {XColour::Blue(), 0, 0, 255},      {XColour::White(), 255, 255, 255}, {XColour::Yellow(), 255, 255, 0},
        {XColour::DefaultText(), 0, 0, 0}, {XColour::DefaultShadow(), 102, 102, 102},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.colour.GetRed(), c.r);
        EXPECT_EQ(c.colour.GetGreen(), c.g);
        EXPECT_EQ(c.colour.GetBlue(), c.b);
        EXPECT_EQ(c.colour.GetTransparency(), 0);
    }
}

// Each unequal case changes a single byte to 9, so a comparison that skipped one of the four would
// be caught.
TEST(XColour, EqualityComparesAllFourBytes)
{
    const XColour base(1, 2, 3, 4);
    EXPECT_TRUE(base.IsEqual(XColour(1, 2, 3, 4)));
    EXPECT_FALSE(base.IsEqual(XColour(9, 2, 3, 4)));
    EXPECT_FALSE(base.IsEqual(XColour(1, 9, 3, 4)));
    EXPECT_FALSE(base.IsEqual(XColour(1, 2, 9, 4)));
    EXPECT_FALSE(base.IsEqual(XColour(1, 2, 3, 9)));
}

TEST(XFill, DefaultIsSolidWhiteWithBlackSecondColour)
{
    const XFill fill;
    EXPECT_EQ(fill.GetType(), XFill::Solid);
    EXPECT_EQ(fill.GetColour(), XColour::White());
    EXPECT_EQ(fill.GetColour2(), XColour::Black());
    EXPECT_TRUE(fill.IsEqual(XFill::Default()));
}

TEST(XFill, FillsDifferingInOneFieldAreUnequal)
{
    const XFill base(XColour(10, 20, 30), XColour(1, 2, 3), XFill::None);
    struct Case { const char* what; XFill other; };
    const Case cases[] = {
        {"type 0 against 1", XFill(XColour(10, 20, 30), XColour(1, 2, 3), XFill::Solid)},
        {"colour", XFill(XColour(10, 20, 31), XColour(1, 2, 3), XFill::None)},
        {"colour transparency", XFill(XColour(10, 20, 30, 1), XColour(1, 2, 3), XFill::None)},
        {"second colour", XFill(XColour(10, 20, 30), XColour(1, 2, 4), XFill::None)},
    };
    // Compared in both directions, since equality has to be symmetric.
    for (const Case& c : cases) {
        EXPECT_FALSE(base.IsEqual(c.other)) << c.what;
        EXPECT_FALSE(c.other.IsEqual(base)) << c.what;
    }
    // A separately built fill with the same fields is equal, so the comparison goes by value and
    // not by shared data.
    EXPECT_TRUE(base.IsEqual(XFill(XColour(10, 20, 30), XColour(1, 2, 3), XFill::None)));
}

TEST(XFill, ChangingACopyLeavesTheOriginal)
{
    XFill original(XColour::Red(), XColour::Blue(), XFill::CrossHatch);
    // The copy may share its data with the original until a setter runs. Each setter has to detach
    // the copy first, or the original would change along with it.
    XFill copy = original;
    copy.SetType(XFill::None);
    copy.SetColour(XColour::Green());
    copy.SetColour2(XColour::Yellow());
    EXPECT_EQ(original.GetType(), XFill::CrossHatch);
    EXPECT_EQ(original.GetColour(), XColour::Red());
    EXPECT_EQ(original.GetColour2(), XColour::Blue());
    EXPECT_EQ(copy.GetType(), XFill::None);
    EXPECT_EQ(copy.GetColour(), XColour::Green());
    EXPECT_EQ(copy.GetColour2(), XColour::Yellow());
    // The default fill is shared by every default-constructed fill; changing one must not reach the others.
    XFill changed;
    changed.SetType(XFill::HorizontalHatch);
    EXPECT_EQ(XFill().GetType(), XFill::Solid);
    EXPECT_EQ(XFill::Default().GetType(), XFill::Solid);
}

// Two bytes of type, high byte first, then four bytes for each colour: 2 + 4 + 4 = 10.
// ForwardDiagonalHatch is 5 and gives "00 05". The default fill gives "00 01" for Solid, "FF FF FF
// 00" for white and "00 00 00 00" for black. Stored data depends on this layout, so a change here
// makes existing bytes unreadable.
TEST(XFill, StreamFormIsTenBytes)
{
    const XFill fill(XColour(0x11, 0x22, 0x33, 0x44), XColour(0x55, 0x66, 0x77, 0x88), XFill::ForwardDiagonalHatch);
    EXPECT_EQ(Hex(Stored(fill)), "00 05 11 22 33 44 55 66 77 88");
    EXPECT_EQ(Hex(Stored(XFill())), "00 01 FF FF FF 00 00 00 00 00");
}

TEST(XFill, StreamRoundTripKeepsEveryField)
{
    const XFill fills[] = {
        XFill(),
        XFill(XColour(1, 2, 3, 4), XColour(5, 6, 7, 8), XFill::None),
        XFill(XColour::Yellow(), XColour::Red(), XFill::VerticalHatch),
        XFill(XColour(0, 0, 0, 255), XColour::White(), int16_t(-7)),  // unknown types are kept
    };
    for (const XFill& fill : fills) {
        XBuffer buffer(Stored(fill));
        ASSERT_TRUE(buffer.Open(XIODevice::ReadOnly));
        XDataInputStream in(&buffer);
        XFill read;
        EXPECT_TRUE(read.Read(in));
        EXPECT_TRUE(read.IsEqual(fill));
        // Reading must use up exactly what was written; a leftover byte would shift whatever
        // follows the fill in a longer stream.
        EXPECT_TRUE(buffer.AtEnd());
    }
}

// `target` starts as a copy of `before`, and both equal the default fill. Reading must give
// `target` its own data, or the stored values would show up in `before` and in fills constructed
// later.
TEST(XFill, ReadingIntoASharedFillLeavesTheOtherHandles)
{
    const XFill stored(XColour::Blue(), XColour::Green(), XFill::DiagonalCrossHatch);
    XBuffer buffer(Stored(stored));
    ASSERT_TRUE(buffer.Open(XIODevice::ReadOnly));
    XDataInputStream in(&buffer);
    const XFill before;
    XFill target = before;
    ASSERT_TRUE(target.Read(in));
    EXPECT_TRUE(target.IsEqual(stored));
    EXPECT_TRUE(before.IsEqual(XFill::Default()));
    EXPECT_TRUE(XFill().IsEqual(XFill::Default()));
}

TEST(XFill, TruncatedFillFailsToRead)
{
    const XByteArray bytes = Stored(XFill(XColour(1, 2, 3, 4), XColour(5, 6, 7, 8), XFill::CrossHatch));
    // Tries lengths 0 to 9, so the data ends inside the type, inside either colour and exactly
    // between fields. A cut of 2, for example, leaves a whole type and no colour. The full ten
    // bytes are left out because they read successfully.
    for (int cut = 0; cut < bytes.Length(); ++cut) {
        XBuffer buffer(XByteArray(bytes.Data(), cut));
        ASSERT_TRUE(buffer.Open(XIODevice::ReadOnly));
        XDataInputStream in(&buffer);
        XFill fill;
        EXPECT_FALSE(fill.Read(in)) << cut;
        // The stream has to remember the failure as well, so that a caller reading several values
        // can test once at the end.
        EXPECT_TRUE(in.HasFailed()) << cut;
    }
}
