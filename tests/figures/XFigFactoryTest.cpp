/*
 * Pins down what the factory makes of each type id: the name, the class, the box, and whether the
 * defaults are applied. Figures and layers come back as bare objects with no reference taken, and
 * the tests own them through a smart pointer that deletes them outright. Two tests rest on an odd
 * rule of CreateFig: an id it has no kind for gives a rectangle, but -1 gives null. CreateLayer
 * has no such fallback and answers null for an id it does not know.
 */
#include "figures/XFigFactory.h"

#include <gtest/gtest.h>

#include <memory>

#include "figures/XConnectConstrain.h"
#include "figures/XFig.h"
#include "figures/XFigDefaults.h"
#include "figures/XFigLayer.h"
#include "figures/XGridLayer.h"
#include "figures/XPageLayer.h"
#include "figures/kinds/XArrowFig.h"
#include "figures/kinds/XLineFig.h"
#include "figures/kinds/XPolylineFig.h"

namespace {

// Deletes instead of calling Release, which fits objects whose reference count is still 0. An
// object held this way must not also be given to a layer, or it would be deleted twice. The delete
// goes through XObject, so its destructor has to be virtual.
struct ObjectDeleter
{
    void operator()(XObject* object) const { delete object; }
};
using FigPtr = std::unique_ptr<XFig, ObjectDeleter>;
using LayerPtr = std::unique_ptr<XLayer, ObjectDeleter>;

}  // namespace

TEST(XFigFactory, EveryTypeIdHasItsLocalisedName)
{
    // The position in the table is the type id, so the order must not change. Names are not
    // unique: 24 to 28 share theirs with 35 to 39, so a name cannot be turned back into an id.
    const char* const names[XFigFactory::typeCount] = {
        "直线", "连接线", "椭圆", "矩形", "文字", "元件", "图形组", "连接结点", "连接点", "三角形",
        "正方形", "五边形", "六边形", "七边形", "八边形", "五角星", "六角星", "七角星", "右直三角形",
        "左直三角形", "十字形", "3D矩形", "圆角矩形", "圆角正方形", "45度单向箭头", "60度单向箭头",
        "花式箭头", "45度双向箭头", "60度双向箭头", "平行四边形", "菱形", "连接线", "直线连接线",
        "折线连接线", "直线连接线", "45度单向箭头", "60度单向箭头", "花式箭头", "45度双向箭头",
        "60度双向箭头",
    };
    const XFigFactory& factory = XFigFactory::Instance();
    for (int type = 0; type < XFigFactory::typeCount; ++type) {
        EXPECT_STREQ(factory.GetTypeName(type).CStr(), names[type]) << "type " << type;
    }
    // Both ids are just outside the range 0 to 39; they give an empty name, not a fallback.
    EXPECT_TRUE(factory.GetTypeName(-1).IsEmpty());
    EXPECT_TRUE(factory.GetTypeName(40).IsEmpty());
}

namespace {

// The box of a figure made from (10, 20, 30, 40) without defaults: the polyline starts empty, a block arrow's axis
// runs through the middle of the box (its outline comes with Initialize), a port is a small box on the point, and
// the polygon kinds (9 to 20, 29, 30) have no vertices, hence no box, until they are initialised. A connector's
// box is its path's: the orthogonal one starts empty, the link connector is a point, an arrow connector draws the
// outline of its block arrow at once.
XRect MadeBox(int type)
{
    if (type == 1 || type == 33) {
        return XRect(0, 0, 0, 0);
    }
    if (type == 34) {
        return XRect(10, 20, 0, 0);
    }
    // Ids 35 to 39 match the block arrows 24 to 28, hence the 11: 35 is compared with 24. The
    // arrow is made with defaults because without them it has no outline and its box would be only
    // the axis.
    if (type >= 35) {
        FigPtr arrow(XFigFactory::Instance().CreateFig(type - 11, 10, 20, 30, 40, true));
        return arrow->GetRect();
    }
    // The axis lies at y = 20 + 40 / 2 = 40 and runs from x = 10 over the width of 30, so the box
    // has no height.
    if (type >= 24 && type <= 28) {
        return XRect(10, 40, 30, 0);
    }
    // The box reaches 2 units to each side of (10, 20): 10 - 2 = 8, 20 - 2 = 18, and 4 across.
    if (type == 8) {
        return XRect(8, 18, 4, 4);
    }
    // A group's box is the union of its members'.
    if (type == 6) {
        return XRect(0, 0, 0, 0);
    }
    // Ids that fall through to the last line keep the box they were given.
    const bool polygon = (type >= 9 && type <= 20) || type == 29 || type == 30;
    return polygon ? XRect(0, 0, 0, 0) : XRect(10, 20, 30, 40);
}

}  // namespace

