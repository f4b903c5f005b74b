/*
 * Checks the behaviour of a polyline figure through its public calls: drawing and dragging
 * vertices, tidying the route, hit testing, resizing, walking its length, cloning, undo states and
 * painting. Most tests put a vertex list in place with SetVertices, apply one operation and
 * compare the whole list, often from a table of cases. Two things recur: the box is derived from
 * the vertices and can lag behind them until OnChildChanged runs, and a parent must hear of a
 * change once. XCountingGroup counts those reports, so tests attach it after the vertices are set.
 */
#include "figures/kinds/XPolylineFig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "XPointRecordingPainter.h"
#include "figures/XFigFactory.h"
#include "figures/XMouseEvent.h"
#include "figures/kinds/XPolylineGeomState.h"

namespace {

struct FigReleaser
{
    // Figures are given up through Release, whereas the geometry states held by StatePtr are
    // deleted in the ordinary way.
    void operator()(XFig* fig) const { fig->Release(); }
};
using FigPtr = std::unique_ptr<XFig, FigReleaser>;
using StatePtr = std::unique_ptr<XGeomState>;
using Points = std::vector<XPoint>;

XArray<XPoint> ArrayOf(const Points& points)
{
    XArray<XPoint> array;
    for (const XPoint& p : points) {
        array.Append(p);
    }
    return array;
}

Points VerticesOf(const XFig& fig)
{
    const XArray<XPoint> points = fig.GetPoints();
    return Points(points.Data(), points.Data() + points.Count());
}

// A polyline with the given vertices, put there the way undo puts a list back, then refitted.
void SetVertices(XPolylineFig& fig, const Points& points)
{
    // The zero box is only a placeholder that OnChildChanged replaces. Both calls report to a
    // parent if there is one, so call this helper before SetParent in a test that counts changes.
    const XPolylineGeomState state(0, 0, 0, 0, 0, 0, XMatrix(), ArrayOf(points));
    fig.RestoreGeometry(&state);
    fig.OnChildChanged();
}

std::string Describe(const Points& points)
{
    std::string text;
    for (const XPoint& p : points) {
        text += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
    }
    return text;
}

// Counts the changes its children report.
class XCountingGroup : public XFig
{
public:
    XCountingGroup() : XFig(0, 0, 500, 500) {}
    // Replaces the base reaction with a bare count, so the group's own geometry stays put while
    // its children change.
    void OnChildChanged() override { ++childChanges; }

    int childChanges = 0;
};

// The comparison is exact on purpose: a dragged neighbour takes over the very coordinate of the
// moved vertex, so no rounding is expected. Two equal points count as parallel.
bool IsAxisParallel(const XPoint& a, const XPoint& b)
{
    return a.x == b.x || a.y == b.y;
}

}  // namespace

TEST(XPolylineFig, NewPolylineIsEmptyTypeOneNamedAfterItsType)
{
    XPolylineFig fig;
    EXPECT_EQ(fig.GetType(), XPolylineFig::polylineType);
    EXPECT_STREQ(fig.GetName().CStr(), "连接线");
    EXPECT_EQ(fig.GetTooltip(), fig.GetName());
    EXPECT_EQ(fig.GetRect(), XRect(0, 0, 0, 0));
    EXPECT_EQ(fig.GetPointCount(), 0);
    // (-1, -1) is the answer for an index without a vertex, and on an empty list that includes
    // index 0.
    EXPECT_EQ(fig.GetPoint(0), XPoint(-1, -1));
    EXPECT_TRUE(fig.IsPointBased());
    EXPECT_FALSE(fig.HitTest(0, 0));
    EXPECT_FALSE(fig.IsInsideRect(XRect(-10, -10, 20, 20)));
    EXPECT_EQ(fig.GetPerimeterLength(), 0);
    // With nothing to walk along, the output point must keep what the caller had in it, so it
    // starts with a recognisable value.
    XPoint out(7, 7);
    fig.GetPerimeterPoint(5, out);
    EXPECT_EQ(out, XPoint(7, 7));
    XPointRecordingPainter painter;
    fig.Draw(painter);
    EXPECT_TRUE(painter.Calls("DrawLines").empty());
    // A refit with no vertices must leave the empty box alone and not build one from minimum and
    // maximum values that were never set.
    fig.OnChildChanged();
    EXPECT_EQ(fig.GetRect(), XRect(0, 0, 0, 0));
}

