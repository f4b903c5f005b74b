/*
 * Draws small scenes through a painter and then probes single pixels or counts ink in rectangles
 * of the resulting image. The tests are parameterised: the instantiation at the end runs each of
 * them once per painter kind, on a target made for that kind. A painter is scoped to an inner
 * block so that it is gone before the image is read, which a buffered painter also needs to have
 * delivered its drawing. Probe points are chosen away from edges or with a tolerance, since the
 * kinds need not agree on every edge pixel.
 */
#include "render/XPainter.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "XRenderTestSupport.h"
#include "render/XDCPainter.h"
#include "render/XFont.h"
#include "render/XTextLayout.h"

// Behaviour every painter shares, checked on the pixels of an image through each kind of painter. The program
// built without a display runs it for the Cairo painters on Cairo image surfaces.

namespace {

const XColour red = XColour::Red();
const XColour blue = XColour::Blue();
const XColour white = XColour::White();
const XColour black = XColour::Black();
const XColour yellow = XColour::Yellow();
const XColour green = XColour(0, 160, 0);

XPen NoLinePen()
{
    return XPen(black, 1.0, XPen::NoLine);
}

// The turn leaves (cx, cy) in place. The last call acts on a point first: it moves the centre to
// the origin, the rotation follows, and the first Translate moves it back, so the order of the
// three must stay.
XMatrix RotationAbout(double degrees, double cx, double cy)
{
    XMatrix m;
    m.Translate(cx, cy);
    m.Rotate(degrees);
    m.Translate(-cx, -cy);
    return m;
}

// Counts pixels more than 60 from white in some channel, as the area less the near-white ones. The
// rectangle must lie inside the image: PixelIs is false outside it, so pixels out there would
// count as ink.
int InkInRect(const wxImage& image, int x, int y, int w, int h)
{
    return w * h - CountPixels(image, x, y, w, h, white, 60);
}

// GoogleTest builds a new fixture object for each test and parameter, so a test starts on its own
// 200 by 200 target and cannot see what another one drew.
class PainterKindTest : public ::testing::TestWithParam<XPainterKind>
{
protected:
    XPaintTarget target{GetParam(), 200, 200};

    // Each call makes a new painter on the same target, so one test can draw, read the image and
    // draw again.
    std::unique_ptr<XPainter> Painter() { return target.Painter(GetParam()); }
};

}  // namespace

TEST_P(PainterKindTest, RectangleHasPenOutlineAndFilledInterior)
{
    {
        auto painter = Painter();
        // A pen 3 wide and centred on the edge x = 40 spans 38.5 to 41.5, so pixel 40 lies wholly
        // inside the outline and is a fair probe for blue. The white probes are 10 units outside
        // the rectangle.
        painter->SetPen(XPen(blue, 3.0, XPen::SolidLine, XPen::CapButt, XPen::JoinMiter));
        painter->SetFill(XFill(yellow));
        painter->DrawRectangle(40, 40, 100, 60);
    }
    const wxImage image = target.GetImage();
    EXPECT_TRUE(PixelIs(image, 90, 70, yellow)) << DescribePixel(image, 90, 70);
    EXPECT_TRUE(PixelIs(image, 40, 70, blue)) << DescribePixel(image, 40, 70);
    EXPECT_TRUE(PixelIs(image, 90, 40, blue)) << DescribePixel(image, 90, 40);
    EXPECT_TRUE(PixelIs(image, 140, 70, blue)) << DescribePixel(image, 140, 70);
    EXPECT_TRUE(PixelIs(image, 30, 70, white)) << DescribePixel(image, 30, 70);
    EXPECT_TRUE(PixelIs(image, 90, 110, white)) << DescribePixel(image, 90, 110);
}

