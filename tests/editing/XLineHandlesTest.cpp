/*
 * Checks the handle set for figures edited by their points: lines, polylines and block arrows. A
 * hit test turns a position into a point index, or -1, and also makes that point the active one.
 * The hit is then passed to a drag, which moves the point through the figure, and painting marks
 * the active point with an extra frame. Positions are those where the figure is shown, so a
 * rotated line is found and dragged at its turned ends.
 */
#include "editing/XLineHandles.h"

#include <gtest/gtest.h>

#include <string>

#include "editing/XHitInfo.h"
#include "figures/XFigHolder.h"
#include "figures/XRecordingPainter.h"
#include "figures/kinds/XArrowFig.h"
#include "figures/kinds/XLineFig.h"
#include "figures/kinds/XPolylineFig.h"
#include "figures/kinds/XPolylineGeomState.h"

namespace {

// Besides returning the hit, this changes the handle set: the point found, or -1, becomes its
// active point. The paint test below calls it for that effect alone.
XHitInfo HitAt(XLineHandles& handles, double x, double y)
{
    XHitInfo hit;
    handles.HitInfo(x, y, hit);
    return hit;
}

// A polyline through exactly the given vertices.
XHeldFig<XPolylineFig> Polyline(std::initializer_list<XPoint> vertices)
{
    auto fig = HoldFig(new XPolylineFig());
    XArray<XPoint> points;
    for (const XPoint& p : vertices) {
        points.Append(p);
    }
    // Restoring a saved state sets the vertices as they are, so even a path that folds back on
    // itself can be built.
    XPolylineGeomState state(0, 0, 0, 0, 0, 0, XMatrix(), points);
    fig->RestoreGeometry(&state);
    fig->OnChildChanged();
    return fig;
}

// The localised text followed by the figure's name.
std::string TextWithName(const char* text, const XFig& fig)
{
    // The name follows the text directly, with no space between.
    return std::string(text) + fig.GetName().CStr();
}

}  // namespace

// Where points overlap, the lower position in the search order wins: first the start, then the
// last point, then the inner ones.
TEST(XLineHandles, PointsAreFoundEndsFirstThenInnerPointsInOrder)
{
    struct Case
    {
        const char* name;
        double x;
        double y;
        int handle;
    };
    // A line so short that the squares of its ends overlap.
    auto shortLine = HoldFig(new XLineFig(0, 0, 4, 0));
    XLineHandles shortHandles(shortLine.get());
    // At 2, 0 the pointer is 2 away from both ends, 0, 0 and 4, 0, and the start is taken. At 6, 0
    // it is 2 from the end but 6 from the start, so the end is found.
    const Case shortCases[] = {
        {"both ends", 2, 0, 0},
        {"only the end", 6, 0, 1},
        {"beside", 20, 0, -1},
    };
    for (const Case& c : shortCases) {
        const XHitInfo hit = HitAt(shortHandles, c.x, c.y);
        EXPECT_EQ(hit.handle, c.handle) << c.name;
        // A miss also resets the active point, to -1, so no frame stays behind on a point the
        // pointer has left.
        EXPECT_EQ(shortHandles.GetActivePoint(), c.handle) << c.name;
        EXPECT_EQ(hit.cursorId, 0) << c.name;
        EXPECT_EQ(hit.statusText.CStr(), TextWithName(c.handle >= 0 ? "拖动鼠标修改" : "拖动鼠标移动", *shortLine))
            << c.name;
    }

    // An L whose last vertex sits on its second one: the end comes before the inner point.
    auto folded = Polyline({{0, 0}, {100, 0}, {100, 60}, {100, 2}});
    XLineHandles foldedHandles(folded.get());
    ASSERT_EQ(folded->GetPointCount(), 4);
    // The point 100, 1 is 1 away from both vertex 1 at 100, 0 and vertex 3 at 100, 2, and vertex 3
    // is reported because it is the end of the line.
    const Case foldedCases[] = {
        {"first", 1, 1, 0},
        {"last before the inner one under it", 100, 1, 3},
        {"inner", 100, 60, 2},
        {"on a segment", 50, 0, -1},
    };
    for (const Case& c : foldedCases) {
        EXPECT_EQ(HitAt(foldedHandles, c.x, c.y).handle, c.handle) << c.name;
    }
}

