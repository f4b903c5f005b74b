// Layers and figures painted into an image through both painters, checked pixel by pixel.
#include <gtest/gtest.h>

#include <wx/image.h>

#include <memory>

#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XFigDefaults.h"
#include "figures/XFigLayer.h"
#include "figures/XGeomState.h"
#include "figures/XPageLayer.h"
#include "render/XImageTarget.h"

namespace {

const XColour white(255, 255, 255);
const XColour red(255, 0, 0);
const XColour desk(0, 204, 204);
const XColour grid(212, 208, 200);
const XColour paperShadow(87, 87, 87);
const XColour figShadow(102, 102, 102);

XColour PixelAt(const wxImage& image, int x, int y)
{
    return XColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

std::string Describe(const XColour& c)
{
    return "(" + std::to_string(c.GetRed()) + ", " + std::to_string(c.GetGreen()) + ", " +
           std::to_string(c.GetBlue()) + ")";
}

// True when the pixel at (x, y) or one of its horizontal neighbours has the colour: a one-unit line may fall on
// either side of its coordinate depending on the painter.
bool ColumnNear(const wxImage& image, int x, int y, const XColour& colour)
{
    for (int dx = -1; dx <= 1; ++dx) {
        if (PixelAt(image, x + dx, y) == colour) {
            return true;
        }
    }
    return false;
}

// Hands out a figure the caller must pass on: the tests give it to AddFig, keep using the pointer
// and do not release it themselves. Pen and fill share one colour, so a sample near the edge reads
// the same as one in the middle.
XFig* RedFig(double x, double y, double w, double h)
{
    XFig* fig = new XFig(x, y, w, h);
    fig->SetFill(XFill(red));
    fig->SetPen(XPen(red));
    return fig;
}

// Runs each test once per painter mode, the mode being the int parameter that Paint passes to
// CreatePainter. The grid step lives in a process-wide singleton, so the fixture sets it before a
// test and puts it back afterwards; otherwise the order of tests could change what is painted.
class XLayerRender : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        savedStep = XFigDefaults::Instance().GetGridStep();
        XFigDefaults::Instance().SetGridStep(16);
    }
    void TearDown() override { XFigDefaults::Instance().SetGridStep(savedStep); }

    wxImage Paint(XDrawing& drawing, int width = 300, int height = 240)
    {
        XImageTarget target(width, height);
        {
            // The inner scope destroys the painter before GetImage is called, so the image is
            // fetched when no painter is still at work on the target.
            std::unique_ptr<XPainter> painter = target.CreatePainter(GetParam());
            drawing.Paint(*painter);
        }
        return target.GetImage();
    }

private:
    double savedStep = 16;
};

}  // namespace

TEST_P(XLayerRender, PageLayerPaintsDeskShadowPaperAndGrid)
{
    XDrawing drawing;
    auto* page = new XPageLayer();
    // The paper covers x from 20 to 120 and y from 20 to 100. The sample points and loop limits
    // below all follow from these edges.
    page->SetPageOrigin(20, 20);
    page->SetPageSize(100, 80);
    drawing.AddLayer(page);
    const wxImage image = Paint(drawing);
    ASSERT_TRUE(image.IsOk());

    EXPECT_EQ(PixelAt(image, 10, 10), desk) << Describe(PixelAt(image, 10, 10));
    EXPECT_EQ(PixelAt(image, 200, 200), desk);
    // 3 units right of the paper's edge at 120; the next sample is 3 below its edge at 100. Both
    // lie in the shadow strip rather than on paper or desk.
    EXPECT_EQ(PixelAt(image, 123, 90), paperShadow) << Describe(PixelAt(image, 123, 90));
    EXPECT_EQ(PixelAt(image, 60, 103), paperShadow) << Describe(PixelAt(image, 60, 103));
    // 8 units in from the corner, half a grid step, so the first lines at 36 are still 8 away.
    EXPECT_EQ(PixelAt(image, 28, 28), white);
    // Vertical grid lines at pageX + 16 ... pageX + 96, with plain paper between them.
    for (int x = 36; x <= 116; x += 16) {
        EXPECT_TRUE(ColumnNear(image, x, 60, grid)) << "line at x = " << x << ": " << Describe(PixelAt(image, x, 60));
        // The last line, at 116, has no paper 8 units further on: 124 is past the edge at 120. The
        // last gap sampled is therefore at 108.
        if (x + 8 < 120) {
            EXPECT_EQ(PixelAt(image, x + 8, 60), white) << "between lines at x = " << x + 8;
        }
    }
    // Horizontal ones at pageY + 16 ... pageY + 64.
    for (int y = 36; y <= 84; y += 16) {
        bool found = false;
        for (int dy = -1; dy <= 1; ++dy) {
            // Column 44 is midway between the vertical lines at 36 and 52, so a grid-coloured
            // pixel found here belongs to a horizontal line.
            found = found || PixelAt(image, 44, y + dy) == grid;
        }
        EXPECT_TRUE(found) << "line at y = " << y;
    }
}

