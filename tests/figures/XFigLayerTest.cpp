/*
 * Tests the figure layer as an ordered, reference-counted container. Index 0 is the bottom;
 * drawing order and hit order follow from it, so FigAt prefers the figure with the highest index.
 * Adding a figure takes one reference, however often it is added, and removing it gives that
 * reference up without deleting the figure. Only the layer's destructor deletes figures, and only
 * those nobody else holds. The remaining tests cover the name counter, the lookup by connection
 * object, the listener registration, and the plain base layer, which stores no figures.
 */
#include "figures/XFigLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "figures/XConnObject.h"
#include "figures/XConnectConstrain.h"
#include "figures/XFig.h"

namespace {

// Counts its deaths so that the tests see which figures a layer deletes.
class XCountedFig : public XFig
{
public:
    XCountedFig(double x, double y, double w, double h, int* deaths) : XFig(x, y, w, h), deaths(deaths) {}
    // The counter is written from the destructor, so it must outlive the figure. Tests declare it
    // before the layer for that reason.
    ~XCountedFig() override { ++*deaths; }

private:
    int* deaths;  // counter owned by the test
};

// Copies the figures from bottom to top into a vector, so that two orders can be compared as a
// whole by pointer.
std::vector<XFig*> Order(const XLayer& layer)
{
    std::vector<XFig*> order;
    for (XFig* fig : layer.GetFigs()) {
        order.push_back(fig);
    }
    return order;
}

}  // namespace

TEST(XFigLayer, FigAtAnswersTheTopmostFigureUnderThePoint)
{
    XFigLayer layer(nullptr);
    XFig* lower = new XFig(0, 0, 100, 100);
    XFig* upper = new XFig(50, 50, 100, 100);
    layer.AddFig(lower);
    layer.AddFig(upper);

    struct Case
    {
        XPoint p;
        XFig* expected;
    };
    // The figures overlap between 50 and 100. (100, 100) is the lower one's corner but lies inside
    // the upper one, which wins; (140, 140) is in the upper one only.
    const Case cases[] = {
        {{75, 75}, upper}, {{10, 10}, lower}, {{140, 140}, upper}, {{100, 100}, upper}, {{200, 10}, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layer.FigAt(c.p), c.expected) << c.p.x << ", " << c.p.y;
    }

    // Lowering the upper figure to the bottom hands the overlap to the other one.
    layer.RemoveFig(upper);
    // The figure has to be taken out first, since InsertAt ignores one that is already in the
    // layer. Its count is 0 in between, but RemoveFig does not delete it, so the pointer stays
    // valid.
    layer.InsertAt(0, upper);
    EXPECT_EQ(layer.FigAt(XPoint(75, 75)), lower);
}

TEST(XFigLayer, FigAtLooksThroughFiguresHiddenForADrag)
{
    XFigLayer layer(nullptr);
    XFig* lower = new XFig(0, 0, 100, 100);
    XFig* upper = new XFig(0, 0, 100, 100);
    layer.AddFig(lower);
    layer.AddFig(upper);
    // The figure keeps its place in the layer; only the hit test skips it, so clearing the flag
    // makes it the topmost again.
    upper->SetDragHidden(true);
    EXPECT_EQ(layer.FigAt(XPoint(50, 50)), lower);
    lower->SetDragHidden(true);
    EXPECT_EQ(layer.FigAt(XPoint(50, 50)), nullptr);
    upper->SetDragHidden(false);
    EXPECT_EQ(layer.FigAt(XPoint(50, 50)), upper);
}

TEST(XFigLayer, InsertAtPlacesTheFigureAtThatPosition)
{
    struct Case
    {
        int index;
        int expectedPosition;
    };
    // With three figures present, 3 appends. An index outside the range is clamped, not refused:
    // 99 becomes 3 and -5 becomes 0.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {99, 3}, {-5, 0}};
    for (const Case& c : cases) {
        XFigLayer layer(nullptr);
        XFig* figs[3] = {new XFig(0, 0, 1, 1), new XFig(0, 0, 1, 1), new XFig(0, 0, 1, 1)};
        for (XFig* fig : figs) {
            layer.AddFig(fig);
        }
        XFig* inserted = new XFig(0, 0, 1, 1);
        layer.InsertAt(c.index, inserted);
        EXPECT_EQ(layer.IndexOf(inserted), c.expectedPosition) << "index " << c.index;
        EXPECT_EQ(layer.GetFigs().Count(), 4);
        EXPECT_EQ(inserted->GetRefCount(), 1);
        // The others keep their order around it.
        std::vector<XFig*> expected(figs, figs + 3);
        expected.insert(expected.begin() + c.expectedPosition, inserted);
        EXPECT_EQ(Order(layer), expected) << "index " << c.index;
    }
}

