/*
 * Checks the straight line figure directly, without files or a real painter. The recurring theme
 * is that a line holds two ordered ends and a bounding box that must be kept in step with them, so
 * the tests edit one and examine the other. A counting parent records how often an edit is
 * reported upwards, and a recording painter captures the drawing calls. Hit tests double as a
 * check on the transform, since a line must be hit where it is drawn.
 */
#include "figures/kinds/XLineFig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "XRecordingPainter.h"
#include "figures/XFigFactory.h"
#include "figures/XGeomState.h"

namespace {

struct FigReleaser
{
    void operator()(XFig* fig) const { fig->Release(); }
};
using FigPtr = std::unique_ptr<XFig, FigReleaser>;
using StatePtr = std::unique_ptr<XGeomState>;

// Counts the changes its children report.
class XCountingGroup : public XFig
{
public:
    XCountingGroup() : XFig(0, 0, 500, 500) {}
    // Does not call the base version, so the group keeps its own box and does nothing but count.
    void OnChildChanged() override { ++childChanges; }

    int childChanges = 0;
};

// Compares to within a few units in the last place, so rounding is tolerated but a NaN fails.
void ExpectPoint(const XPoint& actual, double x, double y, const char* what = "")
{
    EXPECT_DOUBLE_EQ(actual.x, x) << what;
    EXPECT_DOUBLE_EQ(actual.y, y) << what;
}

}  // namespace

TEST(XLineFig, NewLineIsTypeZeroNamedAfterItsTypeWithTheEndsBoundingBox)
{
    // The start is below and to the right of the end. The box takes the smaller coordinates as its
    // origin, (10, 20), and the differences 30 and 40 as its size, while start and end keep the
    // order in which they were given.
    const XLineFig line(40, 60, 10, 20);
    EXPECT_EQ(line.GetType(), XLineFig::lineType);
    EXPECT_STREQ(line.GetName().CStr(), "直线");
    EXPECT_EQ(line.GetTooltip(), line.GetName());
    EXPECT_EQ(line.GetRect(), XRect(10, 20, 30, 40));
    ExpectPoint(line.GetCenter(), 25, 40, "centre");
    ExpectPoint(line.GetStart(), 40, 60, "start");
    ExpectPoint(line.GetEnd(), 10, 20, "end");
    EXPECT_TRUE(line.IsPointBased());
    EXPECT_EQ(line.GetPointCount(), 2);
    const XArray<XPoint> points = line.GetPoints();
    ASSERT_EQ(points.Count(), 2);
    ExpectPoint(points[0], 40, 60, "first point");
    ExpectPoint(points[1], 10, 20, "second point");
}

TEST(XLineFig, GetPointAnswersTheEndsAndMinusOneElsewhere)
{
    const XLineFig line(1, 2, 3, 4);
    ExpectPoint(line.GetPoint(0), 1, 2, "0");
    ExpectPoint(line.GetPoint(1), 3, 4, "1");
    // Any index other than 0 and 1 yields (-1, -1). That is also a possible coordinate, so the
    // result alone does not tell a caller that the index was bad.
    for (int index : {2, -1, 4, 1 << 30}) {
        ExpectPoint(line.GetPoint(index), -1, -1, "out of range");
    }
}