TEST_P(PainterKindTest, FillTypeNoneLeavesInteriorButFillRectWithColourFills)
{
    {
        auto painter = Painter();
        painter->SetPen(XPen(blue, 2.0));
        painter->SetFill(XFill(yellow, black, XFill::None));
        painter->DrawRectangle(20, 20, 60, 60);
        // The colour passed here is used in spite of the fill type None, and it must not become
        // the current fill.
        painter->FillRect(100, 20, 60, 60, green);
        // Pen and fill are as before the colour fill.
        painter->DrawRectangle(20, 100, 60, 60);
    }
    const wxImage image = target.GetImage();
    EXPECT_TRUE(PixelIs(image, 50, 50, white)) << DescribePixel(image, 50, 50);
    EXPECT_TRUE(PixelIs(image, 130, 50, green)) << DescribePixel(image, 130, 50);
    EXPECT_TRUE(PixelIs(image, 50, 130, white)) << DescribePixel(image, 50, 130);
    // This block straddles the left edge, x = 20, of the second rectangle. Some blue shows that
    // the pen is back in use, and no green shows that the colour of FillRect did not stay behind.
    EXPECT_GT(CountPixels(image, 15, 125, 10, 10, blue), 0);
    EXPECT_EQ(CountPixels(image, 15, 125, 10, 10, green), 0);
}

TEST_P(PainterKindTest, DrawLinesNeedsTwoPoints)
{
    const XPoint points[] = {XPoint(20, 20), XPoint(180, 20), XPoint(180, 180)};
    {
        auto painter = Painter();
        painter->SetPen(XPen(black, 3.0));
        // One point, no points, and a null array with a count of 5 must all be ignored, leaving
        // not a single ink pixel.
        painter->DrawLines(1, points);
        painter->DrawLines(0, points);
        painter->DrawLines(5, nullptr);
    }
    EXPECT_EQ(InkInRect(target.GetImage(), 0, 0, 200, 200), 0);
    {
        auto painter = Painter();
        painter->SetPen(XPen(black, 3.0));
        painter->DrawLines(3, points);
    }
    const wxImage image = target.GetImage();
    EXPECT_TRUE(PixelIs(image, 100, 20, black)) << DescribePixel(image, 100, 20);
    EXPECT_TRUE(PixelIs(image, 180, 100, black)) << DescribePixel(image, 180, 100);
    // A polyline is not closed: a line from (180, 180) back to (20, 20) would pass through this
    // pixel.
    EXPECT_TRUE(PixelIs(image, 100, 100, white)) << DescribePixel(image, 100, 100);
}

TEST_P(PainterKindTest, RoundedRectangleRadiusIsClampedToHalfTheShorterSide)
{
    auto draw = [this](double radius) {
        target.Clear(white);
        {
            auto painter = Painter();
            painter->SetPen(NoLinePen());
            painter->SetFill(XFill(red));
            painter->DrawRoundedRectangle(40, 40, 40, 20, radius);
        }
        return target.GetImage();
    };
    // Half the shorter side is 20 / 2 = 10, so a radius of 50 has to act as 10.
    const wxImage clamped = draw(50);
    EXPECT_TRUE(PixelIs(clamped, 60, 50, red)) << DescribePixel(clamped, 60, 50);
    EXPECT_TRUE(PixelIs(clamped, 60, 42, red)) << DescribePixel(clamped, 60, 42);
    // With radius 10 the corner arc is centred on (50, 50). The middle of this pixel is 8.5 away
    // from it in both directions, about 12 in all, so it lies outside the arc and stays white.
    EXPECT_TRUE(PixelIs(clamped, 41, 41, white)) << DescribePixel(clamped, 41, 41);
    EXPECT_TRUE(PixelIs(clamped, 78, 58, white)) << DescribePixel(clamped, 78, 58);
    EXPECT_EQ(InkInRect(clamped, 0, 0, 200, 36), 0);
    EXPECT_EQ(InkInRect(clamped, 0, 64, 200, 136), 0);

    const wxImage exact = draw(10);
    // Clamping must give the very same picture as asking for 10, so all 200 * 200 pixels are
    // compared at three bytes each.
    EXPECT_EQ(0, memcmp(clamped.GetData(), exact.GetData(), size_t(200 * 200 * 3)));
}