TEST(XFigLayer, AFigureIsHeldOnceHoweverOftenItIsAdded)
{
    XFigLayer layer(nullptr);
    XFig* fig = new XFig(0, 0, 10, 10);
    layer.AddFig(fig);
    layer.AddFig(fig);
    layer.InsertAt(0, fig);
    EXPECT_EQ(layer.GetFigs().Count(), 1);
    EXPECT_EQ(fig->GetRefCount(), 1);
    // A null figure is ignored by both ways of adding.
    layer.AddFig(nullptr);
    layer.InsertAt(0, nullptr);
    EXPECT_EQ(layer.GetFigs().Count(), 1);
}

TEST(XFigLayer, AFigureTakenOutCanComeBackAndIsThenHeldOnceAgain)
{
    enum Way
    {
        ByRemoveFig,
        ByRemoveAllFigs,
    };
    struct Case
    {
        Way removal;
        bool byInsertAt;  // else by AddFig
    };
    const Case cases[] = {{ByRemoveFig, false}, {ByRemoveFig, true}, {ByRemoveAllFigs, false}, {ByRemoveAllFigs, true}};
    for (const Case& c : cases) {
        XFigLayer layer(nullptr);
        // Enough figures that the layer's bookkeeping grows several times.
        std::vector<XFig*> figs;
        for (int i = 0; i < 200; ++i) {
            figs.push_back(new XFig(i, 0, 1, 1));
            // The test's own reference, so that each figure has a count of 2 while in the layer
            // and outlives every removal.
            figs.back()->IncRef();
            layer.AddFig(figs.back());
        }
        XFig* moved = figs[57];
        if (c.removal == ByRemoveFig) {
            layer.RemoveFig(moved);
        } else {
            layer.RemoveAllFigs();
        }
        EXPECT_EQ(layer.IndexOf(moved), -1);
        // The first round must bring the figure back and the second must change nothing. A layer
        // that forgot to note the removal would refuse the first; one that failed to note the
        // return would hold the figure twice.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (c.byInsertAt) {
                layer.InsertAt(0, moved);
            } else {
                layer.AddFig(moved);
            }
        }
        // After RemoveFig there are 199 figures left and one returns, which makes 200; after
        // RemoveAllFigs the returning figure is alone.
        const int expectedCount = c.removal == ByRemoveFig ? 200 : 1;
        EXPECT_EQ(layer.GetFigs().Count(), expectedCount) << c.removal << " " << c.byInsertAt;
        EXPECT_EQ(layer.IndexOf(moved), c.byInsertAt ? 0 : expectedCount - 1) << c.removal << " " << c.byInsertAt;
        EXPECT_EQ(moved->GetRefCount(), 2);
        // Every figure still in the layer is refused a second time.
        for (XFig* fig : figs) {
            // After RemoveFig all 200 are present and nothing is added. After RemoveAllFigs the
            // 199 others come back and only the moved one is refused, so the count is 200 either
            // way.
            layer.AddFig(fig);
        }
        EXPECT_EQ(layer.GetFigs().Count(), 200) << c.removal << " " << c.byInsertAt;
        layer.RemoveAllFigs();
        for (XFig* fig : figs) {
            EXPECT_EQ(fig->GetRefCount(), 1);
            // The layer has let go, so this drops the last reference and deletes the figure.
            fig->Release();
        }
    }
}

TEST(XFigLayer, IndexOfCountsFromTheBottom)
{
    XFigLayer layer(nullptr);
    XFig* a = new XFig(0, 0, 1, 1);
    XFig* b = new XFig(0, 0, 1, 1);
    layer.AddFig(a);
    layer.AddFig(b);
    EXPECT_EQ(layer.IndexOf(a), 0);
    EXPECT_EQ(layer.IndexOf(b), 1);
    // It can live on the stack because it is never added: a layer would delete it at the end.
    XFig stranger(0, 0, 1, 1);
    EXPECT_EQ(layer.IndexOf(&stranger), -1);
    EXPECT_EQ(layer.IndexOf(nullptr), -1);
}

TEST(XFigLayer, RemovedFiguresSurviveAndTheDestructorDeletesTheUnheldOnes)
{
    int deaths = 0;
    auto* removed = new XCountedFig(0, 0, 1, 1, &deaths);
    auto* sharedWithCommand = new XCountedFig(0, 0, 1, 1, &deaths);
    auto* onlyInLayer = new XCountedFig(0, 0, 1, 1, &deaths);
    {
        XFigLayer layer(nullptr);
        layer.AddFig(removed);
        layer.AddFig(sharedWithCommand);
        layer.AddFig(onlyInLayer);
        // Acts as a second holder besides the layer, so this figure must survive the layer's
        // destructor with a count of 1.
        sharedWithCommand->IncRef();

        layer.RemoveFig(removed);
        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(removed->GetRefCount(), 0);
        EXPECT_EQ(layer.IndexOf(removed), -1);
        // Removing a figure that is not there must leave the count at 0, not take it below.
        layer.RemoveFig(removed);
        EXPECT_EQ(removed->GetRefCount(), 0);
    }
    // Only the figure held by nothing but the layer has died.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(sharedWithCommand->GetRefCount(), 1);
    sharedWithCommand->Release();
    // The count is already 0 here, and Release still deletes the figure. This is how a caller
    // disposes of a figure taken out of a layer.
    removed->Release();
    EXPECT_EQ(deaths, 3);
}