// Points exactly on a slanted line are where a distance taken from the triangle's area (Heron) rounds below
// zero and its root turns NaN; every one of them must hit.
TEST(XLineFig, HitTestTakesTheDistanceToTheSegment)
{
    struct Case
    {
        XPoint start;
        XPoint end;
        XPoint point;
        bool hit;
    };
    // A hit needs a distance strictly below 1: 0.9 hits and 1.0 misses. Past an end the distance
    // is taken to the end point, so (100.6, 0.6) is 0.85 away and hits, while (100.8, 0.8) is 1.13
    // away and misses. On the diagonal, (50.5, 49.5) is 0.71 away and (51, 49) is 1.41.
    const Case cases[] = {
        {{0, 0}, {100, 0}, {50, 0.9}, true},
        {{0, 0}, {100, 0}, {50, 1.1}, false},
        {{0, 0}, {100, 0}, {50, -0.99}, true},
        {{0, 0}, {100, 0}, {50, 1.0}, false},
        {{0, 0}, {100, 0}, {100.5, 0}, true},
        {{0, 0}, {100, 0}, {101.5, 0}, false},
        {{0, 0}, {100, 0}, {-0.5, 0}, true},
        {{0, 0}, {100, 0}, {-1.5, 0}, false},
        {{0, 0}, {100, 0}, {100.6, 0.6}, true},
        {{0, 0}, {100, 0}, {100.8, 0.8}, false},
        {{0, 0}, {100, 100}, {87, 87}, true},
        {{0, 0}, {100, 100}, {96, 96}, true},
        {{0, 0}, {100, 100}, {97, 97}, true},
        {{0, 0}, {100, 100}, {0, 0}, true},
        {{0, 0}, {100, 100}, {100, 100}, true},
        {{0, 0}, {100, 100}, {50.5, 49.5}, true},
        {{0, 0}, {100, 100}, {51, 49}, false},
        {{0, 0}, {200, 100}, {140, 70}, true},
        {{0, 0}, {200, 100}, {149, 74.5}, true},
        {{200, 100}, {0, 0}, {198, 99}, true},
        {{0, 0}, {0, 80}, {0.9, 40}, true},
        {{0, 0}, {0, 80}, {-1.2, 40}, false},
        // A line of no length is hit within the tolerance of its end point.
        {{5, 5}, {5, 5}, {5, 5}, true},
        {{5, 5}, {5, 5}, {5.9, 5}, true},
        {{5, 5}, {5, 5}, {6, 5}, false},
        {{5, 5}, {5, 5}, {5.7, 5.7}, true},
        {{5, 5}, {5, 5}, {5.8, 5.8}, false},
    };
    for (const Case& c : cases) {
        const XLineFig line(c.start.x, c.start.y, c.end.x, c.end.y);
        EXPECT_EQ(line.HitTest(c.point.x, c.point.y), c.hit)
            << "(" << c.start.x << ", " << c.start.y << ")-(" << c.end.x << ", " << c.end.y << ") at ("
            << c.point.x << ", " << c.point.y << ")";
    }
}

TEST(XLineFig, IsHitWhereItsTransformDrawsIt)
{
    // A horizontal line turned a quarter about its middle is drawn vertically.
    XLineFig line(0, 50, 100, 50);
    // The ends (0, 50) and (100, 50) are now drawn at (50, 0) and (50, 100). The misses below lie
    // on the line as it was before the turn.
    line.Rotate(90);
    EXPECT_TRUE(line.HitTest(50, 10));
    EXPECT_TRUE(line.HitTest(50.9, 90));
    EXPECT_FALSE(line.HitTest(10, 50));
    EXPECT_FALSE(line.HitTest(90, 50));

    // The group's transform counts too.
    XCountingGroup group;
    // The last two matrix values shift by 200 in x, so the upright line at x = 50 is drawn at x =
    // 250 and no longer hit at its old place.
    group.SetTransform(XMatrix(1, 0, 0, 1, 200, 0));
    line.SetParent(&group);
    EXPECT_TRUE(line.HitTest(250, 10));
    EXPECT_FALSE(line.HitTest(50, 10));
}

