/*
 * Checks the behaviour a figure has in memory: its box and centre, the transform built on them,
 * hit testing, cloning, reference counting and saved geometry. The tests rest on one split: the
 * rectangle and centre are kept untransformed, while rotation and shear live in a matrix that hit
 * tests and drawn positions go through, followed by the parent's. Small helper classes count
 * destructions and change reports, which makes ownership and notification visible from outside.
 * Most geometry tests are tables of inputs and expected points worked out by hand.
 */
#include "figures/XFig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "figures/XConnObject.h"
#include "figures/XFigDefaults.h"
#include "figures/XGeomState.h"

namespace {

// Counts its own deaths and the changes its children report.
class XCountingFig : public XFig
{
public:
    XCountingFig(double x, double y, double w, double h, int* deaths = nullptr)
        : XFig(x, y, w, h), deaths(deaths)
    {
    }
    // Reports the death through a pointer, since the object itself can no longer be asked once it
    // is gone.
    ~XCountingFig() override
    {
        if (deaths != nullptr) {
            ++*deaths;
        }
    }
    void OnChildChanged() override { ++childChanges; }

    int childChanges = 0;

private:
    int* deaths;  // counter owned by the test, or null
};

// Does not override cloning, so a clone made from it does not count its own death; the clone test
// relies on that.
class XCountingConnObject : public XConnObject
{
public:
    explicit XCountingConnObject(int* deaths) : deaths(deaths) {}
    ~XCountingConnObject() override { ++*deaths; }

private:
    int* deaths;  // counter owned by the test
};

// A kind's geometry state with no fields of its own.
class XOtherState : public XGeomState
{
    // Gives the state a class identity of its own, the one thing in which it differs from a plain
    // XGeomState.
    X_DECLARE_CLASS(XOtherState)

public:
    using XGeomState::XGeomState;
};
X_IMPLEMENT_CLASS(XOtherState, XGeomState)

struct FigDeleter
{
    // Deletes regardless of the reference count. That suits clones, which start with a count of 0
    // and are held by nobody else.
    void operator()(XObject* object) const { delete object; }
};
using FigPtr = std::unique_ptr<XFig, FigDeleter>;

void ExpectPoint(const XPoint& actual, double x, double y, const char* what)
{
    EXPECT_DOUBLE_EQ(actual.x, x) << what;
    EXPECT_DOUBLE_EQ(actual.y, y) << what;
}

}  // namespace

TEST(XFig, NewFigureTakesTheDocumentedDefaults)
{
    const XFig fig(10, 20, 100, 50);
    EXPECT_EQ(fig.GetType(), 3);
    EXPECT_EQ(fig.GetRect(), XRect(10, 20, 100, 50));
    // The middle of the box: 10 + 100 / 2 and 20 + 50 / 2.
    ExpectPoint(fig.GetCenter(), 60, 45, "centre");
    EXPECT_STREQ(fig.GetName().CStr(), "图形");
    EXPECT_EQ(fig.GetTooltip(), fig.GetName());
    EXPECT_EQ(fig.GetTextAlign(), 0x900);
    EXPECT_TRUE(fig.IsTextVisible());
    EXPECT_TRUE(fig.GetText().IsEmpty());
    EXPECT_EQ(fig.GetTextColour(), XColour(0, 0, 0));
    EXPECT_EQ(fig.GetPen(), XPen::Default());
    EXPECT_EQ(fig.GetFill(), XFill::Default());
    EXPECT_EQ(fig.GetAntialias(), 0);
    EXPECT_FALSE(fig.HasShadow());
    ExpectPoint(fig.GetShadowOffset(), 12, 12, "shadow offset");
    EXPECT_EQ(fig.GetShadowFill().GetColour(), XColour(102, 102, 102));
    EXPECT_EQ(fig.GetShadowFill().GetType(), XFill::Solid);
    EXPECT_EQ(fig.GetFont(), XFigDefaults::Instance().GetFont());
    EXPECT_EQ(fig.GetTransform(), XMatrix());
    EXPECT_EQ(fig.GetParent(), nullptr);
    EXPECT_EQ(fig.GetConnObject(), nullptr);
    // Creating a figure takes no reference; whoever keeps it has to add one.
    EXPECT_EQ(fig.GetRefCount(), 0);
    EXPECT_FALSE(fig.IsLocked() || fig.ShowsTooltip() || fig.IsDragHidden() || fig.IsTooltipFixed());
}