TEST_P(PainterKindTest, RotatedRectangleIsDrawnRotatedAndIdentityRestoresPlainDrawing)
{
    {
        auto painter = Painter();
        painter->SetPen(NoLinePen());
        painter->SetFill(XFill(red));
        painter->SetTransform(RotationAbout(45, 60, 60));
        painter->DrawRectangle(40, 40, 40, 40);
        // The identity matrix replaces the rotation instead of being combined with it; otherwise
        // the second square would be turned about (60, 60) as well.
        painter->SetTransform(XMatrix());
        painter->DrawRectangle(120, 120, 40, 40);
    }
    const wxImage image = target.GetImage();
    // The corners of the turned square lie on the axes through its centre, 28 units out.
    for (const wxPoint& inside : {wxPoint(85, 60), wxPoint(60, 85), wxPoint(35, 60), wxPoint(60, 35)}) {
        EXPECT_TRUE(PixelIs(image, inside.x, inside.y, red)) << DescribePixel(image, inside.x, inside.y);
    }
    // These points are inside the square as it was before the turn. At (42, 42) the distances from
    // the centre along x and y add up to about 36, beyond the 28 that the turned square reaches,
    // so the pixel must be white.
    for (const wxPoint& corner : {wxPoint(42, 42), wxPoint(77, 42), wxPoint(42, 77), wxPoint(77, 77)}) {
        EXPECT_TRUE(PixelIs(image, corner.x, corner.y, white)) << DescribePixel(image, corner.x, corner.y);
    }
    EXPECT_TRUE(PixelIs(image, 122, 122, red)) << DescribePixel(image, 122, 122);
    EXPECT_TRUE(PixelIs(image, 157, 157, red)) << DescribePixel(image, 157, 157);
}

