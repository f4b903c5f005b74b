/*
 * Checks the arrow figures of types 24 to 28 for their geometry, hit area, drawing, cloning and
 * undo. MakeArrow() has the factory build an arrow from a box and then initialises it; the box
 * fixes the axis and the head size, and the outline is derived from these. Whatever moves an end
 * or the box has to bring that outline up to date before the parent is told, which XWatchingGroup
 * observes. Two boxes must be kept apart: GetRect() covers the outline with its wings, while
 * XFig::GetRect() covers just the axis.
 */
#include "figures/kinds/XArrowFig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "XPointRecordingPainter.h"
#include "figures/XFigFactory.h"
#include "figures/XGeomState.h"

namespace {

struct FigReleaser
{
    void operator()(XFig* fig) const { fig->Release(); }
};
using FigPtr = std::unique_ptr<XFig, FigReleaser>;
using ArrowPtr = std::unique_ptr<XArrowFig, FigReleaser>;
using StatePtr = std::unique_ptr<XGeomState>;

// These digits lie about 5e-9 from pi / 4 and pi / 3. For a head of size 60 that shifts the head
// length by over 4e-7, far more than the 1e-9 allowed below, so they have to match the angles the
// figure uses and can't be swapped for exact ones.
constexpr double angle45 = 0.7853981675;
constexpr double angle60 = 1.0471975566666667;
const int outlinedTypes[] = {24, 25, 27, 28};

// An arrow of `type` as the factory makes it from the box, initialised as a new figure.
ArrowPtr MakeArrow(int type, double x, double y, double w, double h, bool initialize = true)
{
    XFig* fig = XFigFactory::Instance().CreateFig(type, x, y, w, h, false);
    EXPECT_TRUE(fig != nullptr && fig->IsKindOf(XArrowFig::ClassInfo())) << "type " << type;
    if (initialize) {
        fig->Initialize(0);
    }
    return ArrowPtr(static_cast<XArrowFig*>(fig));
}

std::vector<XPoint> Vertices(const XArray<XPoint>& points)
{
    return std::vector<XPoint>(points.Data(), points.Data() + points.Count());
}

// Records the rectangle its child reports at the moment the child says it changed.
class XWatchingGroup : public XFig
{
public:
    XWatchingGroup() : XFig(0, 0, 500, 500) {}
    // The rectangle is read during the call itself. An arrow that told its parent first and
    // rebuilt afterwards would leave the old box in `seen`, although its own GetRect() would be
    // right by the time the test asks.
    void OnChildChanged() override
    {
        ++childChanges;
        if (child != nullptr) {
            seen = child->GetRect();
        }
    }

    XFig* child = nullptr;  // owned by the test
    XRect seen;
    int childChanges = 0;
};

// Coordinates of a point along and across the axis from `from` with unit direction (ux, uy); "across" is
// positive on the side of the normal (-uy, ux).
struct XAxisFrame
{
    XPoint from;
    double ux;
    double uy;

    // Projects onto the axis, so (ux, uy) must have length 1 or the distances come out scaled.
    // With from (0, 20) and direction (1, 0), the point (60, 70) is 60 along and 50 across.
    double Along(const XPoint& p) const { return (p.x - from.x) * ux + (p.y - from.y) * uy; }
    double Across(const XPoint& p) const { return -(p.x - from.x) * uy + (p.y - from.y) * ux; }
};

}  // namespace

