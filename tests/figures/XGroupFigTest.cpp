// The group figure: refit, scaling with locked members, member hit tests, drawing, cloning, the exact undo state,
// its record (nested groups, damaged records) and the parent rule of its destructor.
#include "figures/kinds/XGroupFig.h"

#include <gtest/gtest.h>

#include <string>

#include "figures/XFigFactory.h"
#include "figures/XFigHolder.h"
#include "figures/XFigLayer.h"
#include "figures/XGeomState.h"
#include "figures/XReadContext.h"
#include "figures/XRecordTestSupport.h"
#include "figures/XRecordingPainter.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XLineFig.h"
#include "figures/kinds/XPortFig.h"
#include "figures/kinds/XRectFig.h"

namespace {

// The holder keeps one reference for the test itself, so a figure outlives any group it is put in.
XHeldFig<XRectFig> Rect(double x, double y, double w, double h)
{
    return HoldFig(new XRectFig(x, y, w, h));
}

// The list order becomes the child order, in which later children lie on top. Null and repeated
// pointers are passed on to AddChild unfiltered, which one test below depends on.
XHeldFig<XGroupFig> GroupOf(std::initializer_list<XFig*> figs)
{
    XHeldFig<XGroupFig> group = HoldFig(new XGroupFig());
    for (XFig* fig : figs) {
        group->AddChild(fig);
    }
    return group;
}

// Compares with a small tolerance, since scaled coordinates are products of doubles and need not
// be exact. The label tells which of several rectangles in a test failed.
void ExpectRect(const XRect& actual, const XRect& expected, const std::string& label)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << label;
    EXPECT_NEAR(actual.width, expected.width, 1e-9) << label;
    EXPECT_NEAR(actual.height, expected.height, 1e-9) << label;
}

// The result of the read itself is dropped: a refused record shows up only as a null figure, so
// callers test the holder for null.
XHeldFig<XFig> ReadBack(const XByteArray& bytes, XReadContext& context)
{
    XFig* fig = nullptr;
    ReadFromBytes(bytes, [&](XDataInputStream& in) { return XFigFactory::Instance().ReadFig(in, context, fig); });
    return HoldFig(fig);
}

// An entry is the figure's type number followed by its record, the form in which a group stores
// its members. The damaged records below depend on this layout.
XByteArray StoredEntry(const XFig& fig)
{
    return Written([&](XDataOutputStream& out) { XFigFactory::Instance().WriteFig(out, &fig); });
}

}  // namespace

TEST(GroupFig, IsTheFactorysKindForTypeSixAndNamedAsAGroup)
{
    XHeldFig<XFig> fig = HoldFig(XFigFactory::Instance().CreateFig(XGroupFig::groupType, 0, 0, 0, 0, false));
    ASSERT_TRUE(fig->IsKindOf(XGroupFig::ClassInfo()));
    // The literal pins the number behind groupType. Entries begin with it, so a renumbered
    // constant would no longer match records already stored.
    EXPECT_EQ(fig->GetType(), 6);
    EXPECT_EQ(fig->GetName(), XFigFactory::Instance().GetTypeName(6));
    EXPECT_TRUE(static_cast<XGroupFig*>(fig.get())->IsUngroupable());
    ExpectRect(fig->GetRect(), XRect(0, 0, 0, 0), "empty group");
    EXPECT_EQ(fig->GetMinSize(), XPoint(4, 4));
}

TEST(GroupFig, FitsTheUnionOfItsChildrenAndTakesEachOnce)
{
    XHeldFig<XRectFig> a = Rect(0, 0, 100, 50);
    XHeldFig<XRectFig> b = Rect(200, 100, 100, 50);
    // The repeated figure and the null pointer must both be ignored, which leaves two children.
    XHeldFig<XGroupFig> group = GroupOf({a.get(), b.get(), a.get(), nullptr});
    EXPECT_EQ(group->GetChildren().Count(), 2);
    // One reference belongs to the test's holder and one to the group; counting the repeated child
    // again would give 3.
    EXPECT_EQ(a->GetRefCount(), 2);
    EXPECT_EQ(a->GetParent(), group.get());
    ExpectRect(group->GetRect(), XRect(0, 0, 300, 150), "after grouping");

    // Moving the child directly must make its parent refit: the left edge goes to 10 while b still
    // ends at 300, so the width becomes 290.
    a->Move(10, 0);
    ExpectRect(group->GetRect(), XRect(10, 0, 290, 150), "a child moved");
}