TEST(XFig, SetRectKeepsTheCentresRelativePosition)
{
    struct Case
    {
        const char* what;
        XRect before;
        bool moveCentre;
        XPoint centre;
        XRect after;
        XPoint expected;
    };
    // The centre keeps its fraction of the width and height. At (35, 20) it is 25 / 100 along and
    // 0 down, so in a 200 wide box it lands at x = 50. Outside the box the fractions are 2 and -1,
    // giving 100 + 2 * 5 = 110 and 100 - 1 * 50 = 50. A box without size has no fraction to keep,
    // so the new corner is used.
    const Case cases[] = {
        {"middle stays middle", {10, 20, 100, 50}, false, {}, {0, 0, 200, 100}, {100, 50}},
        {"quarter along the top", {10, 20, 100, 50}, true, {35, 20}, {0, 0, 200, 100}, {50, 0}},
        {"outside the box", {0, 0, 10, 10}, true, {20, -10}, {100, 100, 5, 50}, {110, 50}},
        {"zero-size box puts it at the corner", {10, 20, 0, 0}, false, {}, {5, 6, 40, 40}, {5, 6}},
    };
    for (const Case& c : cases) {
        XFig fig(c.before.x, c.before.y, c.before.width, c.before.height);
        if (c.moveCentre) {
            fig.SetCenter(c.centre.x, c.centre.y);
        }
        fig.SetRect(c.after.x, c.after.y, c.after.width, c.after.height);
        ExpectPoint(fig.GetCenter(), c.expected.x, c.expected.y, c.what);
        EXPECT_EQ(fig.GetRect(), c.after) << c.what;
    }
}

TEST(XFig, SetRectRaisesTheSizeToTheMinimum)
{
    // Each side is raised on its own to at least 1 and the corner stays at (3, 4). A negative
    // width becomes 1 too; it is not mirrored to the other side of the corner.
    struct Case
    {
        double w, h;
        double storedW, storedH;
    };
    const Case cases[] = {
        {0.5, 0.5, 1.0, 1.0}, {0.0, 30.0, 1.0, 30.0}, {-3.0, 2.0, 1.0, 2.0}, {1.0, 0.999, 1.0, 1.0}, {7, 8, 7, 8},
    };
    for (const Case& c : cases) {
        XFig fig(0, 0, 10, 10);
        fig.SetRect(3, 4, c.w, c.h);
        EXPECT_EQ(fig.GetRect(), XRect(3, 4, c.storedW, c.storedH)) << c.w << " x " << c.h;
    }
}

TEST(XFig, SetRectFromCornersAcceptsAnyCornerOrder)
{
    XFig fig(0, 0, 10, 10);
    // Bottom right is given first. The smaller coordinates become the corner and the distances the
    // size: 110 - 10 = 100 and 70 - 20 = 50.
    fig.SetRectFromCorners(110, 70, 10, 20);
    EXPECT_EQ(fig.GetRect(), XRect(10, 20, 100, 50));
    fig.SetRectFromCorners(10, 70, 110, 20);
    EXPECT_EQ(fig.GetRect(), XRect(10, 20, 100, 50));
}

TEST(XFig, GeometryChangesTellTheParentGroup)
{
    XCountingFig group(0, 0, 300, 300);
    XFig fig(0, 0, 10, 10);
    fig.SetParent(&group);
    fig.SetRect(1, 2, 3, 4);
    fig.Move(5, 5);
    fig.SetRectFromCorners(0, 0, 9, 9);
    // One report for each of the three changes. A setter that reported itself and again through
    // another setter it calls would push the count above 3.
    EXPECT_EQ(group.childChanges, 3);
}