TEST(XArrowFig, FactoryArrowRunsThroughTheMiddleOfTheBoxWithHeadsAsWideAsTheBoxIsLong)
{
    for (int type : {24, 25, 26, 27, 28}) {
        ArrowPtr arrow = MakeArrow(type, 10, 30, 100, 40, false);
        EXPECT_EQ(arrow->GetType(), type);
        EXPECT_EQ(arrow->GetName(), XFigFactory::Instance().GetTypeName(type)) << "type " << type;
        EXPECT_EQ(arrow->GetStart(), XPoint(10, 50)) << "type " << type;
        EXPECT_EQ(arrow->GetEnd(), XPoint(110, 50)) << "type " << type;
        // Half the box's length of 100, so a head is 2 * 50 = 100 wide. Type 27 has a 45-degree
        // head at both ends, each as long as its head size: 40 leaves 20 of shaft between them,
        // where 50 would leave none.
        EXPECT_EQ(arrow->GetHeadSize(), type == 27 ? 40 : 50) << "type " << type;
        // No outline until it is initialised: the axis's box stands in.
        EXPECT_TRUE(arrow->GetOutline().IsEmpty()) << "type " << type;
        EXPECT_EQ(arrow->GetRect(), XRect(10, 50, 100, 0)) << "type " << type;
        EXPECT_TRUE(arrow->IsPointBased());
    }
}

TEST(XArrowFig, InitializeBuildsTheOutlineForNewAndPreviewFiguresOnly)
{
    struct Case
    {
        int type;
        int mode;
        int vertices;
    };
    // Seven vertices are the tip, two wings, two shaft corners and two tail corners; ten are two
    // tips, four wings and four shaft corners. Modes 0 and 1 build them, mode 2 leaves the outline
    // empty.
    const Case cases[] = {
        {24, 0, 7}, {25, 0, 7}, {26, 0, 0}, {27, 0, 10}, {28, 0, 10},
        {24, 1, 7}, {27, 1, 10}, {24, 2, 0}, {28, 2, 0},
    };
    for (const Case& c : cases) {
        ArrowPtr arrow = MakeArrow(c.type, 0, 0, 100, 40, false);
        arrow->Initialize(c.mode);
        EXPECT_EQ(arrow->GetOutline().Count(), c.vertices) << "type " << c.type << " mode " << c.mode;
    }
}

TEST(XArrowFig, SingleArrowFromA100By40BoxHasTheDocumentedOutline)
{
    ArrowPtr arrow = MakeArrow(24, 10, 30, 100, 40);
    const std::vector<XPoint> outline = Vertices(arrow->GetOutline());
    // With head size 50 the 45-degree head reaches from the tip at x 10 to x 60, the wings lie 50
    // to either side of y 50, and the shaft's edges 50 / 3 to either side.
    const XPoint expected[] = {{10, 50}, {60, 100}, {60, 50 + 50.0 / 3}, {110, 50 + 50.0 / 3},
                               {110, 50 - 50.0 / 3}, {60, 50 - 50.0 / 3}, {60, 0}};
    ASSERT_EQ(outline.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(outline[i].x, expected[i].x, 1e-6) << "vertex " << i;
        EXPECT_NEAR(outline[i].y, expected[i].y, 1e-6) << "vertex " << i;
    }
    EXPECT_NEAR(arrow->GetRect().x, 10, 1e-6);
    EXPECT_NEAR(arrow->GetRect().y, 0, 1e-6);
    EXPECT_NEAR(arrow->GetRect().width, 100, 1e-6);
    // The wings set the height: from y 0 to 100, although the box given to the factory was just 40
    // high.
    EXPECT_NEAR(arrow->GetRect().height, 100, 1e-6);
}