TEST(XLineFig, SetRectFromCornersMovesOnlyTheEndUntilTheBoxIsRefitted)
{
    XCountingGroup group;
    XLineFig line(10, 10, 10, 10);
    line.SetParent(&group);
    // Sets just the end. The box stays 0 x 0 and the parent hears nothing until OnChildChanged is
    // called, so a caller must finish a drag with that call.
    line.SetRectFromCorners(10, 10, 50, 40);
    ExpectPoint(line.GetStart(), 10, 10, "start");
    ExpectPoint(line.GetEnd(), 50, 40, "end");
    EXPECT_EQ(line.GetRect(), XRect(10, 10, 0, 0));
    EXPECT_EQ(group.childChanges, 0);

    // The press point stays the start whichever way the drag goes.
    line.SetRectFromCorners(-5, -5, 0, 70);
    ExpectPoint(line.GetStart(), 10, 10, "start after a second drag");
    // Called on the line itself, this refits the box from the ends and then tells the parent once.
    // With ends (10, 10) and (0, 70) the box becomes (0, 10) with size 10 x 60.
    line.OnChildChanged();
    EXPECT_EQ(line.GetRect(), XRect(0, 10, 10, 60));
    EXPECT_EQ(group.childChanges, 1);
}

TEST(XLineFig, MovePointSetsOneEndAndRefitsTheBox)
{
    struct Case
    {
        int index;
        XPoint start;
        XPoint end;
        XRect rect;
        int childChanges;
    };
    // Moving the start to (-10, 5) gives a box from -10 to 100 and from 5 to 50, hence 110 x 45.
    // An index that names no end must change nothing and also send no report to the parent.
    const Case cases[] = {
        {0, {-10, 5}, {100, 50}, {-10, 5, 110, 45}, 1},
        {1, {0, 0}, {-10, 5}, {-10, 0, 10, 5}, 1},
        {2, {0, 0}, {100, 50}, {0, 0, 100, 50}, 0},
        {-1, {0, 0}, {100, 50}, {0, 0, 100, 50}, 0},
    };
    for (const Case& c : cases) {
        XCountingGroup group;
        XLineFig line(0, 0, 100, 50);
        line.SetParent(&group);
        line.MovePoint(c.index, -10, 5);
        ExpectPoint(line.GetStart(), c.start.x, c.start.y, "start");
        ExpectPoint(line.GetEnd(), c.end.x, c.end.y, "end");
        EXPECT_EQ(line.GetRect(), c.rect) << "index " << c.index;
        EXPECT_EQ(group.childChanges, c.childChanges) << "index " << c.index;
    }
}

TEST(XLineFig, SetRectMapsTheEndsAndTheCentreFromTheOldBox)
{
    struct Case
    {
        const char* what;
        XPoint start;
        XPoint end;
        XRect after;
        XPoint newStart;
        XPoint newEnd;
        XPoint newCentre;
    };
    // Each end keeps its relative place in the box. Drawn backwards, the start (100, 0) is at the
    // right edge of a box 100 wide, so in the new box at x = 10, 50 wide, it lands at 60. A side
    // of zero length has no ratio to scale by: the horizontal line goes to the new top, y = 0, and
    // the requested height of 20 has no effect.
    const Case cases[] = {
        {"doubled", {10, 20}, {110, 70}, {0, 0, 200, 100}, {0, 0}, {200, 100}, {100, 50}},
        {"drawn backwards", {100, 0}, {0, 50}, {10, 10, 50, 25}, {60, 10}, {10, 35}, {35, 22.5}},
        {"horizontal: no height to scale", {0, 10}, {100, 10}, {0, 0, 50, 20}, {0, 0}, {50, 0}, {25, 0}},
        {"vertical: no width to scale", {30, 0}, {30, 40}, {5, 0, 60, 80}, {5, 0}, {5, 80}, {5, 40}},
    };
    for (const Case& c : cases) {
        XCountingGroup group;
        XLineFig line(c.start.x, c.start.y, c.end.x, c.end.y);
        line.SetParent(&group);
        line.SetRect(c.after.x, c.after.y, c.after.width, c.after.height);
        ExpectPoint(line.GetStart(), c.newStart.x, c.newStart.y, c.what);
        ExpectPoint(line.GetEnd(), c.newEnd.x, c.newEnd.y, c.what);
        ExpectPoint(line.GetCenter(), c.newCentre.x, c.newCentre.y, c.what);
        // However many values SetRect changes, the parent is told once.
        EXPECT_EQ(group.childChanges, 1) << c.what;
    }
}