TEST(XPolylineFig, DrawingLikeABoxMakesAnLThatGoesVerticalFirstWhenSteep)
{
    struct Case
    {
        XPoint press;
        XPoint pointer;
        Points expected;
    };
    // Vertical first puts the bend at (press.x, pointer.y), horizontal first at (pointer.x,
    // press.y). For a width of 100 the switch lies at a height of 48: 48 goes vertical first and
    // 47.9 does not, and -48 behaves like 48. A height of 0 is an exception that also goes
    // vertical first, which leaves the bend on the start point.
    const Case cases[] = {
        {{0, 0}, {100, 30}, {{0, 0}, {100, 0}, {100, 30}}},
        {{0, 0}, {100, 60}, {{0, 0}, {0, 60}, {100, 60}}},
        {{0, 0}, {100, 0}, {{0, 0}, {0, 0}, {100, 0}}},
        {{0, 0}, {100, 48}, {{0, 0}, {0, 48}, {100, 48}}},
        {{0, 0}, {100, 47.9}, {{0, 0}, {100, 0}, {100, 47.9}}},
        {{0, 0}, {100, -48}, {{0, 0}, {0, -48}, {100, -48}}},
        {{50, 50}, {0, 0}, {{50, 50}, {50, 0}, {0, 0}}},
        {{50, 50}, {10, 40}, {{50, 50}, {10, 50}, {10, 40}}},
        {{5, 5}, {5, 5}, {{5, 5}, {5, 5}, {5, 5}}},
    };
    for (const Case& c : cases) {
        XPolylineFig fig;
        fig.SetRectFromCorners(c.press.x, c.press.y, c.pointer.x, c.pointer.y);
        EXPECT_EQ(VerticesOf(fig), c.expected) << "to (" << c.pointer.x << ", " << c.pointer.y << ")";
    }
}

TEST(XPolylineFig, LaterDragsMoveTheBendAndTheEndAndTheBoxWaitsForTheRefit)
{
    XCountingGroup group;
    XPolylineFig fig;
    fig.SetParent(&group);
    fig.SetRectFromCorners(10, 10, 110, 20);
    // The first drag was 100 wide and 10 high, this one is 50 wide and 80 high, so the bend
    // changes sides in the middle of a drag. Three vertices remain, because later calls rewrite
    // the bend and the end and add nothing.
    fig.SetRectFromCorners(10, 10, 60, 90);
    EXPECT_EQ(VerticesOf(fig), (Points{{10, 10}, {10, 90}, {60, 90}}));
    // The first vertex stays where the drag began even if the press point given later differs.
    fig.SetRectFromCorners(0, 0, 30, 5);
    // The height of 5 against a width of 30 gives horizontal first, so the bend is (30, 0), with
    // its y taken from the press point passed in this call and not from the stored first vertex.
    EXPECT_EQ(VerticesOf(fig), (Points{{10, 10}, {30, 0}, {30, 5}}));
    EXPECT_EQ(fig.GetRect(), XRect(0, 0, 0, 0));
    EXPECT_EQ(group.childChanges, 0);
    fig.OnChildChanged();
    // x runs from 10 to 30 and y from 0 to 10. The refit is also the moment the group hears of the
    // change, once for all three drags.
    EXPECT_EQ(fig.GetRect(), XRect(10, 0, 20, 10));
    EXPECT_EQ(group.childChanges, 1);
}

TEST(XPolylineFig, BoundingBoxCoversEveryVertex)
{
    XPolylineFig fig;
    SetVertices(fig, {{10, 20}, {5, 40}, {30, 1}});
    // The extremes come from different vertices: x from 5 to 30 and y from 1 to 40 give a width of
    // 25 and a height of 39.
    EXPECT_EQ(fig.GetRect(), XRect(5, 1, 25, 39));
}