// Every outlined type on axes of every direction: the tip (tips) on the ends, the outline symmetric about the
// axis, heads 2 * headSize wide and headSize / tan(half-angle) long, a shaft headSize / 3 wide on each side.
TEST(XArrowFig, OutlinesAreSymmetricAboutTheAxisWithHeadsOfTheHeadSize)
{
    struct Axis
    {
        const char* what;
        XPoint start;
        XPoint end;
    };
    const Axis axes[] = {
        {"as made", {0, 20}, {120, 20}},
        {"slanted", {10, 10}, {130, 170}},
        {"upwards", {50, 200}, {50, 0}},
        {"right to left", {200, 20}, {0, 20}},
    };
    for (int type : outlinedTypes) {
        for (const Axis& axis : axes) {
            SCOPED_TRACE(std::string("type ") + std::to_string(type) + ", " + axis.what);
            ArrowPtr arrow = MakeArrow(type, 0, 0, 120, 40);
            arrow->MovePoint(0, axis.start.x, axis.start.y);
            arrow->MovePoint(1, axis.end.x, axis.end.y);
            const double a = arrow->GetHeadSize();
            const double headLength = a / std::tan(type == 24 || type == 27 ? angle45 : angle60);
            const bool isDouble = type >= 27;
            const std::vector<XPoint> v = Vertices(arrow->GetOutline());
            ASSERT_EQ(v.size(), isDouble ? 10u : 7u);

            const double length = std::hypot(axis.end.x - axis.start.x, axis.end.y - axis.start.y);
            const XAxisFrame frame{axis.start, (axis.end.x - axis.start.x) / length,
                                   (axis.end.y - axis.start.y) / length};
            const int n = int(v.size());
            EXPECT_EQ(v[0], axis.start);
            if (isDouble) {
                EXPECT_EQ(v[5], axis.end);
            }
            for (int i = 0; i < n; ++i) {
                // The vertices run round the outline from the start tip, so i and n - i face each
                // other: 1 and 6, 2 and 5, 3 and 4 of seven. The modulo pairs vertex 0 with
                // itself, and vertex 5 of ten pairs with itself as well, which forces the tips
                // onto the axis.
                const XPoint& mirror = v[(n - i) % n];
                EXPECT_NEAR(frame.Along(v[i]), frame.Along(mirror), 1e-9) << "vertex " << i;
                EXPECT_NEAR(frame.Across(v[i]), -frame.Across(mirror), 1e-9) << "vertex " << i;
                EXPECT_GE(frame.Along(v[i]), -1e-9) << "vertex " << i;
                EXPECT_LE(frame.Along(v[i]), length + 1e-9) << "vertex " << i;
            }
            // The head at the start: wings, then the shaft corners at its base.
            EXPECT_NEAR(frame.Along(v[1]), headLength, 1e-9);
            EXPECT_NEAR(std::fabs(frame.Across(v[1])), a, 1e-9);
            EXPECT_NEAR(std::hypot(v[1].x - v[n - 1].x, v[1].y - v[n - 1].y), 2 * a, 1e-9);
            EXPECT_NEAR(frame.Along(v[2]), headLength, 1e-9);
            EXPECT_NEAR(std::fabs(frame.Across(v[2])), a / 3, 1e-9);
            if (isDouble) {
                // The head at the end mirrors the one at the start.
                EXPECT_NEAR(frame.Along(v[4]), length - headLength, 1e-9);
                EXPECT_NEAR(std::hypot(v[4].x - v[6].x, v[4].y - v[6].y), 2 * a, 1e-9);
                EXPECT_NEAR(frame.Along(v[3]), length - headLength, 1e-9);
                EXPECT_NEAR(std::fabs(frame.Across(v[3])), a / 3, 1e-9);
            } else {
                // The tail is cut square at the end.
                EXPECT_NEAR(frame.Along(v[3]), length, 1e-9);
                EXPECT_NEAR(std::fabs(frame.Across(v[3])), a / 3, 1e-9);
            }
            // Wing, shaft corner and tail of one side first: the first half stays on one side.
            for (int i = 2; i <= (isDouble ? 4 : 3); ++i) {
                // Which side comes first is left open; a positive product just says that both lie
                // on the same one.
                EXPECT_GT(frame.Across(v[i]) * frame.Across(v[1]), 0) << "vertex " << i;
            }
        }
    }
}

