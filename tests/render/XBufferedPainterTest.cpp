/*
 * Draws through a buffered painter and then reads the pixels of the target it was opened on. The
 * tests run once for each painter kind listed at the end, on a fresh 200 by 200 target that starts
 * out white. The buffer is copied when the painter is destroyed, so drawing sits in an inner block
 * and the target is read after that block closes. One test repeats its scene with the matching
 * unbuffered painter and expects identical pixels.
 */
#include "render/XBufferedPainter.h"

#include <gtest/gtest.h>

#include "XRenderTestSupport.h"

// Both buffered painters (device context and Cairo): drawing reaches the target in one copy, and otherwise
// looks exactly as it would unbuffered.

namespace {

const XColour red = XColour::Red();
const XColour blue = XColour::Blue();
const XColour white = XColour::White();

class BufferedPainterTest : public ::testing::TestWithParam<XPainterKind>
{
protected:
    XPaintTarget target{GetParam(), 200, 200};

    // The caller owns the painter, and the end of its scope decides when the drawing lands on
    // `target`.
    std::unique_ptr<XPainter> Painter() { return target.Painter(GetParam()); }
    // Picks the plain painter of the same family, so that a comparison shows the effect of
    // buffering and not differences between two ways of rasterising.
    XPainterKind Unbuffered() const
    {
        return GetParam() == XPainterKind::BufferedCairo ? XPainterKind::Cairo : XPainterKind::DeviceContext;
    }
};

}  // namespace

TEST_P(BufferedPainterTest, DrawingReachesTheTargetOnlyWhenThePainterEnds)
{
    {
        auto painter = Painter();
        painter->SetPen(XPen(blue, 1.0, XPen::NoLine));
        painter->SetFill(XFill(red));
        painter->DrawRectangle(50, 50, 100, 100);
        // The point lies inside the rectangle just drawn, so white here shows that the drawing is
        // still held back.
        EXPECT_EQ(target.Pixel(100, 100), white);
    }
    EXPECT_EQ(target.Pixel(100, 100), red);
}

TEST_P(BufferedPainterTest, PixelsItDoesNotDrawStayAsTheyWere)
{
    target.Clear(blue);
    {
        auto painter = Painter();
        painter->SetPen(XPen(red, 1.0, XPen::NoLine));
        painter->SetFill(XFill(red));
        painter->DrawRectangle(50, 50, 20, 20);
    }
    const wxImage image = target.GetImage();
    EXPECT_TRUE(PixelIs(image, 60, 60, red, 0)) << DescribePixel(image, 60, 60);
    // Without an outline the rectangle covers exactly 20 by 20 pixels, which leaves 40000 - 400 =
    // 39600 blue ones.
    EXPECT_EQ(CountPixels(image, 0, 0, 200, 200, blue, 0), 200 * 200 - 20 * 20);
}

TEST_P(BufferedPainterTest, NewClipRectDropsWhatWasDrawnAndClipsTheTarget)
{
    {
        auto painter = Painter();
        painter->SetPen(XPen(red, 1.0, XPen::NoLine));
        painter->SetFill(XFill(red));
        painter->DrawRectangle(0, 0, 200, 200);
        // Discards the red drawn so far and limits the target to x from 100 to 199. The blue
        // rectangle spans x from 50 to 149, so it shows from 100 to 149: x = 125 is blue, 75 is
        // outside the clip, and 175 is inside it but not covered by the rectangle.
        painter->SetClipRect(XRect(100, 0, 100, 200));
        painter->SetFill(XFill(blue));
        painter->DrawRectangle(50, 50, 100, 100);
    }
    const wxImage image = target.GetImage();
    EXPECT_TRUE(PixelIs(image, 25, 100, white, 0)) << DescribePixel(image, 25, 100);
    EXPECT_TRUE(PixelIs(image, 75, 100, white, 0)) << DescribePixel(image, 75, 100);
    EXPECT_TRUE(PixelIs(image, 125, 100, blue, 0)) << DescribePixel(image, 125, 100);
    EXPECT_TRUE(PixelIs(image, 175, 100, white, 0)) << DescribePixel(image, 175, 100);
}

TEST_P(BufferedPainterTest, PartialClipBoxWithALogicalOriginMatchesUnbufferedDrawing)
{
    // The clip box starts away from the corner and the origin moves by different amounts in x and
    // y, so an offset that is lost or swapped on the way through the buffer shifts the picture.
    auto scene = [](XPainter& painter) {
        painter.SetClipRect(XRect(30, 40, 120, 90));
        painter.SetLogicalOrigin(-15, 25);
        painter.SetPen(XPen(blue, 3.0));
        painter.SetFill(XFill(red));
        painter.DrawRectangle(10, 10, 100, 100);
        painter.DrawEllipse(60, 30, 80, 60);
        painter.SetTextColour(XColour::Black());
        DrawText(painter, "Label", XRect(10, 10, 100, 100), XPainter::DefaultTextAlign, false);
    };
    {
        auto painter = Painter();
        scene(*painter);
    }
    const wxImage buffered = target.GetImage();
    XPaintTarget plainTarget(Unbuffered(), 200, 200);
    {
        auto painter = plainTarget.Painter(Unbuffered());
        scene(*painter);
    }
    const wxImage plain = plainTarget.GetImage();
    // Differences are counted with tolerance 0 and reported once, instead of as up to 40000
    // separate failures.
    int differing = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            differing += PixelIs(buffered, x, y, XColour(plain.GetRed(x, y), plain.GetGreen(x, y), plain.GetBlue(x, y)), 0)
                             ? 0
                             : 1;
        }
    }
    EXPECT_EQ(differing, 0);
    // Two blank images would also match, so these points confirm that the scene was drawn.
    EXPECT_TRUE(PixelIs(buffered, 50, 60, red, 0)) << DescribePixel(buffered, 50, 60);
    EXPECT_TRUE(PixelIs(buffered, 20, 60, white, 0)) << DescribePixel(buffered, 20, 60);
}

TEST_P(BufferedPainterTest, TargetClippedToNothingReceivesNothing)
{
    target.ClipToNothing();
    {
        auto painter = Painter();
        // An empty clip may have zero width or zero height; the product covers both.
        EXPECT_LE(painter->GetClipRect().width * painter->GetClipRect().height, 0);
        painter->SetFill(XFill(red));
        painter->DrawRectangle(0, 0, 200, 200);
    }
    // Lifted after the painter has ended, because the copy to the target happens at that moment
    // and has to meet the empty clip.
    target.Unclip();
    EXPECT_EQ(CountPixels(target.GetImage(), 0, 0, 200, 200, white, 0), 200 * 200);
}

// Without a display only the Cairo painter runs, on a Cairo image surface.
#ifdef QUOREL_WITHOUT_DISPLAY
INSTANTIATE_TEST_SUITE_P(BufferedPainters, BufferedPainterTest, ::testing::Values(XPainterKind::BufferedCairo),
                         [](const ::testing::TestParamInfo<XPainterKind>& info) {
                             // googletest appends this text to the test name, so it must be unique
                             // within the suite and hold just letters, digits and underscores.
                             return PainterKindName(info.param);
                         });
#else
INSTANTIATE_TEST_SUITE_P(BufferedPainters, BufferedPainterTest,
                         ::testing::Values(XPainterKind::BufferedDeviceContext, XPainterKind::BufferedCairo),
                         [](const ::testing::TestParamInfo<XPainterKind>& info) {
                             return PainterKindName(info.param);
                         });
#endif