TEST(XFigFactory, EveryTypeIdGivesAFigureWithTheBox)
{
    for (int type = 0; type < XFigFactory::typeCount; ++type) {
        FigPtr fig(XFigFactory::Instance().CreateFig(type, 10, 20, 30, 40, false));
        ASSERT_NE(fig, nullptr) << "type " << type;
        EXPECT_EQ(fig->GetRect(), MadeBox(type)) << "type " << type;
        // The factory hands over a figure that nobody holds yet; the caller must take a reference
        // or delete it.
        EXPECT_EQ(fig->GetRefCount(), 0);
    }
}

TEST(XFigFactory, LinesPolylinesAndBlockArrowsAreTheirOwnKinds)
{
    struct Case
    {
        int type;
        const XClassInfo* kind;
    };
    const Case cases[] = {
        {0, XLineFig::ClassInfo()},  {1, XPolylineFig::ClassInfo()}, {24, XArrowFig::ClassInfo()},
        {25, XArrowFig::ClassInfo()}, {26, XArrowFig::ClassInfo()},  {27, XArrowFig::ClassInfo()},
        {28, XArrowFig::ClassInfo()},
    };
    for (const Case& c : cases) {
        FigPtr fig(XFigFactory::Instance().CreateFig(c.type, 0, 0, 10, 10, false));
        ASSERT_NE(fig, nullptr) << "type " << c.type;
        // Comparing the class info pointers demands exactly this class; IsKindOf would also accept
        // a subclass.
        EXPECT_EQ(fig->GetClassInfo(), c.kind) << "type " << c.type;
        EXPECT_EQ(fig->GetType(), c.type);
        EXPECT_EQ(fig->GetName(), XFigFactory::Instance().GetTypeName(c.type));
    }
}

TEST(XFigFactory, LineRunsFromTheBoxsCornerToTheOppositeOne)
{
    FigPtr fig(XFigFactory::Instance().CreateFig(0, 10, 20, 30, 40, false));
    const auto* line = static_cast<const XLineFig*>(fig.get());
    EXPECT_EQ(line->GetStart(), XPoint(10, 20));
    // The last two arguments are a size, not a point: the end is (10 + 30, 20 + 40).
    EXPECT_EQ(line->GetEnd(), XPoint(40, 60));
}

TEST(XFigFactory, ArrowRunsAcrossTheMiddleOfTheBoxAndIsOutlinedWithTheDefaults)
{
    FigPtr plain(XFigFactory::Instance().CreateFig(24, 0, 0, 100, 50, false));
    const auto* arrow = static_cast<const XArrowFig*>(plain.get());
    EXPECT_EQ(arrow->GetStart(), XPoint(0, 25));
    EXPECT_EQ(arrow->GetEnd(), XPoint(100, 25));
    // The axis is set by the constructor, but the outline is worked out only on initialisation.
    // The same arrow made with defaults has its seven points.
    EXPECT_TRUE(arrow->GetOutline().IsEmpty());

    FigPtr initialised(XFigFactory::Instance().CreateFig(24, 0, 0, 100, 50, true));
    EXPECT_EQ(static_cast<const XArrowFig*>(initialised.get())->GetOutline().Count(), 7);
}

TEST(XFigFactory, IdsWithoutAKindOfTheirOwnGiveARectangle)
{
    // Ids 7, 21 and 31 have names of their own but still give rectangles, as do ids out of range.
    // The figure reports type 3, so the id asked for is lost.
    for (int type : {3, 7, 21, 31, 99, 40, -2, 1 << 30}) {
        FigPtr fig(XFigFactory::Instance().CreateFig(type, 0, 0, 10, 10, false));
        ASSERT_NE(fig, nullptr) << "type " << type;
        EXPECT_EQ(fig->GetType(), 3) << "type " << type;
    }
}

