// The tools and the handles through a zoomed, scrolled view: pointer positions arrive in client pixels and the
// figures answer in page units; the handles keep their screen size.
#include "editing/XCanvasCursors.h"
#include "editing/XFigDragTool.h"
#include "editing/XViewTransform.h"
#include "figures/XFigDefaults.h"
#include "figures/kinds/XLineFig.h"
#include "XToolFixture.h"

namespace {

struct ViewCase
{
    double zoom;
    int scrollX;
    int scrollY;
};

const ViewCase views[] = {
    {0.5, 0, 0}, {0.5, 13, 7}, {1.0, 20, 10}, {2.0, 0, 0}, {2.0, 150, 90}, {4.0, 330, 310},
};

class XZoomedEditingTest : public XToolFixture
{
protected:
    // The view scale sits in a singleton that outlives the fixture, so it goes back to 1.0 here;
    // otherwise the next test would start with the scale left by the last zoom shown.
    ~XZoomedEditingTest() override { XFigDefaults::Instance().SetViewScale(1.0); }

    // Must run before any position is converted: Client() reads these same view fields, so a press
    // made earlier would still go through the previous case's zoom and scroll.
    void Show(const ViewCase& c)
    {
        view.zoom = c.zoom;
        view.scrollX = c.scrollX;
        view.scrollY = c.scrollY;
    }
    // The client pixel that shows page point (x, y).
    XPoint Client(double x, double y) const
    {
        return XViewTransform(view.zoom, view.scrollX, view.scrollY).ToScreen(XPoint(x, y));
    }
    // Takes page units and hands Press() client pixels, so the tool under test has to turn them
    // back; a wrong inverse moves the press off the intended page point.
    void PressAt(double x, double y, int keys = noKeys) { Press(Client(x, y).x, Client(x, y).y, keys); }
    void DragTo(double x, double y) { Drag(Client(x, y).x, Client(x, y).y); }
    void ReleaseAt(double x, double y) { Release(Client(x, y).x, Client(x, y).y); }
};

}  // namespace

TEST_F(XZoomedEditingTest, AClickSelectsTheFigureUnderThePointerAtEveryZoom)
{
    for (const ViewCase& c : views) {
        SCOPED_TRACE(testing::Message() << c.zoom << " scrolled " << c.scrollX << "," << c.scrollY);
        Show(c);
        XFig* rect = Add(XFig::rectType, 100, 100, 80, 60);
        PressAt(175, 155);
        ReleaseAt(175, 155);
        EXPECT_TRUE(selection().IsSelected(rect));
        // Just outside the figure's right edge, by a page unit, between its handles.
        PressAt(181, 145);
        ReleaseAt(181, 145);
        // The second press misses by one page unit, just half a pixel at zoom 0.5, and a click on
        // the empty page has to drop the selection made by the first.
        EXPECT_EQ(0, selection().GetCount());
        Discard(rect);
    }
}

TEST_F(XZoomedEditingTest, ADragMovesTheFigureByThePageDistanceSnappedToThePageGrid)
{
    for (const ViewCase& c : views) {
        SCOPED_TRACE(testing::Message() << c.zoom << " scrolled " << c.scrollX << "," << c.scrollY);
        Show(c);
        XFig* rect = Add(XFig::rectType, 100, 100, 80, 60);
        const int recorded = history.GetUndoCount();
        // From (115, 115) to (144, 126): the pointer's snapped page positions differ by (20, 10) on the grid of 10.
        PressAt(115, 115);
        DragTo(130, 120);
        ReleaseAt(144, 126);
        // 115 snaps up to 120 on both axes, 144 to 140 and 126 to 130, which gives the move of
        // (20, 10). Snapping 115 down would give (30, 20) instead.
        ExpectBox(rect, 120, 110, 80, 60);
        EXPECT_EQ(recorded + 1, history.GetUndoCount());
        history.Undo();
        ExpectBox(rect, 100, 100, 80, 60);
        Discard(rect);
    }
}