TEST(XPolylineFig, MovingAVertexKeepsTheNeighbouringSegmentsOrthogonal)
{
    struct Case
    {
        const char* what;
        Points before;
        int index;
        XPoint to;
        Points after;
    };
    // A neighbour joined by a horizontal segment takes the new y, one joined by a vertical segment
    // the new x. In the first case (0, 0) becomes (0, 40) and (100, 30) becomes (120, 30). A
    // neighbour lying on the moved vertex has no direction of its own, so the segment beyond it
    // decides: if that is horizontal, the neighbour keeps its y and takes the new x. With no
    // segment beyond, it moves along with the vertex. Indexes outside the list change nothing.
    const Case cases[] = {
        {"middle of an L", {{0, 0}, {100, 0}, {100, 30}}, 1, {120, 40}, {{0, 40}, {120, 40}, {120, 30}}},
        {"first vertex", {{0, 0}, {100, 0}, {100, 30}}, 0, {10, 10}, {{10, 10}, {100, 10}, {100, 30}}},
        {"last vertex", {{0, 0}, {100, 0}, {100, 30}}, 2, {80, 50}, {{0, 0}, {80, 0}, {80, 50}}},
        {"flat L, its end", {{0, 0}, {0, 0}, {100, 0}}, 2, {100, 20}, {{0, 0}, {0, 20}, {100, 20}}},
        {"flat L, its start follows the segment beyond", {{0, 0}, {0, 0}, {100, 0}}, 0, {10, 10},
         {{10, 10}, {10, 0}, {100, 0}}},
        {"flat L, its bend takes the start along", {{0, 0}, {0, 0}, {100, 0}}, 1, {5, 5},
         {{5, 5}, {5, 5}, {100, 5}}},
        {"the last vertex on the moved one goes with it", {{0, 0}, {50, 0}, {50, 0}}, 1, {60, 10},
         {{0, 10}, {60, 10}, {60, 10}}},
        {"a vertical neighbour lying on the vertex", {{0, 0}, {0, 50}, {0, 50}, {80, 50}}, 1, {20, 70},
         {{20, 0}, {20, 70}, {20, 50}, {80, 50}}},
        {"a slanted neighbour stays", {{0, 0}, {40, 30}, {100, 30}}, 1, {50, 60}, {{0, 0}, {50, 60}, {100, 60}}},
        {"out of range below", {{0, 0}, {100, 0}, {100, 30}}, -1, {9, 9}, {{0, 0}, {100, 0}, {100, 30}}},
        {"out of range above", {{0, 0}, {100, 0}, {100, 30}}, 3, {9, 9}, {{0, 0}, {100, 0}, {100, 30}}},
        {"a single vertex", {{3, 4}}, 0, {9, 9}, {{9, 9}}},
    };
    for (const Case& c : cases) {
        XPolylineFig fig;
        SetVertices(fig, c.before);
        fig.MovePoint(c.index, c.to.x, c.to.y);
        EXPECT_EQ(VerticesOf(fig), c.after) << c.what << ": " << Describe(VerticesOf(fig));
    }
}