TEST(XFigFactory, NoTypeGivesNoFigure)
{
    EXPECT_EQ(XFigFactory::Instance().CreateFig(-1, 0, 0, 10, 10, true), nullptr);
}

TEST(XFigFactory, DefaultsAreAppliedOnlyWhenAskedFor)
{
    XFigDefaults& defaults = XFigDefaults::Instance();
    const XPen savedPen = defaults.GetPen();
    const int savedAlign = defaults.GetTextAlign();
    const XPen red(XColour::Red(), 5);
    // Both figures are made while the shared defaults are changed. The one made without defaults
    // must still have the built-in pen and alignment, which shows that it does not read these two
    // from the shared instance. The old values are put back before the checks.
    defaults.SetPen(red);
    defaults.SetTextAlign(0x400);

    FigPtr withDefaults(XFigFactory::Instance().CreateFig(3, 0, 0, 10, 10, true));
    FigPtr without(XFigFactory::Instance().CreateFig(3, 0, 0, 10, 10, false));
    defaults.SetPen(savedPen);
    defaults.SetTextAlign(savedAlign);

    EXPECT_EQ(withDefaults->GetPen(), red);
    EXPECT_EQ(withDefaults->GetTextAlign(), 0x400);
    EXPECT_EQ(without->GetPen(), XPen::Default());
    EXPECT_EQ(without->GetTextAlign(), 0x900);
}

TEST(XFigFactory, CreateLayerBuildsEachLayerType)
{
    const XFigFactory& factory = XFigFactory::Instance();

    LayerPtr plain(factory.CreateLayer(0));
    ASSERT_NE(plain, nullptr);
    // Each layer type is a kind of XLayer, so only an exact class comparison shows that this one
    // is plain.
    EXPECT_EQ(plain->GetClassInfo(), XLayer::ClassInfo());
    EXPECT_EQ(plain->GetLayerType(), 0);

    LayerPtr page(factory.CreateLayer(1));
    ASSERT_NE(page, nullptr);
    // The check has to stop the test here, because the static_cast that follows does not verify
    // the type.
    ASSERT_TRUE(page->IsKindOf(XPageLayer::ClassInfo()));
    const auto* pageLayer = static_cast<const XPageLayer*>(page.get());
    EXPECT_EQ(pageLayer->GetLayerType(), 1);
    EXPECT_STREQ(pageLayer->GetName().CStr(), "Page");
    EXPECT_EQ(pageLayer->GetGridColour(), XColour(212, 208, 200));
    EXPECT_EQ(pageLayer->GetDeskColour(), XColour(0, 204, 204));
    EXPECT_TRUE(pageLayer->HasGridLines());
    EXPECT_EQ(pageLayer->GetDotSize(), 1);
    // A new page has no width until one is set.
    EXPECT_EQ(pageLayer->GetPageWidth(), 0.0);

    LayerPtr grid(factory.CreateLayer(2));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->IsKindOf(XGridLayer::ClassInfo()));
    const auto* gridLayer = static_cast<const XGridLayer*>(grid.get());
    EXPECT_EQ(gridLayer->GetLayerType(), 2);
    EXPECT_STREQ(gridLayer->GetName().CStr(), "Grid");
    EXPECT_EQ(gridLayer->GetGridColour(), XColour(212, 208, 200));
    EXPECT_EQ(gridLayer->GetBackground(), XColour::White());
    EXPECT_TRUE(gridLayer->HasGridLines());

    LayerPtr figs(factory.CreateLayer(3));
    ASSERT_NE(figs, nullptr);
    ASSERT_TRUE(figs->IsKindOf(XFigLayer::ClassInfo()));
    const auto* figLayer = static_cast<const XFigLayer*>(figs.get());
    EXPECT_EQ(figLayer->GetLayerType(), 3);
    // The factory gives a figure layer a constraint to work with, and the one listener on it is
    // the layer, which registers itself when constructed.
    ASSERT_NE(figLayer->GetConstrain(), nullptr);
    EXPECT_EQ(figLayer->GetConstrain()->GetListeners().Count(), 1);

    EXPECT_EQ(factory.CreateLayer(4), nullptr);
    EXPECT_EQ(factory.CreateLayer(-1), nullptr);
}