TEST(XLineFig, MoveCarriesTheEndsTheBoxAndTheDrawnLine)
{
    XCountingGroup group;
    XLineFig line(0, 50, 100, 50);
    line.Rotate(90);
    line.SetParent(&group);
    // The transform has to follow the move as well. If the turn stayed about the old middle (50,
    // 50), the line would be drawn upright at x = 43 or 57, depending on the direction, instead of
    // 55.
    line.Move(5, 7);
    ExpectPoint(line.GetStart(), 5, 57, "start");
    ExpectPoint(line.GetEnd(), 105, 57, "end");
    EXPECT_EQ(line.GetRect(), XRect(5, 57, 100, 0));
    ExpectPoint(line.GetCenter(), 55, 57, "centre");
    EXPECT_EQ(group.childChanges, 1);
    // Drawn vertically through (55, 57) as before, only displaced.
    EXPECT_TRUE(line.HitTest(55, 17));
    EXPECT_FALSE(line.HitTest(50, 10));
}

TEST(XLineFig, IsInsideRectNeedsBothEnds)
{
    // The first rectangle equals the line's own box, so touching the edge counts as inside. The
    // two refusals each cut off one end: x = 11 excludes the start at 10, width 49 the end at 50.
    const XLineFig line(10, 10, 50, 40);
    EXPECT_TRUE(line.IsInsideRect(XRect(10, 10, 40, 30)));
    EXPECT_TRUE(line.IsInsideRect(XRect(0, 0, 100, 100)));
    EXPECT_FALSE(line.IsInsideRect(XRect(11, 0, 100, 100)));
    EXPECT_FALSE(line.IsInsideRect(XRect(0, 0, 49, 100)));
}

TEST(XLineFig, PerimeterWalksFromStartToEnd)
{
    struct Case
    {
        double d;
        XPoint expected;
    };
    // The line spans 30 by 40, so its length is 50. Distance 25 is halfway, (25, 40), and 49.5 is
    // 0.99 of the way, (39.7, 59.6). Negative values and NaN give the start, and anything beyond
    // 50 gives the end.
    const Case cases[] = {
        {-5, {10, 20}}, {0, {10, 20}}, {NAN, {10, 20}}, {25, {25, 40}}, {49.5, {39.7, 59.6}},
        {50, {40, 60}}, {60, {40, 60}}, {1e300, {40, 60}},
    };
    const XLineFig line(10, 20, 40, 60);
    EXPECT_DOUBLE_EQ(line.GetPerimeterLength(), 50);
    for (const Case& c : cases) {
        // Preset to a point off the line, so a call that leaves `out` untouched fails the check.
        XPoint out(-99, -99);
        line.GetPerimeterPoint(c.d, out);
        EXPECT_NEAR(out.x, c.expected.x, 1e-12) << "d = " << c.d;
        EXPECT_NEAR(out.y, c.expected.y, 1e-12) << "d = " << c.d;
    }

    // With length 0 a distance has no fraction of the way to turn into; the point must still come
    // out as (5, 5) and not NaN.
    const XLineFig point(5, 5, 5, 5);
    EXPECT_EQ(point.GetPerimeterLength(), 0);
    for (double d : {-1.0, 0.0, 1.0}) {
        XPoint out(-99, -99);
        point.GetPerimeterPoint(d, out);
        ExpectPoint(out, 5, 5, "a line of no length");
    }
}

