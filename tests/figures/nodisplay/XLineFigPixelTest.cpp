// Lines, block arrows and the polyline drawn through the Cairo painter onto an image with no display: the pixels
// lie where the figure's transform puts them, which is where the figure is hit; an arrow's copy and its undone
// state draw the same pixels as the arrow.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "figures/XFigFactory.h"
#include "figures/XGeomState.h"
#include "figures/kinds/XArrowFig.h"
#include "figures/kinds/XLineFig.h"
#include "figures/kinds/XPolylineFig.h"
#include "render/XCairoImage.h"
#include "render/XCairoPainter.h"

namespace {

struct FigReleaser
{
    void operator()(XFig* fig) const { fig->Release(); }
};
using FigPtr = std::unique_ptr<XFig, FigReleaser>;
using StatePtr = std::unique_ptr<XGeomState>;

constexpr int imageWidth = 200;
constexpr int imageHeight = 120;

// `fig` drawn on a white image; the painter is gone before the pixels are read, so that everything has arrived.
std::unique_ptr<XCairoImage> Render(XFig& fig)
{
    auto image = std::make_unique<XCairoImage>(imageWidth, imageHeight);
    {
        XCairoPainter painter(image->GetContext(), false);
        fig.Draw(painter);
    }
    return image;
}

bool IsWhite(const XColour& c)
{
    return c.GetRed() > 240 && c.GetGreen() > 240 && c.GetBlue() > 240;
}

bool IsDark(const XColour& c)
{
    return c.GetRed() < 100 && c.GetGreen() < 100 && c.GetBlue() < 100;
}

bool IsRed(const XColour& c)
{
    return c.GetRed() > 200 && c.GetGreen() < 60 && c.GetBlue() < 60;
}

bool SamePixels(const XCairoImage& a, const XCairoImage& b)
{
    for (int y = 0; y < imageHeight; ++y) {
        for (int x = 0; x < imageWidth; ++x) {
            if (!(a.GetPixel(x, y) == b.GetPixel(x, y))) {
                return false;
            }
        }
    }
    return true;
}

int CountPixels(const XCairoImage& image, const std::function<bool(const XColour&)>& is)
{
    int count = 0;
    for (int y = 0; y < imageHeight; ++y) {
        for (int x = 0; x < imageWidth; ++x) {
            count += is(image.GetPixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// An arrow of `type` made by the factory from the box, filled and outlined in red.
FigPtr MakeArrow(int type, double x, double y, double w, double h)
{
    FigPtr fig(XFigFactory::Instance().CreateFig(type, x, y, w, h, false));
    fig->Initialize(0);
    fig->SetPen(XPen(XColour::Red()));
    fig->SetFill(XFill(XColour::Red()));
    return fig;
}

struct Probe
{
    int x;
    int y;
    bool drawn;
};

// Each probe is drawn (or left white) as it says, and the figure is hit there exactly when it is drawn.
void ExpectProbes(XFig& fig, const std::function<bool(const XColour&)>& isDrawn, std::initializer_list<Probe> probes)
{
    const std::unique_ptr<XCairoImage> image = Render(fig);
    for (const Probe& p : probes) {
        const XColour pixel = image->GetPixel(p.x, p.y);
        if (p.drawn) {
            EXPECT_TRUE(isDrawn(pixel)) << "(" << p.x << ", " << p.y << ") should be drawn";
        } else {
            EXPECT_TRUE(IsWhite(pixel)) << "(" << p.x << ", " << p.y << ") should be white";
        }
        EXPECT_EQ(fig.HitTest(p.x + 0.5, p.y + 0.5), p.drawn) << "hit at (" << p.x << ", " << p.y << ")";
    }
}

}  // namespace

TEST(XLineFigPixels, RotatedLineIsDrawnAndHitAcrossItsOldPlace)
{
    // Horizontal through (100, 60), turned a quarter about its middle: drawn vertically at x = 100.
    XLineFig line(40, 60, 160, 60);
    line.SetPen(XPen(XColour::Black(), 3));
    line.Rotate(90);
    ExpectProbes(line, IsDark,
                 {{99, 5, true}, {99, 114, true}, {99, 60, true}, {50, 60, false}, {150, 60, false},
                  {110, 30, false}});
}

TEST(XLineFigPixels, EveryBlockArrowFillsItsOutlineWhereItIsHit)
{
    struct Case
    {
        int type;
        std::initializer_list<Probe> probes;
    };
    // The box (20, 10, 120, 100): the axis (20, 60)-(140, 60), turned half a turn about its middle (80, 60) so
    // that the single heads point right at x = 140. Head size 60 (48 for the 45° double arrow); the shaft is a third of
    // it wide on each side of the axis.
    const Case cases[] = {
        {24, {{136, 60, true}, {100, 25, true}, {100, 10, false}, {60, 60, true}, {60, 72, true}, {60, 85, false},
              {10, 60, false}, {150, 60, false}}},
        {25, {{136, 60, true}, {120, 40, true}, {120, 20, false}, {60, 60, true}, {60, 85, false}}},
        {27, {{136, 60, true}, {24, 60, true}, {80, 60, true}, {80, 80, false}, {110, 80, true}, {10, 60, false}}},
        {28, {{136, 60, true}, {24, 60, true}, {80, 60, true}, {80, 85, false}, {150, 60, false}}},
        {26, {{80, 60, false}, {30, 60, false}, {136, 60, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        FigPtr arrow = MakeArrow(c.type, 20, 10, 120, 100);
        arrow->Rotate(180);
        ExpectProbes(*arrow, IsRed, c.probes);
    }
}

TEST(XLineFigPixels, ArrowCopiesAndUndoneArrowsDrawTheSamePixels)
{
    for (int type : {24, 25, 27, 28}) {
        SCOPED_TRACE("type " + std::to_string(type));
        FigPtr arrow = MakeArrow(type, 20, 10, 120, 100);
        arrow->MovePoint(1, 150, 100);
        const std::unique_ptr<XCairoImage> original = Render(*arrow);
        ASSERT_GT(CountPixels(*original, IsRed), 1000);

        FigPtr copy(arrow->Clone());
        EXPECT_TRUE(SamePixels(*Render(*copy), *original));

        const StatePtr saved(arrow->SaveGeometry());
        arrow->SetRect(0, 0, 60, 40);
        EXPECT_FALSE(SamePixels(*Render(*arrow), *original));
        arrow->RestoreGeometry(saved.get());
        EXPECT_TRUE(SamePixels(*Render(*arrow), *original));
    }
}

TEST(XLineFigPixels, ArrowWithCoincidentEndsDrawsNothing)
{
    for (int type : {24, 25, 26, 27, 28}) {
        FigPtr arrow = MakeArrow(type, 20, 10, 120, 100);
        arrow->MovePoint(1, 20, 60);
        EXPECT_EQ(CountPixels(*Render(*arrow), IsWhite), imageWidth * imageHeight) << "type " << type;
    }
}

TEST(XLineFigPixels, RotatedPolylineIsDrawnAndHitWhereItsLegsNowRun)
{
    // The L (20, 20)-(20, 100)-(180, 100), steep enough to go down first, turned half a turn about the middle
    // of its box, (100, 60), made its centre (a polyline is made with its centre at the origin): drawn as
    // (180, 100)-(180, 20)-(20, 20).
    XPolylineFig polyline;
    polyline.SetRectFromCorners(20, 20, 180, 100);
    polyline.OnChildChanged();
    ASSERT_EQ(polyline.GetPoint(1), XPoint(20, 100));
    polyline.SetPen(XPen(XColour::Black(), 3));
    polyline.SetCenter(100, 60);
    polyline.Rotate(180);
    ExpectProbes(polyline, IsDark,
                 {{100, 20, true}, {180, 60, true}, {179, 99, true}, {100, 100, false}, {20, 60, false},
                  {100, 60, false}});
}