// Any vertex of an orthogonal route dragged anywhere leaves every segment horizontal or vertical.
TEST(XPolylineFig, DraggingAnyVertexOfAnOrthogonalRouteKeepsItOrthogonal)
{
    const Points routes[] = {
        {{0, 0}, {100, 0}, {100, 30}},
        {{0, 0}, {0, 60}, {100, 60}},
        {{0, 0}, {50, 0}, {50, 80}, {120, 80}, {120, 20}},
        {{10, 10}, {10, 40}, {70, 40}, {70, 90}, {0, 90}, {0, 200}},
    };
    // Some targets, such as (0, 0) and (50, 80), coincide with vertices of the routes, so drags
    // that collapse a segment to a point are covered as well.
    const XPoint targets[] = {{0, 0}, {37.5, -12}, {200, 200}, {-50, 15}, {50, 80}};
    for (const Points& route : routes) {
        for (int index = 0; index < int(route.size()); ++index) {
            for (const XPoint& to : targets) {
                XPolylineFig fig;
                SetVertices(fig, route);
                fig.MovePoint(index, to.x, to.y);
                const Points after = VerticesOf(fig);
                // A drag may not add or drop vertices. Merging is left to Normalize, so the index
                // being dragged stays valid until the mouse is released.
                ASSERT_EQ(after.size(), route.size());
                EXPECT_EQ(after[index], to);
                for (size_t i = 1; i < after.size(); ++i) {
                    EXPECT_TRUE(IsAxisParallel(after[i - 1], after[i]))
                        << Describe(route) << "vertex " << index << " to (" << to.x << ", " << to.y
                        << "): " << Describe(after);
                }
            }
        }
    }
}

TEST(XPolylineFig, MovingAVertexRefitsTheBoxAndTellsTheGroup)
{
    XCountingGroup group;
    XPolylineFig fig;
    SetVertices(fig, {{0, 0}, {100, 0}, {100, 30}});
    fig.SetParent(&group);
    // The neighbours follow to (0, 40) and (120, 30), so y now runs from 30 to 40, and the box
    // starts at 30 with a height of 10.
    fig.SetPoint(1, 120, 40, nullptr);
    EXPECT_EQ(fig.GetRect(), XRect(0, 30, 120, 10));
    EXPECT_EQ(group.childChanges, 1);
    // An index outside the list changes nothing, so the group must not be told either.
    fig.SetPoint(5, 1, 1, nullptr);
    EXPECT_EQ(group.childChanges, 1);
}

TEST(XPolylineFig, NormalisingMergesCollinearSegmentsAndDropsRepeatedVertices)
{
    struct Case
    {
        const char* what;
        Points before;
        Points after;
    };
    // Repeated vertices go first to be thought of as segments of no length; what remains of a run
    // in one direction keeps only its two ends, so (0, 0), (10, 0), (20, 0), (30, 0) becomes (0,
    // 0), (30, 0). A list of three is left as it is, even when straight, while longer lists may
    // shrink to two vertices.
    const Case cases[] = {
        {"two horizontal segments", {{0, 0}, {50, 0}, {100, 0}, {100, 50}}, {{0, 0}, {100, 0}, {100, 50}}},
        {"two vertical segments", {{0, 0}, {0, 10}, {0, 20}, {10, 20}}, {{0, 0}, {0, 20}, {10, 20}}},
        {"a run of horizontals and a run of verticals", {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {30, 5}, {30, 9}},
         {{0, 0}, {30, 0}, {30, 9}}},
        {"repeated vertices", {{0, 0}, {0, 0}, {0, 40}, {0, 40}, {60, 40}}, {{0, 0}, {0, 40}, {60, 40}}},
        {"a flat L drawn straight", {{0, 0}, {0, 0}, {100, 0}, {100, 0}}, {{0, 0}, {100, 0}}},
        {"a route with turns keeps them", {{0, 0}, {50, 0}, {50, 80}, {120, 80}}, {{0, 0}, {50, 0}, {50, 80}, {120, 80}}},
        {"three vertices are left alone", {{0, 0}, {50, 0}, {100, 0}}, {{0, 0}, {50, 0}, {100, 0}}},
        // The segments either side of a slanted one do not meet; merging across it would cut a corner.
        {"a slanted segment separates", {{0, 0}, {50, 0}, {60, 10}, {100, 10}}, {{0, 0}, {50, 0}, {60, 10}, {100, 10}}},
        {"a slanted segment between verticals", {{0, 0}, {0, 20}, {10, 30}, {10, 60}, {10, 90}},
         {{0, 0}, {0, 20}, {10, 30}, {10, 90}}},
    };
    for (const Case& c : cases) {
        XPolylineFig fig;
        SetVertices(fig, c.before);
        fig.Normalize();
        EXPECT_EQ(VerticesOf(fig), c.after) << c.what << ": " << Describe(VerticesOf(fig));
    }
}