TEST(GroupFig, FitsAPolygonMemberResizedToItsGeneratedOutline)
{
    // A pentagon's outline is not the box it is generated in.
    XHeldFig<XFig> pentagon = HoldFig(XFigFactory::Instance().CreateFig(11, 0, 0, 100, 100, true));
    XHeldFig<XRectFig> rect = Rect(300, 0, 50, 50);
    XHeldFig<XGroupFig> group = GroupOf({pentagon.get(), rect.get()});
    // The group has to take the rectangle the pentagon reports after generating its points, not
    // the one requested here.
    pentagon->SetRect(-40, 0, 120, 120);
    XRect both = pentagon->GetRect();
    both.Union(rect->GetRect());
    ExpectRect(group->GetRect(), both, "after resizing the pentagon");
    // Guards the test itself: if the outline filled the requested box, a group that wrongly used
    // the request would pass as well.
    EXPECT_NE(pentagon->GetRect().x, -40);
}

TEST(GroupFig, ScalesItsChildrenIntoTheNewBox)
{
    XHeldFig<XRectFig> a = Rect(0, 0, 100, 50);
    XHeldFig<XRectFig> b = Rect(200, 100, 100, 50);
    XHeldFig<XLineFig> line = HoldFig(new XLineFig(0, 150, 300, 0));
    XHeldFig<XGroupFig> group = GroupOf({a.get(), b.get(), line.get()});
    // The centre is set explicitly so that the last check can show it being scaled with the box,
    // from (150, 75) to (300, 150).
    group->SetCenter(150, 75);

    // Both sides double, so positions scale as well as sizes: b goes from (200, 100) to (400,
    // 200).
    group->SetRect(0, 0, 600, 300);
    ExpectRect(a->GetRect(), XRect(0, 0, 200, 100), "first");
    ExpectRect(b->GetRect(), XRect(400, 200, 200, 100), "second");
    // The line rises from lower left to upper right. Its end points are checked one by one because
    // its box would look the same if the slope were flipped.
    EXPECT_EQ(line->GetPoint(0), XPoint(0, 300));
    EXPECT_EQ(line->GetPoint(1), XPoint(600, 0));
    ExpectRect(group->GetRect(), XRect(0, 0, 600, 300), "group refits");
    EXPECT_EQ(group->GetCenter(), XPoint(300, 150));
}

TEST(GroupFig, ALockedChildMovesByTheChangeOfSizeAndKeepsItsSize)
{
    XHeldFig<XRectFig> a = Rect(0, 0, 100, 50);
    XHeldFig<XRectFig> locked = Rect(200, 100, 100, 50);
    locked->SetLocked(true);
    XHeldFig<XGroupFig> group = GroupOf({a.get(), locked.get()});
    // The box grows by 20 and 10, and the locked child shifts by exactly that, from (200, 100) to
    // (220, 110). Plain scaling would have put it at x = 200·320/300, about 213.3.
    group->SetRect(0, 0, 320, 160);
    ExpectRect(locked->GetRect(), XRect(220, 110, 100, 50), "locked");
}

TEST(GroupFig, MovesItselfAndEveryChild)
{
    XHeldFig<XRectFig> a = Rect(0, 0, 100, 50);
    XHeldFig<XRectFig> b = Rect(200, 100, 100, 50);
    XHeldFig<XGroupFig> inner = GroupOf({b.get()});
    XHeldFig<XGroupFig> group = GroupOf({a.get(), inner.get()});
    // The move has to pass through the inner group and reach b exactly once: 200 + 5 = 205, where
    // a second shift would give 210.
    group->Move(5, 7);
    ExpectRect(a->GetRect(), XRect(5, 7, 100, 50), "a");
    ExpectRect(b->GetRect(), XRect(205, 107, 100, 50), "nested b");
    ExpectRect(group->GetRect(), XRect(5, 7, 300, 150), "group");
}