TEST(XFig, PerimeterPointWalksClockwiseFromTheTopLeftCorner)
{
    struct Case
    {
        // The sides take 0 to 100 along the top, to 150 down the right, to 250 back along the
        // bottom and to 300 up the left. So 120 is 20 down the right side, y = 40, and 275 is 25
        // up the left side, y = 70 - 25 = 45. From 300 on the point stays at the start.
        double d;
        XPoint expected;
    };
    // A 100 x 50 box at (10, 20): perimeter 300.
    const Case cases[] = {
        {0, {10, 20}},       {50, {60, 20}},     {99.5, {109.5, 20}}, {100, {110, 20}},
        {120, {110, 40}},    {150, {110, 70}},   {200, {60, 70}},     {250, {10, 70}},
        {275, {10, 45}},     {299, {10, 21}},    {300, {10, 20}},     {1000, {10, 20}},
        // A distance before the start lies on no side; it is held at the start instead of leaving the outline.
        {-10, {10, 20}},     {-1e300, {10, 20}}, {NAN, {10, 20}},
    };
    // The table includes NaN because it compares false with everything, so a guard that asks only
    // whether d is below zero would let it through.
    const XFig fig(10, 20, 100, 50);
    EXPECT_DOUBLE_EQ(fig.GetPerimeterLength(), 300);
    for (const Case& c : cases) {
        // A start value off the outline, so a call that returned without setting the point would
        // fail instead of passing by luck.
        XPoint out(-99, -99);
        fig.GetPerimeterPoint(c.d, out);
        EXPECT_DOUBLE_EQ(out.x, c.expected.x) << "d = " << c.d;
        EXPECT_DOUBLE_EQ(out.y, c.expected.y) << "d = " << c.d;
    }
}

TEST(XFig, PerimeterPointAtWidthPlusHeightIsTheBottomRightCorner)
{
    const XFig fig(0, 0, 100, 50);
    XPoint out;
    // The seam between the right side and the bottom: 100 along the top and 50 down. Both sides
    // have to agree on this corner.
    fig.GetPerimeterPoint(150, out);
    ExpectPoint(out, 100, 50, "w + h");
    fig.GetPerimeterPoint(300, out);
    ExpectPoint(out, 0, 0, "2(w + h)");
}

TEST(XFig, BorderPointIsWhereTheLineFromTheCentreLeavesTheBox)
{
    struct Case
    {
        const char* what;
        // The target only gives a direction; one inside the box is extended to the edge. Toward
        // (60, -75) the line runs 10 right for 100 up, so the 25 up to the top edge move it 2.5
        // right, to 52.5. Toward (-50, 15) the 50 left to the side move it 5 up, to y = 20. With
        // no direction at all, the centre itself, the answer is the middle of the bottom edge.
        XPoint toward;
        XPoint expected;
    };
    // A 100 x 50 box at the origin, centre (50, 25).
    const Case cases[] = {
        {"straight above", {50, -100}, {50, 0}},
        {"straight below", {50, 200}, {50, 50}},
        {"above, inside the box", {50, 10}, {50, 0}},
        {"the centre itself", {50, 25}, {50, 50}},
        {"right", {200, 25}, {100, 25}},
        {"left", {-100, 25}, {0, 25}},
        {"through the bottom-right corner", {150, 75}, {100, 50}},
        {"steep, through the top", {60, -75}, {52.5, 0}},
        {"shallow, through the left side", {-50, 15}, {0, 20}},
    };
    const XFig fig(0, 0, 100, 50);
    for (const Case& c : cases) {
        const XPoint p = fig.GetBorderPoint(c.toward);
        EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.what;
    }
}

