/*
 * Joins objects that were read separately back together, and checks each rule of that process.
 * MapId ties a stored id to an object, and AddReference queues an id with the class expected and a
 * setter to run later. ResolveReferences then walks the queue by kind and calls a setter when its
 * id is mapped to an object of the right class, so the map must be filled before that call. The
 * same context also counts nesting depth. The tests use plain objects on the stack and setters
 * that log or count, which makes skipped and misordered calls visible.
 */
#include "figures/XReadContext.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "figures/XFig.h"
#include "figures/XLayer.h"

namespace {

// Holds two references the way a connector holds its ends: filled in through its own setters, which log the
// order in which they ran.
class XTestHolder : public XObject
{
    X_DECLARE_CLASS(XTestHolder)

public:
    explicit XTestHolder(std::vector<std::string>* log) : log(log) {}

    // The log entry is made even for a null target, so a test can tell a setter that was skipped
    // from one that ran with null.
    void SetFirst(XObject* target)
    {
        first = target;
        log->push_back("first");
    }
    void SetSecond(XObject* target)
    {
        second = target;
        log->push_back("second");
    }

    XObject* first = nullptr;   // not owned; the test keeps the target alive
    XObject* second = nullptr;  // not owned; the test keeps the target alive

private:
    std::vector<std::string>* log;  // owned by the test
};
X_IMPLEMENT_CLASS(XTestHolder, XObject)

}  // namespace

TEST(XReadContext, IdMapTakesNegativeAndExtremeIds)
{
    XReadContext context;
    // The vector gets its full size at once, because the map keeps addresses of its elements and
    // growth would move them.
    std::vector<XObject> objects(6);
    // INT_MIN has no positive counterpart, so code that negates an id would overflow on it. 17 <<
    // 4 is 272, whose low four bits are zero, and together with -272, 1 and -1 it checks that ids
    // differing in sign stay apart.
    const int32_t ids[] = {-1, INT_MIN, INT_MAX, 17 << 4, -(17 << 4), 1};
    for (int i = 0; i < 6; ++i) {
        context.MapId(ids[i], &objects[i]);
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(context.FindObject(ids[i]), &objects[i]) << "id " << ids[i];
    }
    EXPECT_EQ(context.FindObject(-2), nullptr);
    EXPECT_EQ(context.FindObject(2), nullptr);
}

TEST(XReadContext, LaterEntryWithTheSameIdReplacesTheEarlier)
{
    XReadContext context;
    XObject earlier;
    XObject later;
    context.MapId(-7, &earlier);
    context.MapId(-7, &later);
    EXPECT_EQ(context.FindObject(-7), &later);
    // A count of 1 shows that the earlier entry was replaced and not merely hidden behind the
    // later one.
    EXPECT_EQ(context.GetMappedCount(), 1);
}

TEST(XReadContext, IdZeroMeansNoObject)
{
    XReadContext context;
    XObject object;
    // Zero stands for a null object in a record, so mapping it has to be ignored. Otherwise each
    // empty reference would resolve to this object.
    context.MapId(0, &object);
    EXPECT_EQ(context.FindObject(0), nullptr);
    EXPECT_EQ(context.GetMappedCount(), 0);
}

TEST(XReadContext, ReferencesResolveOnlyToTargetsOfTheExpectedClass)
{
    std::vector<std::string> log;
    XReadContext context;
    XFig fig(0, 0, 10, 10);
    XLayer layer;
    XTestHolder holder(&log);
    context.MapId(100, &fig);
    context.MapId(-200, &layer);

    // The right class, a wrong class (a layer where a figure is expected), and an id nobody read.
    context.AddReference(XReadContext::ConnectorStartFigRef, 100, XFig::ClassInfo(),
                         [&](XObject* target) { holder.SetFirst(target); });
    // Id -200 is mapped, but to a layer, so the class check alone stops this setter.
    context.AddReference(XReadContext::ConnectorEndFigRef, -200, XFig::ClassInfo(),
                         [&](XObject* target) { holder.SetSecond(target); });
    // Any object would satisfy XObject as the expected class, so here it is the unmapped id 300
    // that stops the setter.
    context.AddReference(XReadContext::ConnectorEndPortRef, 300, XObject::ClassInfo(),
                         [&](XObject* target) { holder.SetSecond(target); });
    // Neither the class nor the id is checked on recording, so all three wait in the queue,
    // including the two that will fail.
    EXPECT_EQ(context.GetPendingCount(), 3);

    context.ResolveReferences();
    EXPECT_EQ(holder.first, &fig);
    EXPECT_EQ(holder.second, nullptr);
    // A null second pointer alone would also fit a setter called with null. The log rules that
    // out.
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    // References that found no target are dropped with the rest and are not kept for another
    // attempt.
    EXPECT_EQ(context.GetPendingCount(), 0);
}