TEST(GroupFig, AResizeKeepsAttachedConnectorEndsOnTheirPorts)
{
    XHeldFig<XRectFig> a = Rect(0, 0, 100, 50);
    XHeldFig<XRectFig> b = Rect(300, 0, 100, 50);
    a->Initialize(0);
    b->Initialize(0);
    XHeldFig<XEdgeFig> edge(static_cast<XEdgeFig*>(XFigFactory::Instance().CreateFig(32, 0, 0, 10, 10, true)));
    // The holder is built directly around the cast pointer here, so the reference that HoldFig
    // would take is taken by hand.
    edge->IncRef();
    XPortFig* from = a->GetPorts().GetTail()->item;
    XPortFig* to = b->GetPorts().GetHead()->item;
    edge->SetStartPort(from);
    edge->SetStartFig(a.get());
    edge->SetEndPort(to);
    edge->SetEndFig(b.get());
    edge->UpdateEnds();
    XHeldFig<XGroupFig> group = GroupOf({a.get(), edge.get(), b.get()});
    // The caller owns a reference to each saved state and gives it back with Release at the end of
    // the test.
    XGeomState* before = group->SaveGeometry();

    const XRect r = group->GetRect();
    // Different factors for width and height change the proportions, so the connector's ends must
    // be worked out from the resized figures. The connector is a member too and takes part in the
    // same resize.
    group->SetRect(r.x, r.y, r.width * 2, r.height * 3);
    EXPECT_EQ(edge->GetStartFig(), a.get());
    EXPECT_EQ(edge->GetEndFig(), b.get());
    const XPoint start = edge->GetStartPoint();
    const XPoint end = edge->GetEndPoint();
    // A port may reach beyond its figure's outline, so an end lying in either of the two counts as
    // attached.
    EXPECT_TRUE(a->Contains(start.x, start.y) || from->Contains(start.x, start.y));
    EXPECT_TRUE(b->Contains(end.x, end.y) || to->Contains(end.x, end.y));

    // The saved state brings every member back exactly.
    group->RestoreGeometry(before);
    // Saving again and comparing the two states covers the whole tree, the connector included,
    // without checking each coordinate. Restoring does not use up the first state, which is still
    // needed for the comparison.
    XGeomState* after = group->SaveGeometry();
    EXPECT_TRUE(before->IsEqual(after));
    before->Release();
    after->Release();
}

TEST(GroupFig, SavedStatesDifferWhenOnlyAChildDiffers)
{
    XHeldFig<XRectFig> a = Rect(0, 0, 100, 50);
    XHeldFig<XRectFig> b = Rect(10, 10, 10, 10);
    XHeldFig<XGroupFig> group = GroupOf({a.get(), b.get()});
    XGeomState* before = group->SaveGeometry();
    // b stays inside a, so the group's own box remains 0, 0, 100, 50. The states can differ only
    // if the comparison goes down to the children.
    b->Move(5, 5);
    XGeomState* after = group->SaveGeometry();
    EXPECT_FALSE(before->IsEqual(after));
    group->RestoreGeometry(before);
    ExpectRect(b->GetRect(), XRect(10, 10, 10, 10), "restored");
    before->Release();
    after->Release();
}

