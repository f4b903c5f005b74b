/*
 * Checks a doubly linked list of plain pointers: its links, its removal rules, how its nodes are
 * reused, and copying. Most tests change a list and pass it to ExpectItems(), which walks it both
 * ways, so a broken next or prev link shows up even if the other direction is intact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/XList.h"
#include "core/XObject.h"

namespace {

using XIntList = XList<int*>;

std::vector<int*> Forward(const XIntList& list)
{
    std::vector<int*> items;
    for (int* item : list) {
        items.push_back(item);
    }
    return items;
}

std::vector<int*> Backward(const XIntList& list)
{
    std::vector<int*> items;
    for (const XIntList::Node* node = list.GetTail(); node != nullptr; node = node->prev) {
        // The walk starts at the tail, so inserting at the front restores list order and lets both
        // directions be compared with the same expected vector.
        items.insert(items.begin(), node->item);
    }
    return items;
}

// Both directions agree with `expected` and with Count().
void ExpectItems(const XIntList& list, const std::vector<int*>& expected)
{
    EXPECT_EQ(Forward(list), expected);
    EXPECT_EQ(Backward(list), expected);
    EXPECT_EQ(list.Count(), int(expected.size()));
    EXPECT_EQ(list.IsEmpty(), expected.empty());
}

}  // namespace

// Only the addresses matter to the list; the ints are never read. Taking them from one array
// guarantees that the pointers are distinct.
class XListTest : public ::testing::Test
{
protected:
    int v[6] = {};
    int* a = &v[0];
    int* b = &v[1];
    int* c = &v[2];
    int* d = &v[3];
    int* absent = &v[5];
};

TEST_F(XListTest, AppendPrependAndInsertBeforeKeepBothDirectionsLinked)
{
    XIntList list;
    list.Append(b);
    list.Prepend(a);
    XIntList::Node* dNode = list.Append(d);
    list.InsertBefore(dNode, c);
    ExpectItems(list, {a, b, c, d});
    list.InsertBefore(list.GetHead(), d);
    // A null position means insert before the end, so this appends. The call above uses the head
    // as position and must move the head to the new node.
    list.InsertBefore(nullptr, a);
    ExpectItems(list, {d, a, b, c, d, a});
}

TEST_F(XListTest, RemoveTable)
{
    struct Case
    {
        int* removed;
        bool found;
        std::vector<int*> expected;
    };
    // Remove drops only the first match: taking a from a, b, c, a leaves b, c, a. A missing or
    // null item returns false and changes nothing.
    const Case cases[] = {
        {a, true, {b, c, a}},
        {b, true, {a, c, a}},
        {absent, false, {a, b, c, a}},
        {nullptr, false, {a, b, c, a}},
    };
    for (const Case& k : cases) {
        XIntList list;
        for (int* item : {a, b, c, a}) {
            list.Append(item);
        }
        EXPECT_EQ(list.Remove(k.removed), k.found);
        ExpectItems(list, k.expected);
        // Only a occurs twice, so it alone is still contained after one removal.
        EXPECT_EQ(list.Contains(k.removed), k.removed == a);
    }
}

TEST_F(XListTest, RemovingEveryPositionLeavesAConsistentList)
{
    for (int victim = 0; victim < 4; ++victim) {
        XIntList list;
        std::vector<int*> expected = {a, b, c, d};
        for (int* item : expected) {
            list.Append(item);
        }
        list.Remove(expected[size_t(victim)]);
        expected.erase(expected.begin() + victim);
        ExpectItems(list, expected);
        // Appending after the removal proves that the tail is still right, which matters most when
        // the victim was the last node.
        list.Append(absent);
        expected.push_back(absent);
        ExpectItems(list, expected);
    }
    XIntList single;
    single.Append(a);
    single.Remove(a);
    ExpectItems(single, {});
    EXPECT_EQ(single.GetHead(), nullptr);
    EXPECT_EQ(single.GetTail(), nullptr);
}

TEST_F(XListTest, NodesComeFromBlocksOfTenAndAreReused)
{
    XIntList list;
    std::vector<XIntList::Node*> nodes;
    for (int i = 0; i < XIntList::nodesPerBlock; ++i) {
        nodes.push_back(list.Append(a));
    }
    // Nodes of one new block are handed out in memory order, so neighbours in the list are also
    // neighbours in memory.
    for (size_t i = 1; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i], nodes[i - 1] + 1);
    }
    XIntList::Node* removed = list.GetHead()->next;
    // All ten nodes hold a, so Remove(a) would take the head. Changing this item to b makes
    // Remove(b) hit the second node, whose memory the next Append must reuse.
    removed->item = b;
    list.Remove(b);
    EXPECT_EQ(list.Append(c), removed);
    EXPECT_EQ(list.GetTail(), removed);
    EXPECT_EQ(list.Count(), 10);
    // The first block is full again, so the eleventh node has to come from another one.
    list.Append(d);
    EXPECT_EQ(list.Count(), 11);
}

TEST_F(XListTest, ClearAndReuse)
{
    XIntList list;
    // Twenty-five nodes fill two blocks of ten and half of a third, so Clear has several blocks to
    // deal with.
    for (int i = 0; i < 25; ++i) {
        list.Append(&v[i % 5]);
    }
    list.Clear();
    ExpectItems(list, {});
    list.Append(c);
    list.Prepend(b);
    ExpectItems(list, {b, c});
}

TEST_F(XListTest, CopiesAreIndependent)
{
    XIntList list;
    list.Append(a);
    list.Append(b);
    XIntList copy(list);
    copy.Remove(a);
    ExpectItems(list, {a, b});
    ExpectItems(copy, {b});
    copy = list;
    ExpectItems(copy, {a, b});
    // Self-assignment must not clear the list before copying from it.
    copy = copy;
    ExpectItems(copy, {a, b});
}

// The list neither adds nor drops references, so whoever stores objects in it must keep them
// alive.
TEST(XList, LeavesReferenceCountsAlone)
{
    XObject object;
    XList<XObject*> list;
    list.Append(&object);
    EXPECT_EQ(object.GetRefCount(), 0);
    list.Remove(&object);
    EXPECT_EQ(object.GetRefCount(), 0);
}