TEST(XFig, ContainsIncludesTheEdgesOfTheBox)
{
    struct Case
    {
        double x, y;
        // The box is closed on all four sides: a point exactly on an edge or corner is inside, one
        // 0.001 beyond it is not.
        bool inside;
    };
    const Case cases[] = {
        {10, 20, true},       {110, 20, true},  {10, 70, true},      {110, 70, true},  {60, 45, true},
        {110.001, 70, false}, {10, 19.999, false}, {9.999, 45, false}, {60, 70.001, false},
    };
    const XFig fig(10, 20, 100, 50);
    for (const Case& c : cases) {
        EXPECT_EQ(fig.Contains(c.x, c.y), c.inside) << c.x << ", " << c.y;
        EXPECT_EQ(fig.Contains(XPoint(c.x, c.y)), c.inside) << c.x << ", " << c.y;
        EXPECT_EQ(fig.HitTest(c.x, c.y), c.inside) << c.x << ", " << c.y;
    }
}

TEST(XFig, ContainsLooksThroughTheRotation)
{
    // A 100 x 20 bar turned a quarter about its centre (50, 10) stands from (40, -40) to (60, 60).
    XFig fig(0, 0, 100, 20);
    fig.Rotate(90);
    // The point is turned back before it is compared with the box. (50, 40) is 30 below the centre
    // and becomes 30 along the bar, within its half length of 50; (90, 10) becomes 40 across it,
    // beyond its half width of 10.
    EXPECT_TRUE(fig.Contains(50, 40));   // inside the turned bar only
    EXPECT_TRUE(fig.Contains(45, -35));
    EXPECT_FALSE(fig.Contains(90, 10));  // inside the unturned bar only
    EXPECT_FALSE(fig.Contains(5, 5));
}

TEST(XFig, FullTransformAppliesTheOwnTransformBeforeTheParents)
{
    XFig group(0, 0, 10, 10);
    group.SetTransform(XMatrix(1, 0, 0, 1, 100, 0));
    XFig fig(0, 0, 10, 20);
    XMatrix quarter;
    quarter.Rotate(90);  // (x, y) -> (-y, x)
    fig.SetTransform(quarter);
    fig.SetParent(&group);
    // Own first: the box turns to x in [-20, 0], y in [0, 10], then shifts to x in [80, 100].
    EXPECT_TRUE(fig.Contains(90, 5));
    // This point would be inside if the parent's shift came first: the box would move to x in
    // [100, 110] and then turn to x in [-20, 0], y in [100, 110].
    EXPECT_FALSE(fig.Contains(-10, 105));
    // GetCenterPoint gives the centre as drawn: (5, 10) turns to (-10, 5) and shifts to (90, 5).
    // GetCenter would still give the untransformed one.
    ExpectPoint(fig.GetCenterPoint(), 90, 5, "centre point");
}

TEST(XFig, GetPointNumbersTheCornersAndRejectsOtherIndexes)
{
    const XFig fig(10, 20, 100, 50);
    // The corners run down the left side first: top left, bottom left, bottom right, top right.
    // That is the opposite sense to the perimeter walk.
    const XPoint expected[] = {{10, 20}, {10, 70}, {110, 70}, {110, 20}};
    const XArray<XPoint> points = fig.GetPoints();
    ASSERT_EQ(points.Count(), 4);
    EXPECT_EQ(fig.GetPointCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fig.GetPoint(i), expected[i]) << i;
        EXPECT_EQ(points[i], expected[i]) << i;
    }
    for (int index : {4, -1, 1000}) {
        // An index outside 0 to 3 is answered with (-1, -1) rather than by reading past the
        // corners.
        EXPECT_EQ(fig.GetPoint(index), XPoint(-1, -1)) << index;
    }
}

TEST(XFig, IsInsideRectNeedsBothCorners)
{
    const XFig fig(10, 20, 100, 50);
    EXPECT_TRUE(fig.IsInsideRect(XRect(10, 20, 100, 50)));
    EXPECT_TRUE(fig.IsInsideRect(XRect(0, 0, 200, 200)));
    // The left edge at 10 is cut off by 1 here, and the right edge at 110 by 1 in the next case;
    // touching edges, as in the first case, still count as inside.
    EXPECT_FALSE(fig.IsInsideRect(XRect(11, 20, 200, 200)));
    EXPECT_FALSE(fig.IsInsideRect(XRect(0, 0, 109, 200)));
}