TEST_F(XZoomedEditingTest, ADrawnFigureLiesOnThePageGridAtEveryZoom)
{
    tool().SetMode(XDefaultTool::createMode);
    for (const ViewCase& c : views) {
        SCOPED_TRACE(testing::Message() << c.zoom << " scrolled " << c.scrollX << "," << c.scrollY);
        Show(c);
        PressAt(103, 98);
        DragTo(150, 130);
        ReleaseAt(196, 142);
        ASSERT_EQ(1, FigCount());
        // Both corners snap in page units: (103, 98) to (100, 100) and (196, 142) to (200, 140),
        // hence a box of 100 by 40.
        ExpectBox(controller.GetFigs().GetHead()->item, 100, 100, 100, 40);
        selection().Clear();
        Discard(controller.GetFigs().GetHead()->item);
        tool().SetMode(XDefaultTool::createMode);
    }
}

TEST_F(XZoomedEditingTest, HandlesAreHitWithinTheirScreenSizeAtEveryZoom)
{
    // Three pixels off a corner lie on its handle (7 pixels wide), five pixels off do not: at every zoom.
    for (const ViewCase& c : views) {
        SCOPED_TRACE(testing::Message() << c.zoom << " scrolled " << c.scrollX << "," << c.scrollY);
        Show(c);
        XFig* rect = Add(XFig::rectType, 100, 100, 80, 60);
        selection().Select(rect, true);
        const XPoint corner = Client(100, 100);
        // The offset is added after the conversion, so it is three pixels at each zoom: 6 page
        // units at 0.5 but 0.75 at 4.0. No press comes before it, so this is a plain hover.
        Drag(corner.x - 3, corner.y - 3);
        EXPECT_EQ(XCanvasCursors::SizeNWSE, view.cursor);
        Drag(corner.x - 5, corner.y - 5);
        EXPECT_EQ(XCanvasCursors::Arrow, view.cursor);
        const XPoint far = Client(180, 160);
        Drag(far.x + 3, far.y + 3);
        EXPECT_EQ(XCanvasCursors::SizeNWSE, view.cursor);
        selection().Clear();
        Discard(rect);
    }
}

TEST_F(XZoomedEditingTest, AThinLineKeepsItsScreenToleranceZoomedOutAndItsPageToleranceZoomedIn)
{
    XFig* line = Add(XLineFig::lineType, 100, 100, 100, 0);
    // Read in page units, 0.9 pixels at zoom 0.1 is 9 units and still a hit, while 4.5 pixels at
    // zoom 4.0 is 1.125 units and a miss: the reach is about a pixel zoomed out and about a unit
    // zoomed in.
    const struct
    {
        double zoom;
        double offPixels;  // below the line, in screen pixels
        bool hit;
    } cases[] = {
        {1.0, 0.5, true}, {1.0, 1.5, false}, {0.5, 0.5, true}, {0.5, 1.5, false},
        {0.1, 0.9, true}, {4.0, 2.0, true}, {4.0, 4.5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " " << c.offPixels);
        Show({c.zoom, 0, 0});
        const XPoint on = Client(150, 100);
        Drag(on.x, on.y + c.offPixels);
        EXPECT_EQ(c.hit, controller.GetHoverFig() == line);
    }
    Discard(line);
}

TEST_F(XZoomedEditingTest, APartialRepaintCoversTheFiguresZoomedArea)
{
    Show({2.0, 40, 20});
    XFig* rect = Add(XFig::rectType, 100, 100, 80, 60);
    view.areaCount = 0;
    controller.RefreshFig(rect);
    ASSERT_EQ(1, view.areaCount);
    const XRect shown = XViewTransform(2.0, 40, 20).ToScreen(XCanvasController::FigArea(rect));
    EXPECT_LE(view.lastArea.x, shown.x);
    EXPECT_LE(view.lastArea.y, shown.y);
    EXPECT_GE(view.lastArea.GetRight(), shown.GetRight());
    EXPECT_GE(view.lastArea.GetBottom(), shown.GetBottom());
    // The area has to contain the whole figure, yet stay within four pixels of its width, so
    // repainting a much wider area would not pass.
    EXPECT_LE(view.lastArea.width, shown.width + 4);
    Discard(rect);
}