TEST(XReadContext, AReferenceOfIdZeroIsNotRecorded)
{
    XReadContext context;
    context.AddReference(XReadContext::LinkFromRef, 0, XObject::ClassInfo(), [](XObject*) { FAIL(); });
    EXPECT_EQ(context.GetPendingCount(), 0);
    context.ResolveReferences();
}

TEST(XReadContext, KindsResolveInTheirFixedOrderWhateverTheRecordingOrder)
{
    std::vector<std::string> log;
    XReadContext context;
    XObject target;
    context.MapId(5, &target);
    // OwnerContainerRef is recorded last, yet its value 0 has to come first in the log.
    const XReadContext::ReferenceKind kinds[] = {
        XReadContext::ConnectorEndPortRef,   XReadContext::ConnectorStartPortRef, XReadContext::ConnectorEndFigRef,
        XReadContext::ConnectorStartFigRef,  XReadContext::LinkToRef,             XReadContext::LinkFromRef,
        XReadContext::OwnerContainerRef,
    };
    for (XReadContext::ReferenceKind kind : kinds) {
        // The kind is captured by value because the setter runs after the loop variable is gone.
        // The log outlives the walk, so a reference is enough for it.
        context.AddReference(kind, 5, XObject::ClassInfo(),
                             [&log, kind](XObject*) { log.push_back(std::to_string(int(kind))); });
    }
    // Within one kind, the recording order holds.
    context.AddReference(XReadContext::OwnerContainerRef, 5, XObject::ClassInfo(),
                         [&log](XObject*) { log.push_back("0b"); });
    context.ResolveReferences();
    EXPECT_EQ(log, (std::vector<std::string>{"0", "0b", "1", "2", "3", "4", "5", "6"}));
}

TEST(XReadContext, ASetterThatRecordsAnotherReferenceDoesNotDisturbTheWalk)
{
    XReadContext context;
    XObject target;
    context.MapId(9, &target);
    int calls = 0;
    // Twenty setters each add a reference of the kind being walked. If the walk ran over the live
    // container, that growth could invalidate its position.
    for (int i = 0; i < 20; ++i) {
        context.AddReference(XReadContext::LinkFromRef, 9, XObject::ClassInfo(), [&](XObject*) {
            ++calls;
            context.AddReference(XReadContext::LinkFromRef, 9, XObject::ClassInfo(), [&](XObject*) { ++calls; });
        });
    }
    context.ResolveReferences();
    // The 20 references added on the way do not run in this walk, or the count would be 40.
    EXPECT_EQ(calls, 20);
}

TEST(XReadContext, ClearForgetsMapAndReferences)
{
    XReadContext context;
    XObject target;
    context.MapId(3, &target);
    context.AddReference(XReadContext::LinkToRef, 3, XObject::ClassInfo(), [](XObject*) { FAIL(); });
    context.Clear();
    EXPECT_EQ(context.FindObject(3), nullptr);
    EXPECT_EQ(context.GetPendingCount(), 0);
    context.ResolveReferences();
}

TEST(XReadContext, NestingStopsBeyondTheLimitAndRecovers)
{
    XReadContext context;
    for (int i = 0; i < XReadContext::maxDepth; ++i) {
        ASSERT_TRUE(context.EnterNesting()) << "level " << i;
    }
    // A refused entry leaves the depth as it was, so it needs no matching LeaveNesting. One leave
    // from the limit therefore makes room for exactly one more level.
    EXPECT_FALSE(context.EnterNesting());
    EXPECT_EQ(context.GetDepth(), XReadContext::maxDepth);
    context.LeaveNesting();
    EXPECT_TRUE(context.EnterNesting());
    // This leaves five times more than was entered. The depth has to stop at 0, since a negative
    // value would let later nesting go beyond the limit.
    for (int i = 0; i < XReadContext::maxDepth + 5; ++i) {
        context.LeaveNesting();
    }
    EXPECT_EQ(context.GetDepth(), 0);
}