TEST(XFig, MoveReCentresTheTransformOnTheMovedGeometry)
{
    XFig fig(0, 0, 100, 50);
    fig.Rotate(30);
    const XMatrix before = fig.GetTransform();
    // The rotation's centre is baked into the matrix, so moving the box alone is not enough. With
    // the old matrix the shift (10, 20) would itself be turned by 30 degrees and show as about
    // (-1.34, 22.32).
    fig.Move(10, 20);
    EXPECT_EQ(fig.GetRect(), XRect(10, 20, 100, 50));
    ExpectPoint(fig.GetCenter(), 60, 45, "centre");
    // Every point of the old box lands where it was drawn, shifted by the move.
    for (const XPoint& p : {XPoint(0, 0), XPoint(100, 0), XPoint(100, 50), XPoint(0, 50), XPoint(50, 25)}) {
        const XPoint was = before.TransformPoint(p);
        const XPoint now = fig.GetTransform().TransformPoint(XPoint(p.x + 10, p.y + 20));
        EXPECT_NEAR(now.x, was.x + 10, 1e-9);
        EXPECT_NEAR(now.y, was.y + 20, 1e-9);
    }
    const XPoint centre = fig.GetCenterPoint();
    EXPECT_NEAR(centre.x, 60, 1e-9);
    EXPECT_NEAR(centre.y, 45, 1e-9);
}

TEST(XFig, RotationsAddUp)
{
    XFig twice(0, 0, 100, 50);
    twice.Rotate(45);
    twice.Rotate(45);
    XFig once(0, 0, 100, 50);
    once.Rotate(90);
    const XMatrix a = twice.GetTransform();
    const XMatrix b = once.GetTransform();
    // All six entries are compared with a tolerance, because two turns of 45 degrees round
    // differently from one of 90.
    for (double v : {a.xx - b.xx, a.yx - b.yx, a.xy - b.xy, a.yy - b.yy, a.x0 - b.x0, a.y0 - b.y0}) {
        EXPECT_NEAR(v, 0.0, 1e-9);
    }
    // About the centre: the centre stays put.
    EXPECT_EQ(once.GetTransform().TransformPoint(XPoint(50, 25)), XPoint(50, 25));
}

TEST(XFig, ShearAboutTheCentreKeepsTheCentre)
{
    XFig fig(0, 0, 100, 50);
    fig.Shear(0.5, 0);
    EXPECT_EQ(fig.GetTransform().TransformPoint(XPoint(50, 25)), XPoint(50, 25));
    // The shear [[1, a], [b, 1]]: one unit down moves half a unit right.
    EXPECT_EQ(fig.GetTransform().TransformPoint(XPoint(50, 35)), XPoint(55, 35));
}

TEST(XFig, CloneGivesANewIdAndEqualGeometry)
{
    XFig group(0, 0, 500, 500);
    XFig fig(10, 20, 100, 50);
    fig.Rotate(30);
    // Moved after the rotation, so the matrix no longer belongs to this centre. A clone that
    // rebuilt its transform from the centre would differ from one that copied it.
    fig.SetCenter(7, 8);
    fig.SetText("hello");
    fig.SetName("box");
    fig.SetShadow(true);
    fig.SetLocked(true);
    fig.SetPen(XPen(XColour::Red(), 3));
    fig.SetParent(&group);
    fig.SetDragHidden(true);
    // Raises the count to 1 so that the 0 expected of the clone shows the count is not copied.
    fig.IncRef();

    FigPtr clone(fig.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone->GetId(), fig.GetId());
    EXPECT_EQ(clone->GetRefCount(), 0);
    EXPECT_TRUE(clone->IsKindOf(XFig::ClassInfo()));
    EXPECT_EQ(clone->GetRect(), fig.GetRect());
    EXPECT_EQ(clone->GetCenter(), fig.GetCenter());
    EXPECT_EQ(clone->GetTransform(), fig.GetTransform());
    EXPECT_EQ(clone->GetPen(), fig.GetPen());
    EXPECT_STREQ(clone->GetText().CStr(), "hello");
    EXPECT_STREQ(clone->GetName().CStr(), "box");
    EXPECT_TRUE(clone->HasShadow());
    EXPECT_TRUE(clone->IsLocked());
    // A clone stands on its own: in no group, visible to hit tests.
    EXPECT_EQ(clone->GetParent(), nullptr);
    EXPECT_FALSE(clone->IsDragHidden());
    // DecRef, not Release: the figure lives on the stack, and Release deletes the object when the
    // last reference goes.
    fig.DecRef();
}