TEST_P(XLayerRender, HiddenPageLayerPaintsNothingButFiguresAboveStillPaint)
{
    XDrawing drawing;
    auto* page = new XPageLayer();
    page->SetPageSize(100, 80);
    page->SetHidden(true);
    drawing.AddLayer(page);
    auto* figs = new XFigLayer(nullptr);
    drawing.AddLayer(figs);
    figs->AddFig(RedFig(150, 150, 40, 40));
    const wxImage image = Paint(drawing);

    // White is the background of an image nothing was painted on, as in the tests below that have
    // no page layer.
    EXPECT_EQ(PixelAt(image, 10, 10), white);
    EXPECT_EQ(PixelAt(image, 50, 40), white);
    EXPECT_EQ(PixelAt(image, 170, 170), red);
}

TEST_P(XLayerRender, ShadowLandsAtTheOffsetAndTheFigureStaysPut)
{
    XDrawing drawing;
    auto* figs = new XFigLayer(nullptr);
    drawing.AddLayer(figs);
    XFig* fig = RedFig(40, 40, 60, 40);
    fig->SetShadow(true);
    figs->AddFig(fig);
    // Taken before painting and compared afterwards: drawing the shadow must not leave the figure
    // moved or its transform altered.
    std::unique_ptr<XGeomState> before(fig->SaveGeometry());

    const wxImage image = Paint(drawing);

    EXPECT_EQ(PixelAt(image, 70, 60), red);
    // The figure ends at x = 100 and y = 80, so this point is 6 outside both edges and only the
    // shadow can colour it. With the white sample at x = 115, it puts the horizontal offset
    // between 6 and 15.
    EXPECT_EQ(PixelAt(image, 106, 86), figShadow) << Describe(PixelAt(image, 106, 86));
    EXPECT_EQ(PixelAt(image, 106, 56), figShadow);
    EXPECT_EQ(PixelAt(image, 46, 88), white);
    EXPECT_EQ(PixelAt(image, 115, 60), white);
    std::unique_ptr<XGeomState> after(fig->SaveGeometry());
    EXPECT_TRUE(before->IsEqual(after.get()));
    EXPECT_EQ(fig->GetRect(), XRect(40, 40, 60, 40));
    EXPECT_EQ(fig->GetTransform(), XMatrix());
}

TEST_P(XLayerRender, RotatedFigureIsDrawnRotated)
{
    XDrawing drawing;
    auto* figs = new XFigLayer(nullptr);
    drawing.AddLayer(figs);
    // A 100 x 20 bar across (50, 50), stood upright by a quarter turn.
    XFig* fig = RedFig(0, 40, 100, 20);
    // The turn is about the middle (50, 50), so the bar then covers x from 40 to 60 and y from 0
    // to 100. The two white samples lie where the bar would be without the turn.
    fig->Rotate(90);
    figs->AddFig(fig);
    const wxImage image = Paint(drawing);

    EXPECT_EQ(PixelAt(image, 50, 10), red);
    EXPECT_EQ(PixelAt(image, 50, 90), red);
    EXPECT_EQ(PixelAt(image, 10, 50), white);
    EXPECT_EQ(PixelAt(image, 90, 50), white);
}

TEST_P(XLayerRender, LaterFiguresPaintOverEarlierOnes)
{
    XDrawing drawing;
    auto* figs = new XFigLayer(nullptr);
    drawing.AddLayer(figs);
    figs->AddFig(RedFig(20, 20, 60, 60));
    XFig* upper = new XFig(50, 50, 60, 60);
    upper->SetFill(XFill(XColour::Blue()));
    figs->AddFig(upper);
    const wxImage image = Paint(drawing);

    // The squares overlap from 50 to 80 on both axes. This point is in the middle of that overlap,
    // 15 units from the upper square's outline, which keeps its default pen.
    EXPECT_EQ(PixelAt(image, 65, 65), XColour::Blue());
    EXPECT_EQ(PixelAt(image, 30, 30), red);
}

INSTANTIATE_TEST_SUITE_P(BothPainters, XLayerRender,
                         ::testing::Values(int(XImageTarget::DeviceContextMode), int(XImageTarget::CairoMode)),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The returned word becomes part of the test name, so it must be
                             // unique among the parameters and made of letters, digits or
                             // underscores.
                             return info.param == XImageTarget::CairoMode ? "Cairo" : "DeviceContext";
                         });