TEST(XPolylineFig, ReleasingTheMouseNormalises)
{
    XPolylineFig fig;
    SetVertices(fig, {{0, 0}, {50, 0}, {100, 0}, {100, 50}});
    XMouseEvent up(XMouseEvent::Up, 100, 50);
    fig.OnMouseUp(up);
    EXPECT_EQ(VerticesOf(fig), (Points{{0, 0}, {100, 0}, {100, 50}}));
    // The vertex dropped lay between its neighbours, so merging leaves the extent of the box as it
    // was.
    EXPECT_EQ(fig.GetRect(), XRect(0, 0, 100, 50));
}

TEST(XPolylineFig, HitTestHasATolerance)
{
    struct Case
    {
        XPoint point;
        bool hit;
    };
    // (0, 0) - (100, 0) - (100, 30) - (160, 90): horizontal, vertical, slanted.
    const Case cases[] = {
        {{50, 2.9}, true},    {{50, 3.0}, false},    {{50, -2.9}, true},  {{50, -3.0}, false},
        {{0, 0}, true},       {{0, 2}, true},        {{-0.1, 0}, false},  {{100, 2}, true},
        {{102.9, 15}, true},  {{103, 15}, false},    {{97.1, 15}, true},  {{97, 15}, false},
        {{100, 30}, true},    {{130, 60}, true},     {{132, 58}, true},   {{133, 57}, false},
        {{161, 91}, false},   {{50, 50}, false},
    };
    // The slanted leg is y = x - 70. At (132, 58) the vertical gap is 4, about 2.83 measured at
    // right angles, so it hits; at (133, 57) the gap is 6, about 4.24, and it misses. The
    // tolerance widens a segment sideways but does not lengthen it, so (-0.1, 0) and (161, 91)
    // miss although they are close to an end.
    XPolylineFig fig;
    SetVertices(fig, {{0, 0}, {100, 0}, {100, 30}, {160, 90}});
    for (const Case& c : cases) {
        EXPECT_EQ(fig.HitTest(c.point.x, c.point.y), c.hit) << "(" << c.point.x << ", " << c.point.y << ")";
    }
}

TEST(XPolylineFig, IsHitWhereItsTransformDrawsIt)
{
    XPolylineFig fig;
    SetVertices(fig, {{0, 0}, {100, 0}, {100, 30}});
    // The centre is the point the rotation turns about, so it has to be set before Rotate.
    fig.SetCenter(0, 0);
    fig.Rotate(90);  // the horizontal leg now runs down from the origin
    EXPECT_TRUE(fig.HitTest(0, 50));
    // The quarter turn maps (x, y) to (-y, x), so the second leg runs from (0, 100) to (-30, 100)
    // and this point is its middle. The last check makes sure the place before the rotation no
    // longer answers.
    EXPECT_TRUE(fig.HitTest(-15, 100));
    EXPECT_FALSE(fig.HitTest(50, 0));
}

TEST(XPolylineFig, IsInsideRectNeedsEveryVertex)
{
    XPolylineFig fig;
    SetVertices(fig, {{0, 0}, {100, 0}, {100, 30}});
    // Vertices on the edge of the rectangle count as inside. Taking 1 off the height loses (100,
    // 30), and starting at x = 1 loses (0, 0).
    EXPECT_TRUE(fig.IsInsideRect(XRect(0, 0, 100, 30)));
    EXPECT_FALSE(fig.IsInsideRect(XRect(0, 0, 100, 29)));
    EXPECT_FALSE(fig.IsInsideRect(XRect(1, 0, 100, 30)));
}