TEST_P(PainterKindTest, TextFollowsTheTransform)
{
    // Finds the smallest box round all pixels that are not near white. Left and top start at the
    // image size and right and bottom at -1, so without ink the width is -1 - 200 + 1 = -200,
    // which the width assertions below catch.
    auto inkBox = [](const wxImage& image) {
        int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
        for (int y = 0; y < image.GetHeight(); ++y) {
            for (int x = 0; x < image.GetWidth(); ++x) {
                if (!PixelIs(image, x, y, white, 60)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        return wxRect(left, top, right - left + 1, bottom - top + 1);
    };
    auto draw = [&](const XMatrix& m) {
        target.Clear(white);
        {
            auto painter = Painter();
            painter->SetTextColour(black);
            painter->SetTransform(m);
            // Wrapping is off, so the eight letters stay on one line and their ink is clearly
            // wider than it is high.
            DrawText(*painter, "MMMMMMMM", XRect(20, 80, 160, 40), XPainter::DefaultTextAlign, true, nullptr);
        }
        return inkBox(target.GetImage());
    };
    const wxRect plain = draw(XMatrix());
    // The box spans 20 to 180 by 80 to 120, so its centre is (100, 100). Turning about that point
    // keeps the upright text inside the image.
    const wxRect turned = draw(RotationAbout(90, 100, 100));
    ASSERT_GT(plain.width, 0);
    ASSERT_GT(turned.width, 0);
    EXPECT_GT(plain.width, plain.height);
    EXPECT_GT(turned.height, turned.width);
}

TEST_P(PainterKindTest, UnusableTransformDrawsNothingUntilReplaced)
{
    {
        auto painter = Painter();
        painter->SetPen(XPen(blue, 2.0));
        painter->SetFill(XFill(red));
        // With four zeros in the linear part every point lands on (10, 10). Such a matrix has no
        // inverse, and figures and text drawn under it must vanish.
        painter->SetTransform(XMatrix(0, 0, 0, 0, 10, 10));
        painter->DrawRectangle(20, 20, 50, 50);
        painter->DrawEllipse(20, 20, 50, 50);
        DrawText(*painter, "ABC", XRect(20, 20, 50, 50), XPainter::DefaultTextAlign, false, nullptr);
        painter->SetTransform(XMatrix(std::nan(""), 0, 0, 1, 0, 0));
        painter->DrawRectangle(20, 20, 50, 50);
        // A usable matrix has to bring drawing back on the same painter, without any other reset.
        painter->SetTransform(XMatrix());
        painter->DrawRectangle(100, 100, 50, 50);
    }
    const wxImage image = target.GetImage();
    // This area holds both the place the figures would have without a transform and the point (10,
    // 10) they collapse to. It ends short of the last rectangle's outline at x = 100.
    EXPECT_EQ(InkInRect(image, 0, 0, 90, 90), 0);
    EXPECT_TRUE(PixelIs(image, 125, 125, red)) << DescribePixel(image, 125, 125);
}

TEST_P(PainterKindTest, BadFigureDataNeverStopsLaterDrawing)
{
    struct Case
    {
        const char* name;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*draw)(XPainter&);
    };
    static const Case cases[] = {
        {"ellipse of zero height", [](XPainter& p) { p.DrawEllipse(10, 10, 50, 0); }},
        {"ellipse of zero width", [](XPainter& p) { p.DrawEllipse(10, 10, 0, 50); }},
        {"ellipse of infinite size",
         [](XPainter& p) { p.DrawEllipse(10, 10, std::numeric_limits<double>::infinity(), 5); }},
        {"all-zero custom dashes",
         [](XPainter& p) {
             // Cairo refuses a dash array of zeros and puts the context into an error state that
             // lasts, after which its later drawing calls do nothing. The red square drawn after
             // each case would then be missing.
             XPen pen(XColour::Black(), 1.0, XPen::CustomDash);
             XArray<double> dashes;
             dashes.Append(0);
             dashes.Append(0);
             pen.SetDashes(dashes);
             p.SetPen(pen);
             p.DrawLine(10, 10, 80, 10);
         }},
        {"negative custom dash",
         [](XPainter& p) {
             XPen pen(XColour::Black(), 1.0, XPen::CustomDash);
             XArray<double> dashes;
             dashes.Append(4);
             dashes.Append(-2);
             pen.SetDashes(dashes);
             p.SetPen(pen);
             p.DrawLine(10, 10, 80, 10);
         }},
        {"empty custom dashes",
         [](XPainter& p) {
             p.SetPen(XPen(XColour::Black(), 1.0, XPen::CustomDash));
             p.DrawLine(10, 10, 80, 10);
         }},
        {"negative pen width",
         [](XPainter& p) {
             p.SetPen(XPen(XColour::Black(), -3.0));
             p.DrawLine(10, 10, 80, 10);
         }},
        {"not-a-number pen width",
         [](XPainter& p) {
             p.SetPen(XPen(XColour::Black(), std::nan("")));
             p.DrawLine(10, 10, 80, 10);
         }},
        {"not-a-number coordinates", [](XPainter& p) { p.DrawRectangle(std::nan(""), 10, 10, 10); }},
        {"huge coordinates", [](XPainter& p) { p.DrawLine(-1e300, 10, 1e300, 10); }},
        {"malformed text", [](XPainter& p) { p.DrawTextAt(XString("A\xff\xfe" "B"), 10, 10); }},
        {"singular transform",
         [](XPainter& p) {
             // The determinant is 1 * 1 - 1 * 1 = 0, so the matrix flattens the plane to a line
             // and cannot be inverted.
             p.SetTransform(XMatrix(1, 1, 1, 1, 0, 0));
             p.DrawRectangle(10, 10, 20, 20);
             // The check square is drawn by the same painter after the lambda returns, so each
             // case that sets a transform has to put the identity back.
             p.SetTransform(XMatrix());
         }},
        // Found by fuzzing the reader: each of these froze or crashed a painter.
        {"a shear of 1e10 with a dashed pen",
         [](XPainter& p) {
             p.SetPen(XPen(XColour::Black(), 1.0, XPen::Dash));
             // The shear stretches the 80 by 40 rectangle to hundreds of billions of units.
             // Cutting such an outline into dashes of fixed length would take billions of pieces.
             p.SetTransform(XMatrix(1, 1e10, 0, 1, 0, 0));
             p.DrawRectangle(10, 10, 80, 40);
             p.DrawLine(10, 10, 90, 50);
             DrawText(p, "far away", XRect(10, 10, 80, 40), XPainter::DefaultTextAlign, false);
             p.SetTransform(XMatrix());
         }},
        {"a translation of 1e12",
         [](XPainter& p) {
             p.SetTransform(XMatrix(1, 0, 0, 1, 1e12, 0));
             p.DrawRectangle(10, 10, 80, 40);
             DrawText(p, "far away", XRect(10, 10, 80, 40), XPainter::DefaultTextAlign, false);
             p.SetTransform(XMatrix());
         }},
        {"a vertical scale of 262144 under text",
         [](XPainter& p) {
             p.SetTransform(XMatrix(1, 0, 0, 262144, 0, 0));
             // The box is 1e-5 high, which the scale turns into about 2.6 units, while letters of
             // normal size grow 262144 times. The box alone therefore does not tell how large the
             // text becomes.
             DrawText(p, "tall", XRect(10, 0, 80, 1e-5), XPainter::DefaultTextAlign, false);
             p.DrawTextAt("tall", 10, 0);
             p.SetTransform(XMatrix());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the fixture's target, so the red square of the previous case must go
        // first or it would hide a failure.
        target.Clear(white);
        {
            auto painter = Painter();
            c.draw(*painter);
            // Pen and fill are set anew because a case may leave its own behind; anything else
            // that still spoils drawing on this painter shows as a missing square.
            painter->SetPen(NoLinePen());
            painter->SetFill(XFill(red));
            painter->DrawRectangle(120, 120, 50, 50);
        }
        const wxImage image = target.GetImage();
        EXPECT_TRUE(PixelIs(image, 145, 145, red)) << DescribePixel(image, 145, 145);
    }
}

TEST_P(PainterKindTest, PolygonIsClosedAndHonoursTheFillRule)
{
    // A five-pointed star drawn in one stroke: its centre is covered twice.
    std::vector<XPoint> star;
    for (int i = 0; i < 5; ++i) {
        // The first point is at -90 degrees, the top of the star, as y grows downwards. Steps of
        // 144 degrees skip every other tip, and five of them make 720 degrees, two full turns
        // round the centre.
        const double angle = (-90 + i * 144) * M_PI / 180;
        star.emplace_back(100 + 80 * std::cos(angle), 100 + 80 * std::sin(angle));
    }
    auto draw = [&](int rule) {
        target.Clear(white);
        {
            auto painter = Painter();
            painter->SetPen(NoLinePen());
            painter->SetFill(XFill(red));
            painter->DrawPolygon(5, star.data(), 0, 0, rule);
        }
        return target.GetImage();
    };
    const wxImage evenOdd = draw(XPainter::FillRuleEvenOdd);
    // Just below the centre the outline winds round twice: an even count leaves the pixel empty
    // here, while the winding rule further down fills it. The pixel at (100, 30), near the upper
    // tip, is enclosed once and so is filled.
    EXPECT_TRUE(PixelIs(evenOdd, 100, 105, white)) << DescribePixel(evenOdd, 100, 105);
    EXPECT_TRUE(PixelIs(evenOdd, 100, 30, red)) << DescribePixel(evenOdd, 100, 30);
    const wxImage winding = draw(XPainter::FillRuleWinding);
    EXPECT_TRUE(PixelIs(winding, 100, 105, red)) << DescribePixel(winding, 100, 105);

    // The outline returns from the last point to the first.
    target.Clear(white);
    const XPoint triangle[] = {XPoint(20, 20), XPoint(180, 20), XPoint(20, 180)};
    {
        auto painter = Painter();
        painter->SetPen(XPen(blue, 3.0));
        painter->SetFill(XFill(white, black, XFill::None));
        painter->DrawPolygon(3, triangle, 0, 0, XPainter::FillRuleEvenOdd);
    }
    const wxImage closed = target.GetImage();
    EXPECT_TRUE(PixelIs(closed, 100, 100, blue)) << DescribePixel(closed, 100, 100);
    // This pixel lies on the closing side, from (20, 180) back to (20, 20). The one before it,
    // with x + y = 200, lies on a side that is given by two successive points.
    EXPECT_TRUE(PixelIs(closed, 20, 100, blue)) << DescribePixel(closed, 20, 100);
}

TEST_P(PainterKindTest, InvisiblePolygonDrawsNothing)
{
    const XPoint triangle[] = {XPoint(20, 20), XPoint(180, 20), XPoint(20, 180)};
    {
        auto painter = Painter();
        painter->SetPen(NoLinePen());
        // Neither outline nor interior is left to draw. The four figures are tried together, since
        // one ink pixel from any of them makes the count fail.
        painter->SetFill(XFill(red, black, XFill::None));
        painter->DrawPolygon(3, triangle, 0, 0, XPainter::FillRuleEvenOdd);
        painter->DrawRoundedRectangle(20, 20, 100, 100, 10);
        painter->DrawEllipse(20, 20, 100, 100);
        painter->DrawRectangle(20, 20, 100, 100);
    }
    EXPECT_EQ(InkInRect(target.GetImage(), 0, 0, 200, 200), 0);
}

TEST_P(PainterKindTest, LogicalOriginShiftsDrawing)
{
    {
        auto painter = Painter();
        // The origin is subtracted from page coordinates: the rectangle at (110, 60) appears at
        // (10, 10) and reaches to (40, 40). The white probe below is its middle had there been no
        // shift.
        painter->SetLogicalOrigin(100, 50);
        double x = 0;
        double y = 0;
        painter->GetLogicalOrigin(&x, &y);
        EXPECT_EQ(x, 100);
        EXPECT_EQ(y, 50);
        painter->SetPen(NoLinePen());
        painter->SetFill(XFill(red));
        painter->DrawRectangle(110, 60, 30, 30);
    }
    const wxImage image = target.GetImage();
    EXPECT_TRUE(PixelIs(image, 25, 25, red)) << DescribePixel(image, 25, 25);
    EXPECT_TRUE(PixelIs(image, 125, 75, white)) << DescribePixel(image, 125, 75);
}

TEST_P(PainterKindTest, ClipRectLimitsDrawing)
{
    {
        auto painter = Painter();
        painter->SetClipRect(XRect(0, 0, 100, 200));
        const XRect clip = painter->GetClipRect();
        EXPECT_EQ(clip, XRect(0, 0, 100, 200));
        painter->SetPen(NoLinePen());
        painter->SetFill(XFill(red));
        // The rectangle runs from x = 50 to 150 across the clip's right edge at 100, so one probe
        // lies in each half.
        painter->DrawRectangle(50, 50, 100, 100);
    }
    const wxImage image = target.GetImage();
    EXPECT_TRUE(PixelIs(image, 75, 100, red)) << DescribePixel(image, 75, 100);
    EXPECT_TRUE(PixelIs(image, 125, 100, white)) << DescribePixel(image, 125, 100);
}

TEST_P(PainterKindTest, EmptyClipRectPaintsNothing)
{
    // No area, no height, and a negative width. None of them may be taken to mean that there is no
    // clip, which would let the full-size rectangle through.
    for (const XRect& box : {XRect(10, 10, 0, 0), XRect(10, 10, 100, 0), XRect(10, 10, -5, 50)}) {
        target.Clear(white);
        {
            auto painter = Painter();
            painter->SetClipRect(box);
            const XRect clip = painter->GetClipRect();
            // The painter may report an empty clip in its own form, so the values are not compared
            // with the box that was set.
            EXPECT_TRUE(clip.width <= 0 || clip.height <= 0);
            painter->SetPen(XPen(blue, 3.0));
            painter->SetFill(XFill(red));
            painter->DrawRectangle(0, 0, 200, 200);
            DrawText(*painter, "ABC", XRect(0, 0, 200, 200), XPainter::DefaultTextAlign, false, nullptr);
        }
        EXPECT_EQ(InkInRect(target.GetImage(), 0, 0, 200, 200), 0);
    }
}

TEST_P(PainterKindTest, TargetTransformIsUnchangedAfterThePainter)
{
    {
        auto painter = Painter();
        painter->SetTransform(RotationAbout(30, 50, 50));
        painter->SetFill(XFill(red));
        painter->DrawRectangle(10, 10, 20, 20);
        DrawText(*painter, "A", XRect(10, 10, 20, 20), XPainter::DefaultTextAlign, false, nullptr);
    }
    // Drawn after the painter is gone, in the target's own coordinates. If the 30 degree rotation
    // had been left behind, the square would not cover the two opposite corners probed below.
    target.FillDirectly(150, 150, 40, 40, blue);
    const wxImage image = target.GetImage();
    EXPECT_TRUE(PixelIs(image, 152, 152, blue)) << DescribePixel(image, 152, 152);
    EXPECT_TRUE(PixelIs(image, 188, 188, blue)) << DescribePixel(image, 188, 188);
}

TEST_P(PainterKindTest, DrawTextAtPutsTheTopLeftCornerAtThePoint)
{
    {
        auto painter = Painter();
        // Pen and text colour are both black, so the check holds whichever of the two a painter
        // uses for this call.
        painter->SetPen(XPen(black));
        painter->SetTextColour(black);
        painter->DrawTextAt("HHHH", 60, 80);
    }
    const wxImage image = target.GetImage();
    // Rows 0 to 79 and columns 0 to 59 must be free of ink, so no letter starts above or to the
    // left of the given point.
    EXPECT_EQ(InkInRect(image, 0, 0, 200, 79), 0);
    EXPECT_EQ(InkInRect(image, 0, 0, 59, 200), 0);
    EXPECT_GT(InkInRect(image, 60, 80, 100, 30), 0);
}

TEST_P(PainterKindTest, WrappedTextTakesOneLinePerCharacterInANarrowBox)
{
    XRect oneLine;
    XRect wrapped;
    {
        auto painter = Painter();
        painter->SetTextColour(black);
        DrawText(*painter, "A", XRect(20, 20, 160, 160), XPainter::DefaultTextAlign, false, &oneLine);
        XTextLayout widest;
        // Measures one W with ample room. A box one unit wider than that takes any single letter
        // of "ABCD" but is meant to be too narrow for two, so the text breaks after each letter.
        widest.Update("W", XFont::Default(), 1000, XPainter::DefaultTextAlign, true);
        DrawText(*painter, "ABCD", XRect(20, 20, widest.GetWidth() + 1, 160), XPainter::DefaultTextAlign, false,
                 &wrapped);
    }
    ASSERT_GT(oneLine.height, 0);
    // Four letters give four lines; the 2 units allow for rounding of line heights.
    EXPECT_NEAR(wrapped.height, 4 * oneLine.height, 2);
}

// Without a display only the Cairo painters run: they draw on Cairo image surfaces.
#ifdef QUOREL_WITHOUT_DISPLAY
INSTANTIATE_TEST_SUITE_P(AllPainters, PainterKindTest,
                         ::testing::Values(XPainterKind::Cairo, XPainterKind::BufferedCairo),
                         [](const ::testing::TestParamInfo<XPainterKind>& info) {
                             return PainterKindName(info.param);
                         });
#else
// GoogleTest accepts only letters, digits and underscores in parameter names and needs them to be
// unique, which PainterKindName provides for these kinds.
INSTANTIATE_TEST_SUITE_P(AllPainters, PainterKindTest,
                         ::testing::Values(XPainterKind::DeviceContext, XPainterKind::BufferedDeviceContext,
                                           XPainterKind::Cairo, XPainterKind::BufferedCairo),
                         [](const ::testing::TestParamInfo<XPainterKind>& info) {
                             return PainterKindName(info.param);
                         });
#endif
