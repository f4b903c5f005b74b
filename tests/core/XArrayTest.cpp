/*
 * Checks a copy-on-write array through its contents, its capacity and the address of its storage.
 * Two arrays with equal Data() share one body, and a change to either has to separate them first.
 * A writable reference obtained through the non-const index operator alters this: later copies
 * must then be made in full, because the reference could still write into the body. For that
 * reason the helpers and several tests read through const access. The rest covers growth, index
 * limits, self-insertion and comparison.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/XArray.h"

namespace {

// Takes the array by const reference so that indexing uses the read-only operator. Reading through
// the writable one would detach the body or make it unshareable, and the Data() comparisons made
// after a call would no longer hold.
std::vector<double> Items(const XArray<double>& array)
{
    std::vector<double> items;
    for (int i = 0; i < array.Count(); ++i) {
        items.push_back(array[i]);
    }
    return items;
}

// Builds by Append alone, which hands out no writable reference, so the result can still be shared
// by copies.
XArray<double> Make(std::initializer_list<double> values)
{
    XArray<double> array;
    for (double v : values) {
        array.Append(v);
    }
    return array;
}

}  // namespace

TEST(XArray, CapacityOfDoublesFollowsTheGrowthRule)
{
    struct Case
    {
        int count;
        int capacity;
    };
    // The rows sit on both sides of each step. Capacity goes 8, 16, 24 in steps of eight for small
    // arrays; the 57th element takes it from 56 to 120, the 121st to 248, and the 4089th from 4088
    // to 8184.
    const Case cases[] = {{1, 8},     {8, 8},     {9, 16},    {16, 16},   {17, 24},
                          {56, 56},   {57, 120},  {121, 248}, {4088, 4088}, {4089, 8184}, {5000, 8184}};
    for (const Case& c : cases) {
        XArray<double> array;
        for (int i = 0; i < c.count; ++i) {
            array.Append(i);
        }
        EXPECT_EQ(array.Capacity(), c.capacity) << c.count << " elements";
        ASSERT_EQ(array.Count(), c.count);
        EXPECT_EQ(array[c.count - 1], c.count - 1);
        EXPECT_EQ(array[0], 0);
    }
    // An array without elements allocates no room: the first eight places come with the first
    // Append.
    EXPECT_EQ(XArray<double>().Capacity(), 0);
    EXPECT_EQ(XArray<double>().Count(), 0);
}

TEST(XArray, CopyOnWriteTable)
{
    // Each step acts on `a` or its copy `b`, then says whether they still share one body.
    enum class Step { ReadB, AppendB, ClearA, ResizeA, RemoveB, InsertA, SetB };
    struct Case
    {
        Step step;
        std::vector<double> a;
        std::vector<double> b;
        bool shared;
    };
    // The b column is the proof of independence: for ClearA, `a` ends up empty while `b` keeps 1,
    // 2, 3. ReadB is the one row that still shares, since a const read has no reason to copy.
    const Case cases[] = {
        {Step::ReadB, {1, 2, 3}, {1, 2, 3}, true},
        {Step::AppendB, {1, 2, 3}, {1, 2, 3, 4}, false},
        {Step::ClearA, {}, {1, 2, 3}, false},
        {Step::ResizeA, {1, 2, 3, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3}, false},
        {Step::RemoveB, {1, 2, 3}, {1, 3}, false},
        {Step::InsertA, {9, 1, 2, 3}, {1, 2, 3}, false},
        {Step::SetB, {1, 2, 3}, {1, 5, 3}, false},
    };
    for (const Case& c : cases) {
        XArray<double> a = Make({1, 2, 3});
        XArray<double> b(a);
        // The copy must start out sharing, otherwise the "no longer shared" rows below would pass
        // without testing anything.
        EXPECT_EQ(a.Data(), b.Data());
        switch (c.step) {
        // as_const selects the reading operator; a plain b[1] counts as writable access and would
        // separate the two arrays.
        case Step::ReadB: EXPECT_EQ(std::as_const(b)[1], 2); break;
        case Step::AppendB: b.Append(4); break;
        case Step::ClearA: a.Clear(); break;
        case Step::ResizeA: a.Resize(10); break;
        case Step::RemoveB: b.RemoveAt(1); break;
        case Step::InsertA: a.Insert(0, 9); break;
        case Step::SetB: b.SetAt(1, 5); break;
        }
        EXPECT_EQ(Items(a), c.a) << int(c.step);
        EXPECT_EQ(Items(b), c.b) << int(c.step);
        EXPECT_EQ(a.Data() == b.Data(), c.shared) << int(c.step);
    }
}

TEST(XArray, WritableAccessMakesLaterCopiesIndependent)
{
    XArray<double> a = Make({1, 2, 3});
    const XArray<double> earlier(a);
    // `earlier` shares the body at this point, so asking for a writable reference has to detach
    // `a` before the reference is handed out. The write of 10 then leaves `earlier` at 1, 2, 3.
    double& kept = a[0];
    kept = 10;
    EXPECT_EQ(Items(earlier), (std::vector<double>{1, 2, 3}));

    // `kept` still points into the body of `a`. If copy construction or assignment shared that
    // body now, the write of 20 below would show up in both copies without passing through any
    // method that could detach.
    const XArray<double> later(a);
    XArray<double> assigned;
    assigned = a;
    EXPECT_NE(later.Data(), a.Data());
    EXPECT_NE(assigned.Data(), a.Data());
    kept = 20;
    EXPECT_EQ(Items(later), (std::vector<double>{10, 2, 3}));
    EXPECT_EQ(Items(assigned), (std::vector<double>{10, 2, 3}));
    EXPECT_EQ(Items(a), (std::vector<double>{20, 2, 3}));

    // The copies themselves are ordinary shareable arrays.
    const XArray<double> second(later);
    EXPECT_EQ(second.Data(), later.Data());
}

TEST(XArray, SetAtKeepsTheArrayShareable)
{
    // SetAt stores a value without giving out a reference, so nothing can write later behind the
    // array's back and copies may go on sharing. Indexes 3 and -1 lie outside the three elements
    // and are ignored; index 3 does not append.
    XArray<double> a = Make({1, 2, 3});
    a.SetAt(0, 4);
    a.SetAt(3, 9);
    a.SetAt(-1, 9);
    EXPECT_EQ(Items(a), (std::vector<double>{4, 2, 3}));
    const XArray<double> copy(a);
    EXPECT_EQ(copy.Data(), a.Data());
}

TEST(XArray, ResizeTruncatesOrExtendsWithDefaultValues)
{
    XArray<double> a = Make({1, 2, 3});
    EXPECT_TRUE(a.Resize(2));
    EXPECT_EQ(Items(a), (std::vector<double>{1, 2}));
    EXPECT_EQ(a.Capacity(), 8);
    // The dropped value must not come back.
    EXPECT_TRUE(a.Resize(4));
    EXPECT_EQ(Items(a), (std::vector<double>{1, 2, 0, 0}));
    // Twenty elements need more than 16 places, so the capacity becomes 24, and it stays there
    // when the count drops to 0.
    EXPECT_TRUE(a.Resize(20));
    EXPECT_EQ(a.Capacity(), 24);
    EXPECT_EQ(a.Count(), 20);
    EXPECT_EQ(a[1], 2);
    EXPECT_EQ(a[19], 0);
    EXPECT_TRUE(a.Resize(0));
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.Capacity(), 24);

    XArray<double> fresh;
    EXPECT_TRUE(fresh.Resize(3));
    EXPECT_EQ(Items(fresh), (std::vector<double>{0, 0, 0}));
    // A negative count or one above maxCount is refused with false, and the array keeps its three
    // elements.
    EXPECT_FALSE(fresh.Resize(-1));
    EXPECT_FALSE(fresh.Resize(XArray<double>::maxCount + 1));
    EXPECT_EQ(fresh.Count(), 3);
}

TEST(XArray, InsertAndRemoveAtTable)
{
    struct Case
    {
        bool insert;
        int index;
        std::vector<double> expected;
    };
    // Insert clamps its index: 9 appends and -1 puts the value in front. RemoveAt does not clamp;
    // an index of 3 or -1 leaves the array as it was.
    const Case cases[] = {
        {true, 0, {7, 1, 2, 3}},  {true, 1, {1, 7, 2, 3}}, {true, 3, {1, 2, 3, 7}},
        {true, 9, {1, 2, 3, 7}},  {true, -1, {7, 1, 2, 3}},
        {false, 0, {2, 3}},       {false, 2, {1, 2}},      {false, 3, {1, 2, 3}},
        {false, -1, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        XArray<double> a = Make({1, 2, 3});
        if (c.insert) {
            a.Insert(c.index, 7);
        } else {
            a.RemoveAt(c.index);
        }
        EXPECT_EQ(Items(a), c.expected) << (c.insert ? "insert at " : "remove at ") << c.index;
    }
}

TEST(XArray, AppendOrInsertOfItsOwnElementAcrossReallocation)
{
    XArray<double> a;
    for (int i = 0; i < 8; ++i) {
        a.Append(i + 1);
    }
    // The array must be exactly full here, so that the next Append has to move the elements while
    // its argument refers to one of them.
    ASSERT_EQ(a.Count(), a.Capacity());
    a.Append(std::as_const(a)[3]);
    EXPECT_EQ(a[8], 4);

    XArray<double> b = Make({1, 2, 3, 4, 5, 6, 7, 8});
    // The first Insert reallocates a full array with the value 8 taken from its last place. The
    // second takes the 1 now at index 1, giving 8, 1, 1, 2 and so on.
    b.Insert(0, std::as_const(b)[7]);
    b.Insert(2, std::as_const(b)[1]);
    EXPECT_EQ(Items(b), (std::vector<double>{8, 1, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(XArray, ClearKeepsCapacity)
{
    // Nine elements bring the capacity to 16. Clear keeps that room because no other array shares
    // the body.
    XArray<double> a = Make({1, 2, 3, 4, 5, 6, 7, 8, 9});
    a.Clear();
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.Capacity(), 16);
    a.Append(5);
    EXPECT_EQ(Items(a), (std::vector<double>{5}));
}

TEST(XArray, EqualityComparesCountAndElements)
{
    EXPECT_TRUE(Make({1, 2, 3}) == Make({1, 2, 3}));
    EXPECT_FALSE(Make({1, 2, 3}) == Make({1, 2}));
    EXPECT_FALSE(Make({1, 2, 3}) == Make({1, 2, 4}));
    EXPECT_TRUE(Make({1, 2, 3}) != Make({3, 2, 1}));
    EXPECT_TRUE(XArray<double>() == Make({}));
    // Equality looks at elements, not storage: a cleared array that still has room equals one that
    // has allocated nothing.
    XArray<double> cleared = Make({4});
    cleared.Clear();
    EXPECT_TRUE(cleared == XArray<double>());
}

TEST(XArray, HoldsStructsAndPointers)
{
    struct Pair
    {
        double x = 0;
        double y = 0;
        bool operator==(const Pair& o) const { return x == o.x && y == o.y; }
    };
    XArray<Pair> points;
    for (int i = 0; i < 20; ++i) {
        points.Append(Pair{double(i), double(-i)});
    }
    EXPECT_EQ(points.Count(), 20);
    // Capacity depends on the element size as well as on the count, so the expected value comes
    // from the growth function itself, called for 17 elements of this size.
    EXPECT_EQ(points.Capacity(), XGrowCapacity(17, int(sizeof(Pair))));
    EXPECT_TRUE(std::as_const(points)[19] == (Pair{19, -19}));

    int values[3] = {};
    XArray<int*> pointers;
    for (int& v : values) {
        pointers.Append(&v);
    }
    pointers.RemoveAt(1);
    EXPECT_EQ(std::as_const(pointers)[1], &values[2]);
}