TEST(XPolylineFig, SetRectMapsEveryVertexAndTheCentre)
{
    XCountingGroup group;
    XPolylineFig fig;
    SetVertices(fig, {{0, 0}, {100, 0}, {100, 30}});
    fig.SetCenter(50, 15);
    fig.SetParent(&group);
    // The box goes from 100 by 30 at the origin to 200 by 60 at (10, 10), so x and y both map to
    // 10 + 2 times the old value. The centre follows the same rule: (50, 15) becomes (110, 40).
    fig.SetRect(10, 10, 200, 60);
    EXPECT_EQ(VerticesOf(fig), (Points{{10, 10}, {210, 10}, {210, 70}}));
    EXPECT_EQ(fig.GetRect(), XRect(10, 10, 200, 60));
    EXPECT_EQ(fig.GetCenter(), XPoint(110, 40));
    EXPECT_EQ(group.childChanges, 1);

    // A straight polyline has no height to scale: its vertices go to the new top edge.
    XPolylineFig flat;
    SetVertices(flat, {{0, 5}, {40, 5}, {80, 5}});
    // The old height is 0, so a vertical scale would divide by zero. The x values still scale, 40
    // to 80 and 80 to 160, while each y becomes the new top, 0.
    flat.SetRect(0, 0, 160, 20);
    EXPECT_EQ(VerticesOf(flat), (Points{{0, 0}, {80, 0}, {160, 0}}));
}

TEST(XPolylineFig, MoveCarriesTheVerticesWithoutTouchingASavedState)
{
    XCountingGroup group;
    XPolylineFig fig;
    SetVertices(fig, {{0, 0}, {100, 0}, {100, 30}});
    fig.SetParent(&group);
    // The state is taken before the move and must keep the old vertices afterwards, or undo would
    // put back the moved ones.
    const StatePtr saved(fig.SaveGeometry());
    fig.Move(5, -5);
    EXPECT_EQ(VerticesOf(fig), (Points{{5, -5}, {105, -5}, {105, 25}}));
    EXPECT_EQ(fig.GetRect(), XRect(5, -5, 100, 30));
    EXPECT_EQ(group.childChanges, 1);
    const auto* state = static_cast<const XPolylineGeomState*>(saved.get());
    EXPECT_EQ(state->points, ArrayOf({{0, 0}, {100, 0}, {100, 30}}));
}

TEST(XPolylineFig, PerimeterWalksTheSegmentsFromTheFirstVertex)
{
    struct Case
    {
        double d;
        XPoint expected;
    };
    // Distances below 0 and NaN give the first vertex, and those beyond the length give the last.
    // In between, whole segments are subtracted first: 150 less 100 and 30 leaves 20 on the way
    // back left, which is (80, 30).
    const Case cases[] = {
        {-5, {0, 0}},    {0, {0, 0}},      {NAN, {0, 0}},    {50, {50, 0}},    {100, {100, 0}},
        {115, {100, 15}}, {130, {100, 30}}, {150, {80, 30}},  {170, {60, 30}},  {1e9, {60, 30}},
    };
    // Right, down, back left: 100 + 30 + 40.
    XPolylineFig fig;
    SetVertices(fig, {{0, 0}, {100, 0}, {100, 30}, {60, 30}});
    EXPECT_EQ(fig.GetPerimeterLength(), 170);
    for (const Case& c : cases) {
        XPoint out(-99, -99);
        fig.GetPerimeterPoint(c.d, out);
        EXPECT_EQ(out, c.expected) << "d = " << c.d;
    }

    // A slanted segment is measured and walked along itself.
    XPolylineFig slanted;
    // The first segment is 50 long (30 across, 40 down) and the second 10. A distance of 25 is
    // half of the first, (15, 20), and 55 lies 5 into the second, (30, 45).
    SetVertices(slanted, {{0, 0}, {30, 40}, {30, 50}});
    EXPECT_DOUBLE_EQ(slanted.GetPerimeterLength(), 60);
    XPoint out;
    slanted.GetPerimeterPoint(25, out);
    EXPECT_DOUBLE_EQ(out.x, 15);
    EXPECT_DOUBLE_EQ(out.y, 20);
    slanted.GetPerimeterPoint(55, out);
    EXPECT_EQ(out, XPoint(30, 45));
}