TEST(XArrowFig, HitTestIsInsideTheOutline)
{
    struct Case
    {
        int type;
        XPoint point;
        bool hit;
    };
    // From the box (0, 0, 100, 40): axis (0, 20)-(100, 20), head size 50 (40 for 27).
    const Case cases[] = {
        {24, {5, 20}, true},     {24, {40, 55}, true},   {24, {40, 65}, false},  {24, {75, 20}, true},
        {24, {75, 30}, true},    {24, {75, 40}, false},  {24, {75, 0}, false},   {24, {101, 20}, false},
        {24, {-1, 20}, false},   {25, {20, 30}, true},   {25, {20, 60}, false},  {27, {95, 20}, true},
        {27, {80, 35}, true},    {27, {50, 40}, false},  {28, {97, 20}, true},   {28, {50, 30}, true},
        {26, {50, 20}, false},   {26, {0, 20}, false},
    };
    // In the table, type 24 at x 40 reaches 40 to each side of y 20, so y 55 hits and y 65 misses;
    // at x 75 the shaft's 16.7 takes in y 30 but not y 40, which the outline's box would have
    // accepted. Type 26 misses even on its axis.
    for (const Case& c : cases) {
        ArrowPtr arrow = MakeArrow(c.type, 0, 0, 100, 40);
        EXPECT_EQ(arrow->HitTest(c.point.x, c.point.y), c.hit)
            << "type " << c.type << " at (" << c.point.x << ", " << c.point.y << ")";
        EXPECT_EQ(arrow->Contains(c.point.x, c.point.y), c.hit)
            << "type " << c.type << " at (" << c.point.x << ", " << c.point.y << ")";
    }
}

TEST(XArrowFig, IsHitWhereItsTransformDrawsIt)
{
    ArrowPtr arrow = MakeArrow(24, 0, 0, 100, 40);
    arrow->Rotate(180);  // about (50, 20): the head now points right
    // A half turn about (50, 20) takes (95, 20) back to (5, 20) and (60, -15) back to (40, 55),
    // both inside the head as made. (40, 55) goes back to (60, -15), beside the shaft, and has to
    // miss.
    EXPECT_TRUE(arrow->HitTest(95, 20));
    EXPECT_TRUE(arrow->HitTest(60, -15));
    EXPECT_FALSE(arrow->HitTest(40, 55));
}

TEST(XArrowFig, CoincidentEndsGiveNoOutlineAndNoNaN)
{
    // Made at a point, as a drawing tool makes it.
    FigPtr atPoint(XFigFactory::Instance().CreateFig(24, 10, 10, 0, 0, true));
    auto* made = static_cast<XArrowFig*>(atPoint.get());
    EXPECT_EQ(made->GetHeadSize(), 0);
    EXPECT_TRUE(made->GetOutline().IsEmpty());
    EXPECT_FALSE(made->HitTest(10, 10));

    for (int type : outlinedTypes) {
        ArrowPtr arrow = MakeArrow(type, 0, 0, 100, 40);
        // Puts the end on the start, which leaves an axis of length zero: dividing by that length
        // to get a direction would give NaN vertices.
        arrow->MovePoint(1, 0, 20);
        EXPECT_TRUE(arrow->GetOutline().IsEmpty()) << "type " << type;
        const XRect r = arrow->GetRect();
        EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height));
        EXPECT_FALSE(arrow->HitTest(0, 20)) << "type " << type;
        XPointRecordingPainter painter;
        arrow->Draw(painter);
        EXPECT_TRUE(painter.Calls("DrawPolygon").empty()) << "type " << type;

        // The shortest axis there is still has a direction.
        arrow->MovePoint(1, 1e-300, 20);
        // 1e-300 squared underflows to 0, so a length taken as the root of the sum of squares
        // would call this axis empty; the arrow must find a length as std::hypot does. It also
        // shows that the outline comes back once the ends part.
        ASSERT_FALSE(arrow->GetOutline().IsEmpty()) << "type " << type;
        for (const XPoint& p : Vertices(arrow->GetOutline())) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "type " << type;
        }
    }
}

