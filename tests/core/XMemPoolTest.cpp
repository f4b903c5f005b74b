/*
 * Checks a fixed-size slot allocator, first on its own and then as the source of memory for a
 * class. A new block hands out its slots in address order, freed slots come back last in, first
 * out, and another block is added once none are free. The class tests share the single pool of
 * XPooledObj, so its state carries over between them. QUOREL_PLAIN_ALLOC selects which class tests
 * are built.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "core/XMemPool.h"
#include "core/XObject.h"

namespace {

// As integers, addresses can be tested for alignment and distance, which void pointers do not
// allow.
uintptr_t Address(const void* p)
{
    return reinterpret_cast<uintptr_t>(p);
}

// The member initialisers let a test see that the constructor ran again on a reused slot.
class XPooledObj : public XObject
{
    X_DECLARE_CLASS(XPooledObj)
    X_DECLARE_POOLED(XPooledObj)

public:
    double values[3] = {1, 2, 3};
};
X_IMPLEMENT_CLASS(XPooledObj, XObject)
X_IMPLEMENT_POOLED(XPooledObj, 10)

// Has no pool of its own and does not fit its base's slots.
class XBigPooledObj : public XPooledObj
{
public:
    char payload[512] = {};
};

}  // namespace

TEST(XMemPool, FreshBlockHandsOutSlotsInAscendingOrderAndReusesTheLastFreed)
{
    XMemPool pool(24, 10);
    void* first = pool.Alloc();
    void* second = pool.Alloc();
    void* third = pool.Alloc();
    EXPECT_EQ(Address(second), Address(first) + pool.GetSlotSize());
    EXPECT_EQ(Address(third), Address(second) + pool.GetSlotSize());

    pool.Free(second);
    EXPECT_EQ(pool.Alloc(), second);

    // Third is freed last and therefore returned first. No more than three of the ten slots are
    // ever in use, so one block is enough.
    pool.Free(first);
    pool.Free(third);
    EXPECT_EQ(pool.Alloc(), third);
    EXPECT_EQ(pool.Alloc(), first);
    EXPECT_EQ(pool.GetBlockCount(), 1);
}

TEST(XMemPool, FreeingNullChangesNothing)
{
    XMemPool pool(16, 4);
    void* a = pool.Alloc();
    pool.Free(a);
    // Null must not enter the free list: the next Alloc still returns a, and the one after it a
    // real slot.
    pool.Free(nullptr);
    EXPECT_EQ(pool.Alloc(), a);
    EXPECT_NE(pool.Alloc(), nullptr);
}

TEST(XMemPool, SlotsAreUsableAndAlignedForEverySizeAndBlockCount)
{
    struct Case
    {
        size_t slotSize;
        int slotsPerBlock;
        int expectedSlotsPerBlock;
    };
    // Counts of 0 and -4, and a count of 1 with size 0, give blocks of 64. Other counts are kept
    // as given.
    const Case cases[] = {
        {0, 1, 64}, {1, 0, 64}, {3, -4, 64}, {4, 2, 2}, {8, 3, 3},
        {9, 10, 10}, {17, 5, 5}, {24, 10, 10}, {33, 2, 2}, {100, 7, 7},
    };
    for (const Case& c : cases) {
        XMemPool pool(c.slotSize, c.slotsPerBlock);
        EXPECT_EQ(pool.GetSlotsPerBlock(), c.expectedSlotsPerBlock);
        EXPECT_GE(pool.GetSlotSize(), c.slotSize);
        EXPECT_GE(pool.GetSlotSize(), sizeof(void*));
        // The slot size must be a multiple of the strictest alignment, or the second slot of a
        // block would be misaligned. A request for 17 bytes is therefore rounded up.
        EXPECT_EQ(pool.GetSlotSize() % alignof(std::max_align_t), 0u);

        // Two blocks and one more slot, each slot filled to its last byte.
        const int total = 2 * c.expectedSlotsPerBlock + 1;
        std::set<uintptr_t> seen;
        for (int i = 0; i < total; ++i) {
            void* slot = pool.Alloc();
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(Address(slot) % alignof(std::max_align_t), 0u) << "slot size " << c.slotSize;
            // Filling the whole slot before the next Alloc would damage a neighbour or the free
            // list if slots overlapped or the pool still relied on bytes it had handed out.
            std::memset(slot, 0xAB, pool.GetSlotSize());
            EXPECT_TRUE(seen.insert(Address(slot)).second);
        }
        // With ten slots per block the loop takes 21, which fills two blocks and opens a third.
        EXPECT_EQ(pool.GetBlockCount(), 3) << "slot size " << c.slotSize;
    }
}

TEST(XMemPool, ZeroSizeOneBlockPoolUsesBlocksOf64)
{
    XMemPool pool(0, 1);
    std::vector<void*> slots;
    for (int i = 0; i < 64; ++i) {
        // Even a requested size of 0 must leave room for a pointer, so one is written into each
        // slot.
        slots.push_back(pool.Alloc());
        *static_cast<void**>(slots.back()) = &pool;
    }
    EXPECT_EQ(pool.GetBlockCount(), 1);
    for (int i = 1; i < 64; ++i) {
        EXPECT_EQ(Address(slots[i]), Address(slots[i - 1]) + pool.GetSlotSize());
    }
    pool.Alloc();
    EXPECT_EQ(pool.GetBlockCount(), 2);
}

#ifndef QUOREL_PLAIN_ALLOC

TEST(XMemPool, PooledClassTakesItsInstancesFromItsPool)
{
    XMemPool& pool = XPooledObj::ClassPool();
    EXPECT_EQ(pool.GetSlotsPerBlock(), 10);
    EXPECT_GE(pool.GetSlotSize(), sizeof(XPooledObj));

    auto* a = new XPooledObj;
    auto* b = new XPooledObj;
    // This needs the pool's next two free slots to be neighbours, as in a new block, so no earlier
    // test may have allocated and freed XPooledObj instances.
    EXPECT_EQ(Address(b), Address(a) + pool.GetSlotSize());
    XObject* asBase = b;
    // Deleting through the base pointer must still return the slot to the pool of the actual
    // class; the next new then gets the same address.
    delete asBase;
    auto* c = new XPooledObj;
    EXPECT_EQ(c, b);
    EXPECT_EQ(c->values[2], 3);
    delete a;
    delete c;
}

TEST(XMemPool, LargerDerivedClassFallsBackToTheHeap)
{
    XMemPool& pool = XPooledObj::ClassPool();
    // Taking and freeing a slot reveals which one the pool will hand out next, whatever earlier
    // tests left behind. The block count is read afterwards, as this Alloc may add a block.
    void* next = pool.Alloc();
    pool.Free(next);
    const int blocks = pool.GetBlockCount();

    XObject* big = new XBigPooledObj;
    static_cast<XBigPooledObj*>(big)->payload[511] = 'x';
    EXPECT_NE(static_cast<void*>(big), next);
    EXPECT_EQ(pool.GetBlockCount(), blocks);
    delete big;

    // The slot at the head of the free list was neither taken nor given a heap block.
    auto* small = new XPooledObj;
    EXPECT_EQ(static_cast<void*>(small), next);
    delete small;
}

#else

TEST(XMemPool, PlainAllocationBypassesTheClassPool)
{
    XObject* objects[] = {new XPooledObj, new XBigPooledObj, new XPooledObj};
    // A pool that has never been asked for a slot owns no blocks, so a count of 0 shows that none
    // of the three objects came from it.
    EXPECT_EQ(XPooledObj::ClassPool().GetBlockCount(), 0);
    for (XObject* object : objects) {
        delete object;
    }
}

#endif
