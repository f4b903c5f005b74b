// A few closed kinds drawn through the Cairo painter onto an image with no display: filled where the outline
// is, white outside it, turned when rotated, the shadow displaced, the hatch in the pen's colour over the fill.
#include <gtest/gtest.h>

#include <memory>

#include "figures/XFigHolder.h"
#include "figures/kinds/XEllipseFig.h"
#include "figures/kinds/XPolygonFig.h"
#include "figures/kinds/XRectFig.h"
#include "render/XCairoImage.h"
#include "render/XCairoPainter.h"

namespace {

const XColour fillColour(255, 0, 0);

// `fig` drawn alone on a white 200 x 200 image, ports left out as printing does.
std::unique_ptr<XCairoImage> Drawn(XFig& fig)
{
    auto image = std::make_unique<XCairoImage>(200, 200);
    XCairoPainter painter(image->GetContext(), false);
    painter.SetNoBackground(true);
    fig.Draw(painter);
    return image;
}

template <class T>
XHeldFig<T> Filled(T* fig)
{
    XHeldFig<T> held = HoldFig(fig);
    fig->Initialize(2);
    fig->SetFill(XFill(fillColour));
    fig->SetPen(XPen(XColour::Black(), 1.0));
    return held;
}

}  // namespace

TEST(XClosedKindPixels, EllipseIsFilledInsideAndNotInTheCornersOfItsBox)
{
    XHeldFig<XEllipseFig> fig = Filled(new XEllipseFig(20, 40, 160, 100));
    const auto image = Drawn(*fig);
    EXPECT_EQ(image->GetPixel(100, 90), fillColour);
    EXPECT_EQ(image->GetPixel(30, 50), XColour::White());
    EXPECT_EQ(image->GetPixel(170, 130), XColour::White());
    EXPECT_EQ(image->GetPixel(100, 20), XColour::White());
}

TEST(XClosedKindPixels, RotatedStarIsDrawnTurned)
{
    XHeldFig<XPolygonFig> fig = HoldFig(new XPolygonFig(15, 50, 50, 100, 100));
    fig->Initialize(1);
    fig->SetFill(XFill(fillColour));
    // Upright: the top tip is filled just below its point, and the notch between the two lower tips is empty.
    {
        const auto image = Drawn(*fig);
        EXPECT_EQ(image->GetPixel(100, 62), fillColour);
        EXPECT_EQ(image->GetPixel(100, 145), XColour::White());
    }
    fig->Rotate(180);
    const auto image = Drawn(*fig);
    EXPECT_EQ(image->GetPixel(100, 62), XColour::White());
    EXPECT_EQ(image->GetPixel(100, 138), fillColour);
}

TEST(XClosedKindPixels, ShadowLiesBehindAtTheOffsetInTheShadowColour)
{
    XHeldFig<XRectFig> fig = Filled(new XRectFig(40, 40, 80, 60));
    fig->SetShadow(true);
    fig->SetShadowOffset(XPoint(10, 10));
    fig->SetShadowFill(XFill(XColour(0, 0, 255)));
    const auto image = Drawn(*fig);
    EXPECT_EQ(image->GetPixel(80, 70), fillColour);
    EXPECT_EQ(image->GetPixel(125, 105), XColour(0, 0, 255));
    EXPECT_EQ(image->GetPixel(45, 105), XColour::White());
}

TEST(XClosedKindPixels, HatchedSquareShowsTheHatchOverTheBackground)
{
    XHeldFig<XPolygonFig> fig = HoldFig(new XPolygonFig(10, 20, 20, 160, 160));
    fig->Initialize(1);
    // The hatch lines take the pen's colour over the fill colour.
    fig->SetFill(XFill(XColour(255, 255, 0), XColour::Black(), XFill::CrossHatch));
    fig->SetPen(XPen(XColour(0, 0, 255), 1.0));
    const auto image = Drawn(*fig);
    int hatch = 0;
    int background = 0;
    for (int y = 40; y < 160; ++y) {
        for (int x = 40; x < 160; ++x) {
            const XColour c = image->GetPixel(x, y);
            hatch += c.GetBlue() > 200 && c.GetRed() < 50 ? 1 : 0;
            background += c == XColour(255, 255, 0) ? 1 : 0;
        }
    }
    EXPECT_GT(hatch, 200);
    EXPECT_GT(background, 2000);
    EXPECT_EQ(image->GetPixel(10, 10), XColour::White());
}