TEST(XArrowFig, SetRectRebuildsTheOutlineBeforeTheGroupIsTold)
{
    for (int type : outlinedTypes) {
        ArrowPtr arrow = MakeArrow(type, 0, 0, 100, 40);
        XWatchingGroup group;
        group.child = arrow.get();
        arrow->SetParent(&group);
        // Twice as long: the box's height is the heads' width, which stays.
        const XRect before = arrow->GetRect();
        const XRect wanted(before.x + 30, before.y + 10, 2 * before.width, before.height);
        arrow->SetRect(wanted.x, wanted.y, wanted.width, wanted.height);
        // For type 24 the box goes from (0, -30, 100, 100) to (30, -20, 200, 100), whose middle
        // line runs from (30, 30) to (230, 30). SetRect() thus takes the box of the outline, wings
        // included, not that of the axis.
        EXPECT_EQ(arrow->GetStart(), XPoint(30, 30)) << "type " << type;
        EXPECT_EQ(arrow->GetEnd(), XPoint(230, 30)) << "type " << type;
        const XRect after = arrow->GetRect();
        EXPECT_NEAR(after.x, wanted.x, 1e-9) << "type " << type;
        EXPECT_NEAR(after.y, wanted.y, 1e-9) << "type " << type;
        EXPECT_NEAR(after.width, wanted.width, 1e-9) << "type " << type;
        EXPECT_NEAR(after.height, wanted.height, 1e-9) << "type " << type;
        EXPECT_EQ(group.childChanges, 1) << "type " << type;
        EXPECT_EQ(group.seen, after) << "type " << type;
        // x 200 lies past the old end at 100, so just the rebuilt outline can be hit there.
        EXPECT_TRUE(arrow->HitTest(200, 30)) << "type " << type;
    }
}

TEST(XArrowFig, RestoreGeometryPutsBackTheDrawnOutline)
{
    for (int type : outlinedTypes) {
        ArrowPtr arrow = MakeArrow(type, 0, 0, 100, 40);
        const std::vector<XPoint> outline = Vertices(arrow->GetOutline());
        const XRect rect = arrow->GetRect();
        const StatePtr saved(arrow->SaveGeometry());
        arrow->MovePoint(1, 100, 90);
        arrow->Move(7, 7);
        ASSERT_NE(Vertices(arrow->GetOutline()), outline);

        XWatchingGroup group;
        group.child = arrow.get();
        // The group is attached after the changes, so `seen` comes from the restore alone.
        arrow->SetParent(&group);
        arrow->RestoreGeometry(saved.get());
        EXPECT_EQ(Vertices(arrow->GetOutline()), outline) << "type " << type;
        EXPECT_EQ(arrow->GetRect(), rect) << "type " << type;
        EXPECT_EQ(group.seen, rect) << "type " << type;
        // The qualified call skips the override and gives the axis box, whose height is 0 for a
        // level arrow; it has to be restored along with the outline.
        EXPECT_EQ(arrow->XFig::GetRect(), XRect(0, 20, 100, 0)) << "type " << type;
    }
}

TEST(XArrowFig, CloneDrawsAndIsHitAsTheOriginal)
{
    for (int type : outlinedTypes) {
        ArrowPtr arrow = MakeArrow(type, 0, 0, 100, 40);
        arrow->MovePoint(1, 120, 60);
        FigPtr clone(arrow->Clone());
        ASSERT_TRUE(clone->IsKindOf(XArrowFig::ClassInfo()));
        auto* copy = static_cast<XArrowFig*>(clone.get());
        EXPECT_NE(copy->GetId(), arrow->GetId());
        EXPECT_EQ(copy->GetType(), type);
        EXPECT_EQ(copy->GetHeadSize(), arrow->GetHeadSize());
        EXPECT_EQ(Vertices(copy->GetOutline()), Vertices(arrow->GetOutline())) << "type " << type;
        EXPECT_EQ(copy->GetRect(), arrow->GetRect());
        // About 1.6 off the new axis and 115 along its 126, so the copy must have taken over the
        // moved end.
        EXPECT_TRUE(copy->HitTest(110, 55)) << "type " << type;

        XPointRecordingPainter original;
        XPointRecordingPainter copied;
        arrow->Draw(original);
        copy->Draw(copied);
        EXPECT_EQ(copied.polygon, original.polygon) << "type " << type;

        copy->MovePoint(1, 0, 0);
        EXPECT_EQ(arrow->GetEnd(), XPoint(120, 60)) << "the original keeps its end";
    }
}