TEST(GroupFig, ChildAtFindsTheInnermostMemberAndTheLayerReportsIt)
{
    XHeldFig<XRectFig> a = Rect(0, 0, 100, 100);
    XHeldFig<XRectFig> b = Rect(50, 50, 100, 100);
    XHeldFig<XRectFig> c = Rect(300, 300, 10, 10);
    XHeldFig<XGroupFig> inner = GroupOf({b.get(), c.get()});
    XHeldFig<XGroupFig> group = GroupOf({a.get(), inner.get()});
    // The search descends into nested groups. The inner group's box spans 50 to 310 both ways, so
    // (200, 200) hits it without touching b or c, while (400, 10) lies outside everything.
    EXPECT_EQ(group->ChildAt(XPoint(10, 10)), a.get());
    EXPECT_EQ(group->ChildAt(XPoint(60, 60)), b.get()) << "the later child is on top";
    EXPECT_EQ(group->ChildAt(XPoint(200, 200)), inner.get()) << "inside the inner box, on no member";
    EXPECT_EQ(group->ChildAt(XPoint(400, 10)), nullptr);

    XFigLayer layer(nullptr);
    layer.AddFig(group.get());
    // The layer passes the hit down to the member two levels below. Where no member is hit it
    // falls back to the group: y = 20 is above the inner box and x = 250 is right of a.
    EXPECT_EQ(layer.FigAt(XPoint(305, 305)), c.get());
    EXPECT_EQ(layer.FigAt(XPoint(250, 20)), group.get()) << "in the group's box, on no member";
}

TEST(GroupFig, DrawsItsOutlineOnlyOnScreen)
{
    XHeldFig<XRectFig> a = Rect(0, 0, 100, 50);
    XHeldFig<XGroupFig> group = GroupOf({a.get()});
    for (bool noBackground : {false, true}) {
        XRecordingPainter painter;
        painter.SetNoBackground(noBackground);
        group->Draw(painter);
        int rectangles = 0;
        for (const XRecordingPainter::Call& call : painter.calls) {
            // One recorded rectangle is the child's own. The second is the group's outline, which
            // has to disappear when the painter works without a background.
            rectangles += call.op == "DrawRectangle" ? 1 : 0;
        }
        EXPECT_EQ(rectangles, noBackground ? 1 : 2) << "noBackground " << noBackground;
    }
}

TEST(GroupFig, ACloneCopiesTheWholeTree)
{
    XHeldFig<XRectFig> a = Rect(0, 0, 100, 50);
    XHeldFig<XRectFig> b = Rect(200, 100, 100, 50);
    XHeldFig<XGroupFig> inner = GroupOf({b.get()});
    XHeldFig<XGroupFig> group = GroupOf({a.get(), inner.get()});
    // A new group is ungroupable, so the flag is set to the other value; otherwise a clone that
    // forgot to copy it would pass.
    group->SetUngroupable(false);
    XHeldFig<XFig> copy = HoldFig(group->Clone());
    auto* copied = static_cast<XGroupFig*>(copy.get());
    EXPECT_FALSE(copied->IsUngroupable());
    ASSERT_EQ(copied->GetChildren().Count(), 2);
    // The inner group was added second and is therefore the tail. Its copy must be a new object
    // whose parent is the copied group, or the two trees would share a member.
    XFig* copiedInner = copied->GetChildren().GetTail()->item;
    EXPECT_NE(copiedInner, inner.get());
    EXPECT_EQ(copiedInner->GetParent(), copied);
    ExpectRect(copied->GetRect(), group->GetRect(), "copy's box");
}

TEST(GroupFig, ItsRecordReadsBackNestedGroupsWithTheirMembers)
{
    XHeldFig<XRectFig> a = Rect(0, 0, 100, 50);
    XHeldFig<XRectFig> b = Rect(200, 100, 100, 50);
    XHeldFig<XGroupFig> inner = GroupOf({b.get()});
    XHeldFig<XGroupFig> group = GroupOf({a.get(), inner.get()});
    group->SetUngroupable(false);
    const XByteArray bytes = StoredEntry(*group);

    XReadContext context;
    XHeldFig<XFig> copy = ReadBack(bytes, context);
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->IsKindOf(XGroupFig::ClassInfo()));
    auto* read = static_cast<XGroupFig*>(copy.get());
    EXPECT_FALSE(read->IsUngroupable());
    ASSERT_EQ(read->GetChildren().Count(), 2);
    EXPECT_TRUE(read->GetChildren().GetTail()->item->IsKindOf(XGroupFig::ClassInfo()));
    // Ids may differ between the original and the figures read back, so the ids of both trees, in
    // the order they are written, go into the comparison along with the bytes.
    EXPECT_TRUE(SameExceptIds(StoredEntry(*copy), FigIdsInWriteOrder(*copy), bytes, FigIdsInWriteOrder(*group)));
    // The context finds objects under the id stored in the record, so asking for the original's id
    // yields the figure read in its place, even inside a nested group.
    EXPECT_EQ(context.FindObject(b->GetId()),
              static_cast<XGroupFig*>(read->GetChildren().GetTail()->item)->GetChildren().GetHead()->item);
}