TEST(XFig, CloneTakesACloneOfTheConnectionObject)
{
    int deaths = 0;
    auto* object = new XCountingConnObject(&deaths);
    {
        XFig fig(0, 0, 10, 10, object);
        EXPECT_EQ(object->GetRefCount(), 1);
        FigPtr clone(fig.Clone());
        ASSERT_NE(clone->GetConnObject(), nullptr);
        EXPECT_NE(clone->GetConnObject(), object);
        EXPECT_EQ(clone->GetConnObject()->GetRefCount(), 1);
        // Cloning works from the original object without keeping a reference to it; a leftover one
        // would stop it from dying with its figure.
        EXPECT_EQ(object->GetRefCount(), 1);
    }
    // Only the original is counted. The clone's object is made by the inherited cloning and has no
    // counter.
    EXPECT_EQ(deaths, 1);
}

TEST(XFig, SettingTheHeldConnectionObjectAgainKeepsItAlive)
{
    int deaths = 0;
    auto* object = new XCountingConnObject(&deaths);
    XFig fig(0, 0, 10, 10);
    fig.SetConnObject(object);
    // The figure's reference is the only one. Dropping the old object before taking the new one
    // would bring its count to 0 and delete it while it is being set.
    fig.SetConnObject(object);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(fig.GetConnObject(), object);
    EXPECT_EQ(object->GetRefCount(), 1);

    auto* replacement = new XCountingConnObject(&deaths);
    fig.SetConnObject(replacement);
    EXPECT_EQ(deaths, 1);
    fig.SetConnObject(nullptr);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(fig.GetConnObject(), nullptr);
}

TEST(XFig, ConnectionObjectSharedWithAnotherHolderOutlivesTheFigure)
{
    int deaths = 0;
    auto* object = new XCountingConnObject(&deaths);
    // Stands for a second holder, whose reference must survive when the figure gives back its own.
    object->IncRef();
    {
        XFig fig(0, 0, 10, 10, object);
        EXPECT_EQ(object->GetRefCount(), 2);
    }
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(object->GetRefCount(), 1);
    object->Release();
    EXPECT_EQ(deaths, 1);
}

TEST(XFig, RestoreGeometryPutsBackWhatSaveGeometryTook)
{
    XFig fig(10, 20, 100, 50);
    fig.Rotate(25);
    // Puts the centre off the middle and away from the point turned about, so box, centre and
    // matrix each have to be saved separately.
    fig.SetCenter(30, 40);
    std::unique_ptr<XGeomState> saved(fig.SaveGeometry());
    ASSERT_NE(saved, nullptr);

    fig.SetRect(0, 0, 300, 300);
    fig.Move(5, 6);
    fig.Rotate(80);
    std::unique_ptr<XGeomState> changed(fig.SaveGeometry());
    // Confirms that the changes reached the saved fields; otherwise the restore below would have
    // nothing to prove.
    EXPECT_FALSE(saved->IsEqual(changed.get()));

    // The state stays with the caller, which goes on comparing with it afterwards.
    fig.RestoreGeometry(saved.get());
    std::unique_ptr<XGeomState> restored(fig.SaveGeometry());
    EXPECT_TRUE(saved->IsEqual(restored.get()));
    EXPECT_EQ(fig.GetRect(), XRect(10, 20, 100, 50));
    EXPECT_EQ(fig.GetCenter(), XPoint(30, 40));

    // Restoring from null leaves the geometry alone.
    fig.RestoreGeometry(nullptr);
    std::unique_ptr<XGeomState> untouched(fig.SaveGeometry());
    EXPECT_TRUE(saved->IsEqual(untouched.get()));
}