TEST(XArrowFig, MovePointRebuildsTheOutlineAndRefitsTheAxisBox)
{
    ArrowPtr arrow = MakeArrow(24, 0, 0, 100, 40);
    XWatchingGroup group;
    group.child = arrow.get();
    arrow->SetParent(&group);
    arrow->MovePoint(1, 100, 120);
    EXPECT_EQ(arrow->XFig::GetRect(), XRect(0, 20, 100, 100));
    EXPECT_EQ(arrow->GetOutline()[0], XPoint(0, 20));
    EXPECT_EQ(group.childChanges, 1);
    EXPECT_EQ(group.seen, arrow->GetRect());

    const std::vector<XPoint> outline = Vertices(arrow->GetOutline());
    // The points are 0 for the start and 1 for the end; index 2 has to change nothing and tell no
    // one.
    arrow->MovePoint(2, 5, 5);
    EXPECT_EQ(Vertices(arrow->GetOutline()), outline);
    EXPECT_EQ(group.childChanges, 1);
}

TEST(XArrowFig, MoveCarriesTheOutlineWithTheAxis)
{
    ArrowPtr arrow = MakeArrow(27, 0, 0, 100, 40);
    std::vector<XPoint> expected = Vertices(arrow->GetOutline());
    for (XPoint& p : expected) {
        p.Offset(15, -4);
    }
    arrow->Move(15, -4);
    EXPECT_EQ(Vertices(arrow->GetOutline()), expected);
    EXPECT_EQ(arrow->GetStart(), XPoint(15, 16));
    EXPECT_EQ(arrow->GetEnd(), XPoint(115, 16));
}

TEST(XArrowFig, SetRectFromCornersOfAnArrowMadeAtAPointMovesOnlyItsEnd)
{
    FigPtr fig(XFigFactory::Instance().CreateFig(25, 40, 40, 0, 0, true));
    auto* arrow = static_cast<XArrowFig*>(fig.get());
    arrow->SetRectFromCorners(40, 40, 140, 80);
    EXPECT_EQ(arrow->GetStart(), XPoint(40, 40));
    EXPECT_EQ(arrow->GetEnd(), XPoint(140, 80));
    // The head size was 0 when the arrow was made at a point and doesn't grow with the new
    // corners, so there is still no outline although the axis now has a length.
    EXPECT_EQ(arrow->GetHeadSize(), 0);
    EXPECT_TRUE(arrow->GetOutline().IsEmpty());
}

TEST(XArrowFig, DrawsItsOutlineAsOneEvenOddPolygon)
{
    for (int type : outlinedTypes) {
        ArrowPtr arrow = MakeArrow(type, 0, 0, 100, 40);
        // The turn tells a vertex list that is already transformed from a plain one: the painter
        // must get the outline's own points, and the rotation as its transform.
        arrow->Rotate(20);
        arrow->SetFill(XFill(XColour::Red()));
        XPointRecordingPainter painter;
        arrow->Draw(painter);
        EXPECT_EQ(painter.Ops(), "SetAntialias SetTransform SetPen SetFill DrawPolygon") << "type " << type;
        const auto drawn = painter.Calls("DrawPolygon")[0];
        EXPECT_EQ(drawn.args, (std::vector<double>{double(arrow->GetOutline().Count()), 0, 0, 0}));
        EXPECT_EQ(drawn.transform, arrow->GetFullTransform());
        EXPECT_EQ(drawn.fill, arrow->GetFill());
        EXPECT_EQ(painter.polygon, Vertices(arrow->GetOutline()));
    }
}

TEST(XArrowFig, FancyArrowDrawsOnlyItsTextAlongTheAxis)
{
    ArrowPtr arrow = MakeArrow(26, 10, 30, 100, 40);
    arrow->SetText("fancy");
    XPointRecordingPainter painter;
    arrow->Draw(painter);
    EXPECT_EQ(painter.Ops(), "SetAntialias SetTransform SetPen SetFill SetTextColour DrawText");
    // Without an outline the text gets the axis box: from (10, 50), 100 long and 0 high.
    EXPECT_EQ(painter.Calls("DrawText")[0].args, (std::vector<double>{10, 50, 100, 0}));
}