TEST(XPolylineFig, InsertPointAddsBeforeAnExistingVertexOnly)
{
    struct Case
    {
        int index;
        Points after;
    };
    // The index must name an existing vertex. 3 equals the count and is refused, so this call
    // cannot append to the end of the list.
    const Case cases[] = {
        {0, {{-20, 50}, {0, 0}, {100, 0}, {100, 30}}},
        {2, {{0, 0}, {100, 0}, {-20, 50}, {100, 30}}},
        {3, {{0, 0}, {100, 0}, {100, 30}}},
        {-1, {{0, 0}, {100, 0}, {100, 30}}},
    };
    for (const Case& c : cases) {
        XPolylineFig fig;
        SetVertices(fig, {{0, 0}, {100, 0}, {100, 30}});
        fig.InsertPoint(c.index, XPoint(-20, 50));
        EXPECT_EQ(VerticesOf(fig), c.after) << "index " << c.index;
        // The new point (-20, 50) widens the box to x from -20 to 100 and y from 0 to 50. A
        // refused insertion leaves the box as it was.
        EXPECT_EQ(fig.GetRect(), c.after.size() == 4 ? XRect(-20, 0, 120, 50) : XRect(0, 0, 100, 30));
    }
}

TEST(XPolylineFig, InsertPointStopsAtTheLargestList)
{
    XPolylineFig fig;
    Points full(XPolylineFig::maxPointCount, XPoint(1, 1));
    SetVertices(fig, full);
    // The list already holds as many vertices as a record may have, so the insertion is dropped.
    // The new point differs from the others, so it would be noticed at the front.
    fig.InsertPoint(0, XPoint(2, 2));
    EXPECT_EQ(fig.GetPointCount(), XPolylineFig::maxPointCount);
    EXPECT_EQ(fig.GetPoint(0), XPoint(1, 1));
}

TEST(XPolylineFig, GetPointAnswersEachVertexAndMinusOneElsewhere)
{
    XPolylineFig fig;
    SetVertices(fig, {{0, 0}, {100, 0}, {100, 30}});
    EXPECT_EQ(fig.GetPointCount(), 3);
    EXPECT_EQ(fig.GetPoint(2), XPoint(100, 30));
    for (int index : {-1, 3, 1 << 30}) {
        EXPECT_EQ(fig.GetPoint(index), XPoint(-1, -1)) << "index " << index;
    }
}

TEST(XPolylineFig, CloneSharesTheVerticesUntilOneChanges)
{
    XPolylineFig fig;
    SetVertices(fig, {{0, 0}, {100, 0}, {100, 30}});
    fig.Rotate(10);
    FigPtr clone(fig.Clone());
    ASSERT_TRUE(clone->IsKindOf(XPolylineFig::ClassInfo()));
    EXPECT_NE(clone->GetId(), fig.GetId());
    EXPECT_EQ(clone->GetType(), XPolylineFig::polylineType);
    // Equal data pointers show that the clone holds the same storage and not an equal copy. The
    // move below must therefore give the clone a list of its own before writing to it.
    EXPECT_EQ(clone->GetPoints().Data(), fig.GetPoints().Data());
    EXPECT_EQ(clone->GetRect(), fig.GetRect());
    EXPECT_EQ(clone->GetTransform(), fig.GetTransform());

    clone->MovePoint(2, 100, 80);
    EXPECT_EQ(VerticesOf(*clone), (Points{{0, 0}, {100, 0}, {100, 80}}));
    EXPECT_EQ(VerticesOf(fig), (Points{{0, 0}, {100, 0}, {100, 30}}));
}