TEST(GroupFig, RefusesDamagedRecordsWithoutATrace)
{
    XHeldFig<XRectFig> a = Rect(0, 0, 100, 50);
    XHeldFig<XGroupFig> group = GroupOf({a.get()});
    const XByteArray bytes = StoredEntry(*group);
    const XByteArray member = StoredEntry(*a);
    // The count follows the flag, which ends the group's own part.
    const int countOffset = bytes.Length() - member.Length() - 4;
    // The offset is counted back from the end, past one member entry and the 4 bytes of the count,
    // so it does not depend on how long the group's own part is.
    const XByteArray negative = PatchedInt32(bytes, countOffset, -1);
    const XByteArray huge = PatchedInt32(bytes, countOffset, 0x7fffffff);
    // The count promises a second member, but the input ends after the first.
    const XByteArray twoMembers = PatchedInt32(bytes, countOffset, 2);
    // The 4 bytes after the count are the first member's type number.
    const XByteArray unknownType = PatchedInt32(bytes, countOffset + 4, 1000);
    // A group nested deeper than the reader allows, each level holding the next.
    XByteArray deep = member;
    // The condition is "<=", so the loop wraps the rectangle in maxDepth + 1 groups, working from
    // the inside out.
    for (int level = 0; level <= XReadContext::maxDepth; ++level) {
        XHeldFig<XGroupFig> shell = HoldFig(new XGroupFig());
        XByteArray record = StoredEntry(*shell);
        // An empty group's entry ends with its count of 0. Setting that to 1 and appending the
        // record built so far makes the latter its only member.
        record = PatchedInt32(record, record.Length() - 4, 1);
        record.Append(deep);
        deep = record;
    }
    const struct
    {
        const char* label;
        XByteArray bytes;
    } cases[] = {
        {"negative count", negative},
        {"count beyond the input", huge},
        {"a member missing", twoMembers},
        {"unknown member type", unknownType},
        {"cut short", Prefix(bytes, bytes.Length() - 3)},
        {"nested too deep", deep},
    };
    for (const auto& c : cases) {
        // A fresh context for each case keeps ids and nesting depth from one refused record out of
        // the next.
        XReadContext context;
        XHeldFig<XFig> read = ReadBack(c.bytes, context);
        EXPECT_EQ(read, nullptr) << c.label;
    }
}

TEST(GroupFig, ADiscardedGroupLeavesTheParentAnotherGroupGaveItsChild)
{
    XHeldFig<XRectFig> a = Rect(0, 0, 100, 50);
    XHeldFig<XGroupFig> first = GroupOf({a.get()});
    // The first group still lists the child, but the parent pointer now names the second.
    XHeldFig<XGroupFig> second = GroupOf({a.get()});
    EXPECT_EQ(a->GetParent(), second.get());
    // A group being destroyed may clear a child's parent only where that parent is the group
    // itself. Clearing it regardless would cut a off from the second group, which would then no
    // longer refit when a moves.
    first.reset();
    EXPECT_EQ(a->GetParent(), second.get());
    second.reset();
    // The child is still alive here through the test's own reference, so its parent must be null
    // rather than point to a destroyed group.
    EXPECT_EQ(a->GetParent(), nullptr);
}