TEST(XLineHandles, DraggingAPointMovesItThroughTheFigure)
{
    auto line = HoldFig(new XLineFig(10, 10, 110, 60));
    XLineHandles lineHandles(line.get());
    XHitInfo end = HitAt(lineHandles, 110, 60);
    ASSERT_EQ(end.handle, 1);
    // The first two numbers are where the pointer is now, the next two where it was pressed.
    lineHandles.Drag(200, 90, 110, 60, end);
    EXPECT_EQ(line->GetEnd(), XPoint(200, 90));
    EXPECT_EQ(line->GetStart(), XPoint(10, 10));

    // An inner vertex of a polyline keeps its segments horizontal and vertical.
    auto polyline = Polyline({{0, 0}, {100, 0}, {100, 60}});
    XLineHandles polylineHandles(polyline.get());
    const XHitInfo bend = HitAt(polylineHandles, 100, 0);
    ASSERT_EQ(bend.handle, 1);
    polylineHandles.Drag(80, 10, 100, 0, bend);
    // Moving vertex 1 must take its neighbours along: vertex 0 shares its y on the horizontal
    // segment and vertex 2 its x on the vertical one.
    EXPECT_EQ(polyline->GetPoint(0).y, polyline->GetPoint(1).y);
    EXPECT_EQ(polyline->GetPoint(1).x, polyline->GetPoint(2).x);
    EXPECT_EQ(polylineHandles.GetActivePoint(), 1);

    // A block arrow rebuilds its outline around the moved end.
    auto arrow = MakeFig<XArrowFig>(XArrowFig::single45Type, 0, 50, 100, 50);
    ASSERT_NE(arrow, nullptr);
    XLineHandles arrowHandles(arrow.get());
    // The handle's position is asked for instead of assumed, and the hit test must then find the
    // same point there.
    const XPoint tip = arrowHandles.GetHandlePoint(0);
    const XHitInfo start = HitAt(arrowHandles, tip.x, tip.y);
    ASSERT_EQ(start.handle, 0);
    const XRect before = arrow->GetRect();
    arrowHandles.Drag(tip.x - 50, tip.y, tip.x, tip.y, start);
    EXPECT_EQ(arrow->GetPoint(0), XPoint(tip.x - 50, tip.y));
    EXPECT_LT(arrow->GetRect().x, before.x);

    // An index that names no point changes nothing.
    XHitInfo none;
    // The line has points 0 and 1 only, so index 7 is out of range and the drag must be ignored.
    none.handle = 7;
    lineHandles.Drag(0, 0, 0, 0, none);
    EXPECT_EQ(line->GetEnd(), XPoint(200, 90));
}

TEST(XLineHandles, PointsOfATurnedLineAreWhereTheLineIsShown)
{
    auto line = HoldFig(new XLineFig(0, 0, 100, 0));
    line->Rotate(90, 0, 0);  // the end is shown at (0, 100)
    XLineHandles handles(line.get());
    EXPECT_EQ(HitAt(handles, 0, 100).handle, 1);
    // The end's place before the rotation must no longer be a handle.
    EXPECT_EQ(HitAt(handles, 100, 0).handle, -1);
    XHitInfo end;
    end.handle = 1;
    // The pointer's position has to be turned back before it is stored: shown at 0, 50, the end is
    // 50, 0 in the line's own coordinates. The comparison allows for rounding in the rotation.
    handles.Drag(0, 50, 0, 100, end);
    EXPECT_NEAR(line->GetEnd().x, 50, 1e-9);
    EXPECT_NEAR(line->GetEnd().y, 0, 1e-9);
}

TEST(XLineHandles, PaintsASquarePerPointAFrameOnTheActiveOneAndCrossesOnTheEnds)
{
    struct Case
    {
        bool locked;
        XColour marks;
    };
    const Case cases[] = {{false, XColour(0, 255, 0)}, {true, XColour(192, 192, 192)}};
    for (const Case& c : cases) {
        auto polyline = Polyline({{0, 0}, {100, 0}, {100, 60}, {200, 60}});
        polyline->SetLocked(c.locked);
        XLineHandles handles(polyline.get());
        XRecordingPainter before;
        handles.Paint(before);
        EXPECT_EQ(before.Calls("DrawRectangle").size(), 4u);
        EXPECT_EQ(before.Calls("DrawLine").size(), 4u);  // two diagonals on each end

        // Makes vertex 2 the active point; the hit itself is not needed.
        HitAt(handles, 100, 60);
        XRecordingPainter painter;
        handles.Paint(painter);
        const auto rects = painter.Calls("DrawRectangle");
        ASSERT_EQ(rects.size(), 5u);
        // Each square is 7 wide and centred on its vertex: 100 - 3.5 = 96.5 and 60 - 3.5 = 56.5.
        // The frame is 11 wide around the same centre, so it starts at 94.5, 54.5.
        EXPECT_EQ(rects[2].args, (std::vector<double>{96.5, 56.5, 7, 7}));
        EXPECT_EQ(rects[2].fill.GetColour(), c.marks);
        EXPECT_EQ(rects[2].pen.GetColour(), XColour::Black());
        EXPECT_EQ(rects[4].args, (std::vector<double>{94.5, 54.5, 11, 11}));
        // The frame comes after the squares and has no fill, so it does not cover the mark inside
        // it.
        EXPECT_EQ(rects[4].fill.GetType(), XFill::None);
        EXPECT_EQ(rects[4].transform, XMatrix());
    }
}