TEST(XPolylineFig, RestoreGeometryPutsBackVerticesBoxCentreAndTransform)
{
    XCountingGroup group;
    XPolylineFig fig;
    SetVertices(fig, {{0, 0}, {100, 0}, {100, 30}});
    fig.SetCenter(50, 15);
    fig.Rotate(30);
    fig.SetParent(&group);
    const StatePtr saved(fig.SaveGeometry());
    ASSERT_TRUE(saved->IsKindOf(XPolylineGeomState::ClassInfo()));

    fig.MovePoint(1, 150, 60);
    fig.Move(3, 3);
    fig.SetCenter(0, 0);
    fig.Rotate(45);
    StatePtr changed(fig.SaveGeometry());
    EXPECT_FALSE(changed->IsEqual(saved.get()));
    // The edits above have reported to the group too, so the count is cleared to measure the
    // restore alone, which must report once although it puts back several things.
    group.childChanges = 0;

    fig.RestoreGeometry(saved.get());
    EXPECT_EQ(VerticesOf(fig), (Points{{0, 0}, {100, 0}, {100, 30}}));
    EXPECT_EQ(fig.GetRect(), XRect(0, 0, 100, 30));
    EXPECT_EQ(fig.GetCenter(), XPoint(50, 15));
    EXPECT_EQ(fig.GetTransform(), saved->transform);
    EXPECT_EQ(group.childChanges, 1);
    EXPECT_TRUE(StatePtr(fig.SaveGeometry())->IsEqual(saved.get()));

    // A plain state is restored as for any figure: the box is set and the vertices follow it.
    const XGeomState plain(0, 0, 200, 60, 100, 30, XMatrix());
    // The plain state has no vertices, so the current ones are scaled from the 100 by 30 box to
    // 200 by 60. The centre and the transform come from the state itself.
    fig.RestoreGeometry(&plain);
    EXPECT_EQ(VerticesOf(fig), (Points{{0, 0}, {200, 0}, {200, 60}}));
    EXPECT_EQ(fig.GetCenter(), XPoint(100, 30));
    EXPECT_EQ(fig.GetTransform(), XMatrix());
}

TEST(XPolylineGeomState, IsEqualAlsoComparesTheVertices)
{
    const XPolylineGeomState a(0, 0, 10, 10, 5, 5, XMatrix(), ArrayOf({{0, 0}, {10, 10}}));
    const XPolylineGeomState same(0, 0, 10, 10, 5, 5, XMatrix(), ArrayOf({{0, 0}, {10, 10}}));
    const XPolylineGeomState otherPoints(0, 0, 10, 10, 5, 5, XMatrix(), ArrayOf({{0, 0}, {10, 9}}));
    // Every base field equals those of `a`, so only the kind of state tells them apart. The
    // comparison must come out false from both sides, including when the plain state is the one
    // asked.
    const XGeomState plain(0, 0, 10, 10, 5, 5, XMatrix());
    EXPECT_TRUE(a.IsEqual(&same));
    EXPECT_FALSE(a.IsEqual(&otherPoints));
    EXPECT_FALSE(a.IsEqual(&plain));
    EXPECT_FALSE(plain.IsEqual(&a));
    EXPECT_FALSE(a.IsEqual(nullptr));
}

TEST(XPolylineFig, DrawsItsVerticesAsOneConnectedLineThroughItsFullTransform)
{
    XCountingGroup group;
    group.SetTransform(XMatrix(1, 0, 0, 1, 4, 4));
    XPolylineFig fig;
    SetVertices(fig, {{0, 0}, {100, 0}, {100, 30}});
    fig.Rotate(15);
    fig.SetParent(&group);
    XPointRecordingPainter painter;
    fig.Draw(painter);
    EXPECT_EQ(painter.Ops(), "SetAntialias SetTransform SetPen SetFill DrawLines");
    const auto drawn = painter.Calls("DrawLines")[0];
    EXPECT_EQ(drawn.args, (std::vector<double>{3}));
    // The full transform combines the figure's rotation with the group's shift by (4, 4). The
    // vertices reach the painter unchanged, in the figure's own coordinates, so neither transform
    // is applied twice.
    EXPECT_EQ(drawn.transform, fig.GetFullTransform());
    EXPECT_EQ(painter.lines, (Points{{0, 0}, {100, 0}, {100, 30}}));
}