TEST(XLineFig, GeometryStateHoldsTheEndsAndPutsEverythingBack)
{
    XCountingGroup group;
    XLineFig line(10, 20, 110, 70);
    // Deliberately not the middle of the line, (60, 45), so a restore that recomputed the centre
    // from the ends would be caught.
    line.SetCenter(1, 2);
    line.Rotate(30);
    line.SetParent(&group);
    const StatePtr saved(line.SaveGeometry());
    EXPECT_EQ(saved->x, 10);
    EXPECT_EQ(saved->y, 20);
    // For a line, w and h hold the end point and not a size: 110 and 70, where the box is 100 x
    // 50. Code reading a saved state must not treat them as width and height.
    EXPECT_EQ(saved->w, 110);
    EXPECT_EQ(saved->h, 70);
    EXPECT_EQ(saved->cx, 1);
    EXPECT_EQ(saved->transform, line.GetTransform());

    line.MovePoint(0, 500, 500);
    line.Move(3, 4);
    line.SetCenter(9, 9);
    line.Rotate(45);
    // The edits above have reported to the parent already. Clearing the count here makes the 1
    // expected below belong to the restore alone.
    group.childChanges = 0;
    line.RestoreGeometry(saved.get());
    ExpectPoint(line.GetStart(), 10, 20, "start");
    ExpectPoint(line.GetEnd(), 110, 70, "end");
    EXPECT_EQ(line.GetRect(), XRect(10, 20, 100, 50));
    ExpectPoint(line.GetCenter(), 1, 2, "centre");
    EXPECT_EQ(line.GetTransform(), saved->transform);
    EXPECT_EQ(group.childChanges, 1);
    EXPECT_TRUE(StatePtr(line.SaveGeometry())->IsEqual(saved.get()));

    // A null state is accepted and ignored.
    line.RestoreGeometry(nullptr);
    ExpectPoint(line.GetStart(), 10, 20, "null state changes nothing");
}

TEST(XLineFig, CloneIsAnIndependentLineWithTheSameEnds)
{
    XLineFig line(10, 20, 110, 70);
    line.Rotate(15);
    line.SetText("t");
    FigPtr clone(line.Clone());
    ASSERT_TRUE(clone->IsKindOf(XLineFig::ClassInfo()));
    auto* copy = static_cast<XLineFig*>(clone.get());
    // The copy gets an id of its own, while ends, box, transform and text are carried over.
    EXPECT_NE(copy->GetId(), line.GetId());
    EXPECT_EQ(copy->GetType(), XLineFig::lineType);
    ExpectPoint(copy->GetStart(), 10, 20, "start");
    ExpectPoint(copy->GetEnd(), 110, 70, "end");
    EXPECT_EQ(copy->GetRect(), line.GetRect());
    EXPECT_EQ(copy->GetTransform(), line.GetTransform());
    EXPECT_STREQ(copy->GetText().CStr(), "t");

    // Edits the copy to show that the two lines share no end points.
    copy->MovePoint(1, 0, 0);
    ExpectPoint(line.GetEnd(), 110, 70, "the original keeps its end");
}

TEST(XLineFig, DrawsOneSegmentThroughItsFullTransform)
{
    XCountingGroup group;
    group.SetTransform(XMatrix(1, 0, 0, 1, 7, 8));
    XLineFig line(10, 20, 110, 70);
    line.Rotate(30);
    line.SetParent(&group);
    line.SetPen(XPen(XColour::Red(), 2));
    XRecordingPainter painter;
    line.Draw(painter);
    // Transform, pen and fill must be set before DrawLine, since the painter draws with whatever
    // state is current. The full list also shows that there is exactly one segment.
    EXPECT_EQ(painter.Ops(), "SetAntialias SetTransform SetPen SetFill DrawLine");
    const auto drawn = painter.Calls("DrawLine")[0];
    // The ends are passed in the line's own coordinates and the painter's transform maps them.
    // Mapping them beforehand as well would apply the rotation and the group's shift twice.
    EXPECT_EQ(drawn.args, (std::vector<double>{10, 20, 110, 70}));
    EXPECT_EQ(drawn.transform, line.GetFullTransform());
    EXPECT_EQ(drawn.pen, line.GetPen());
}