TEST(XFigLayer, RemoveAllFigsGivesUpEveryReferenceWithoutDeleting)
{
    int deaths = 0;
    auto* a = new XCountedFig(0, 0, 1, 1, &deaths);
    auto* b = new XCountedFig(0, 0, 1, 1, &deaths);
    XFigLayer layer(nullptr);
    layer.AddFig(a);
    layer.AddFig(b);
    layer.RemoveAllFigs();
    EXPECT_TRUE(layer.GetFigs().IsEmpty());
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(a->GetRefCount(), 0);
    // RemoveAllFigs leaves the figures to the caller. With a count of 0 and no layer to delete
    // them, they would leak without these calls.
    a->Release();
    b->Release();
    EXPECT_EQ(deaths, 2);
}

TEST(XFigLayer, NamesCountUpFromTheLayerCounter)
{
    // The counter is shared by all layers and is moved on by each one constructed here, so the
    // test sets it first and does not depend on the tests that ran before. Two layers take 1 and 2
    // and leave it at 3.
    XFigLayer::SetLayerCounter(1);
    XFigLayer first(nullptr);
    XFigLayer second(nullptr);
    EXPECT_STREQ(first.GetName().CStr(), "图层1");
    EXPECT_STREQ(second.GetName().CStr(), "图层2");
    EXPECT_EQ(XFigLayer::GetLayerCounter(), 3);
    XFigLayer::SetLayerCounter(41);
    XFigLayer restored(nullptr);
    EXPECT_STREQ(restored.GetName().CStr(), "图层41");
    EXPECT_EQ(restored.GetLayerType(), XLayer::FigType);
}

TEST(XFigLayer, FindFigByConnObjectFindsTheLowestCarrier)
{
    XFigLayer layer(nullptr);
    auto* object = new XConnObject();
    // Held by the test until the last lookup is done, so the pointer being compared stays valid.
    object->IncRef();
    XFig* plain = new XFig(0, 0, 1, 1);
    XFig* lower = new XFig(0, 0, 1, 1, object);
    XFig* upper = new XFig(0, 0, 1, 1, object);
    layer.AddFig(plain);
    layer.AddFig(lower);
    layer.AddFig(upper);
    // The search runs from the bottom, the opposite of FigAt, so the lower of the two carriers is
    // found.
    EXPECT_EQ(layer.FindFigByConnObject(object), lower);
    // Figures without an object do not match a missing one.
    EXPECT_EQ(layer.FindFigByConnObject(nullptr), nullptr);
    XConnObject other;
    EXPECT_EQ(layer.FindFigByConnObject(&other), nullptr);
    object->Release();
}

TEST(XFigLayer, ListensToItsConstraintUntilItDies)
{
    auto* constrain = new XConnectConstrain();
    {
        XFigLayer layer(constrain);
        EXPECT_EQ(layer.GetConstrain(), constrain);
        ASSERT_EQ(constrain->GetListeners().Count(), 1);
        // The list holds pointers to the listener base, whose address may differ from that of the
        // layer, so the cast is needed for a correct comparison.
        EXPECT_EQ(*constrain->GetListeners().begin(), static_cast<XConnectionListener*>(&layer));
        XConnObject link;
        constrain->NotifyConnected(&link);
        // A notification for a link that no figure carries must not make the layer add one.
        EXPECT_TRUE(layer.GetFigs().IsEmpty());
    }
}

TEST(XLayer, PlainLayerHoldsNoFigures)
{
    XLayer layer;
    XFig fig(0, 0, 10, 10);
    // The layer must ignore the figure without taking a reference; a stack object could not be
    // released by a layer. FigAt below asks for a point inside it, so a stored figure would be
    // found.
    layer.AddFig(&fig);
    layer.InsertAt(0, &fig);
    EXPECT_EQ(fig.GetRefCount(), 0);
    EXPECT_TRUE(layer.GetFigs().IsEmpty());
    EXPECT_EQ(layer.FigAt(XPoint(5, 5)), nullptr);
    EXPECT_EQ(layer.IndexOf(&fig), -1);
    EXPECT_EQ(layer.FindFigByConnObject(nullptr), nullptr);
    EXPECT_EQ(layer.GetLayerType(), XLayer::PlainType);
    EXPECT_FALSE(layer.IsHidden());
    EXPECT_EQ(layer.GetStoredFlag(), 0);
}

TEST(XLayer, OwnersAreRecordedOnce)
{
    XLayer layer;
    // Owners are told apart by address alone, so two plain ints will do. The repeated address and
    // the null are ignored, which leaves 2.
    int first = 0;
    int second = 0;
    layer.AddOwner(&first);
    layer.AddOwner(&second);
    layer.AddOwner(&first);
    layer.AddOwner(nullptr);
    EXPECT_EQ(layer.GetOwners().Count(), 2);
}