TEST(XFig, BaseFigureAnswersTheNeutralCapabilities)
{
    XFig fig(0, 0, 10, 10);
    EXPECT_TRUE(fig.CanModify());
    EXPECT_FALSE(fig.IsPointBased());
    EXPECT_EQ(fig.CreateModifier(), nullptr);
    EXPECT_EQ(fig.GetControlHandleCount(), 0);
    // There are no handles, so even index 0 is out of range; it is answered with (0, 0).
    EXPECT_EQ(fig.GetControlHandle(0), XPoint(0, 0));
    EXPECT_EQ(fig.GetTextRect(), fig.GetRect());
    EXPECT_EQ(fig.GetMinSize(), XPoint(1, 1));
    int held = 3;
    // On the base figure the editing calls for points and handles do nothing. The held index is
    // passed by address and must come back as 3, and the box must stay as it was.
    fig.SetPoint(0, 50, 50, &held);
    fig.MovePoint(0, 50, 50);
    fig.MoveControlHandle(0, 50, 50);
    fig.Initialize(0);
    EXPECT_EQ(held, 3);
    EXPECT_EQ(fig.GetRect(), XRect(0, 0, 10, 10));
}

TEST(XFig, ReleasingTheLastReferenceDeletesTheFigure)
{
    int deaths = 0;
    // Has to be on the heap, since the last Release deletes it.
    auto* fig = new XCountingFig(0, 0, 10, 10, &deaths);
    fig->IncRef();
    fig->IncRef();
    fig->Release();
    EXPECT_EQ(deaths, 0);
    fig->Release();
    EXPECT_EQ(deaths, 1);
}

TEST(XGeomState, IsEqualComparesEveryFieldAndTheClass)
{
    const XMatrix turn(0, 1, -1, 0, 5, 6);
    const XGeomState base(1, 2, 3, 4, 5, 6, turn);
    EXPECT_FALSE(base.IsEqual(nullptr));
    EXPECT_TRUE(base.IsEqual(&base));
    // Equal values in a separate object, so the comparison cannot pass merely because the address
    // is the same.
    const XGeomState same(1, 2, 3, 4, 5, 6, turn);
    EXPECT_TRUE(base.IsEqual(&same));

    // Each entry differs from the base in one number or in the matrix alone, so a field left out
    // of the comparison would make one of them count as equal.
    const XGeomState differing[] = {
        {9, 2, 3, 4, 5, 6, turn}, {1, 9, 3, 4, 5, 6, turn}, {1, 2, 9, 4, 5, 6, turn},
        {1, 2, 3, 9, 5, 6, turn}, {1, 2, 3, 4, 9, 6, turn}, {1, 2, 3, 4, 5, 9, turn},
        {1, 2, 3, 4, 5, 6, XMatrix()},
    };
    for (const XGeomState& other : differing) {
        EXPECT_FALSE(base.IsEqual(&other));
    }

    // A kind's own state never equals a plain one, whichever side asks.
    const XOtherState derived(1, 2, 3, 4, 5, 6, turn);
    // The values are all the same and only the class differs. The test goes both ways because a
    // check that merely accepts any XGeomState would take the derived one for equal from this
    // side.
    EXPECT_FALSE(base.IsEqual(&derived));
    EXPECT_FALSE(derived.IsEqual(&base));
    EXPECT_TRUE(derived.IsEqual(&derived));
}
