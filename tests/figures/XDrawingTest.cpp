/*
 * Checks a drawing as a stack of layers, one of them current. AddLayer appends a layer and makes
 * it current, and figure calls such as AddFig or IndexOf are passed on to whichever layer is
 * current. Heap layers that the drawing accepts are released by it. Layers meant to be refused, or
 * never added, live on the stack, where the drawing must not take hold of them.
 */
#include "figures/XDrawing.h"

#include <gtest/gtest.h>

#include "figures/XFig.h"
#include "figures/XFigLayer.h"
#include "figures/XPageLayer.h"

namespace {

class XCountedLayer : public XLayer
{
public:
    explicit XCountedLayer(int* deaths) : deaths(deaths) {}
    ~XCountedLayer() override { ++*deaths; }

private:
    int* deaths;  // counter owned by the test
};

}  // namespace

TEST(XDrawing, AddLayerStacksOnTopAndMakesItCurrent)
{
    int owner = 0;
    XDrawing drawing(&owner);
    auto* page = new XPageLayer();
    auto* figs = new XFigLayer(nullptr);
    EXPECT_TRUE(drawing.AddLayer(page));
    EXPECT_EQ(drawing.GetCurrentLayer(), page);
    EXPECT_TRUE(drawing.AddLayer(figs));
    EXPECT_EQ(drawing.GetCurrentLayer(), figs);
    EXPECT_EQ(*drawing.GetLayers().begin(), page);
    EXPECT_EQ(drawing.GetLayers().GetTail()->item, figs);
    EXPECT_EQ(figs->GetOwners().Count(), 1);
    EXPECT_EQ(*figs->GetOwners().begin(), &owner);
    EXPECT_EQ(drawing.FindLayer("Page"), page);
    EXPECT_EQ(drawing.FindLayer(figs->GetName()), figs);
    EXPECT_EQ(drawing.FindLayer("none"), nullptr);
}

TEST(XDrawing, ALayerWithATakenNameIsRefused)
{
    XDrawing drawing;
    auto* first = new XPageLayer();
    XPageLayer second;
    drawing.AddLayer(first);
    drawing.SetCurrentLayer(nullptr);
    // The clash is by name, not by pointer: both objects answer to the name of their class. The
    // count of 0 below shows that a refused layer is not referenced, so it stays the caller's.
    EXPECT_FALSE(drawing.AddLayer(&second));
    EXPECT_EQ(drawing.GetLayers().Count(), 1);
    EXPECT_EQ(second.GetRefCount(), 0);
    EXPECT_FALSE(drawing.AddLayer(first));
    EXPECT_FALSE(drawing.AddLayer(nullptr));
    EXPECT_EQ(drawing.GetLayers().Count(), 1);
}

TEST(XDrawing, OnlyALayerInTheStackBecomesCurrent)
{
    XDrawing drawing;
    auto* inside = new XFigLayer(nullptr);
    XFigLayer outside(nullptr);
    drawing.AddLayer(inside);
    drawing.SetCurrentLayer(&outside);
    EXPECT_EQ(drawing.GetCurrentLayer(), inside);
    drawing.SetCurrentLayer(nullptr);
    EXPECT_EQ(drawing.GetCurrentLayer(), inside);
}

TEST(XDrawing, FigureOperationsGoToTheCurrentLayer)
{
    XDrawing drawing;
    auto* lower = new XFigLayer(nullptr);
    auto* upper = new XFigLayer(nullptr);
    drawing.AddLayer(lower);
    drawing.AddLayer(upper);
    drawing.SetCurrentLayer(lower);

    XFig* a = new XFig(0, 0, 10, 10);
    XFig* b = new XFig(0, 0, 10, 10);
    drawing.AddFig(a);
    drawing.InsertAt(0, b);
    EXPECT_EQ(lower->GetFigs().Count(), 2);
    EXPECT_TRUE(upper->GetFigs().IsEmpty());
    EXPECT_EQ(drawing.IndexOf(b), 0);
    // Both figures cover (5, 5). Inserting b at index 0 moved a to index 1, and the hit goes to
    // the later one.
    EXPECT_EQ(drawing.FigAt(XPoint(5, 5)), a);
    EXPECT_EQ(&drawing.GetFigs(), &lower->GetFigs());
    drawing.RemoveFig(a);
    EXPECT_EQ(lower->GetFigs().Count(), 1);
    a->Release();
}

TEST(XDrawing, WithoutACurrentLayerFigureOperationsDoNothing)
{
    XDrawing drawing;
    XFig fig(0, 0, 10, 10);
    drawing.AddFig(&fig);
    drawing.InsertAt(0, &fig);
    drawing.RemoveFig(&fig);
    EXPECT_EQ(fig.GetRefCount(), 0);
    EXPECT_EQ(drawing.FigAt(XPoint(5, 5)), nullptr);
    EXPECT_EQ(drawing.IndexOf(&fig), -1);
    // GetFigs returns a reference, so even without a current layer it must have an empty list to
    // give.
    EXPECT_TRUE(drawing.GetFigs().IsEmpty());
}

TEST(XDrawing, DestructorReleasesItsLayersAndTheirFigures)
{
    int deaths = 0;
    XFig* kept = new XFig(0, 0, 1, 1);
    // This reference outlives the block: the count must be back at 1 once the layer has dropped
    // its own.
    kept->IncRef();
    {
        XDrawing drawing;
        drawing.AddLayer(new XCountedLayer(&deaths));
        auto* figs = new XFigLayer(nullptr);
        drawing.AddLayer(figs);
        figs->AddFig(kept);
        figs->AddFig(new XFig(0, 0, 1, 1));
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->GetRefCount(), 1);
    kept->Release();
}
