// Fixed-size slot allocator; each pooled class (figures, layers, commands, style bodies) takes its instances from
// its own pool through X_DECLARE_POOLED / X_IMPLEMENT_POOLED.
#pragma once

#include <cstddef>

class XMemPool
{
public:
    // Slots are at least a pointer wide and rounded up so that any object may live in them;
    // a block count of 1 or less means 64.
    XMemPool(size_t slotSize, int slotsPerBlock);
    XMemPool(const XMemPool&) = delete;
    XMemPool& operator=(const XMemPool&) = delete;
    // Releases every block; objects still living in the pool are not destroyed.
    ~XMemPool();

    // The most recently freed slot, or the next slot of a fresh block (a block hands out its slots in ascending
    // address order).
    void* Alloc();
    // Returns a slot to the pool; null is ignored.
    void Free(void* slot);

    // Allocation behind a pooled class's operator new: sizes that do not fit a slot (a derived class that has no
    // pool of its own) and every size when QUOREL_PLAIN_ALLOC is set come from ::operator new instead.
    void* AllocObject(size_t size);
    // Pairs with AllocObject; `size` must be the size that was allocated (the sized operator delete supplies it).
    void FreeObject(void* object, size_t size);

    size_t GetSlotSize() const;
    int GetSlotsPerBlock() const;
    int GetBlockCount() const;

private:
    struct Block;

    size_t slotSize;
    int slotsPerBlock;
    int blockCount;
    Block* blocks;      // newest block, owned; each links to the previously allocated one
    void* freeList;     // head of the free slots, which live inside the blocks; the first word links to the next
};

// In the body of a pooled class: class-specific operator new/delete from the class's own pool.
// Leaves the access at public.
#define X_DECLARE_POOLED(Class)                                                                                  \
public:                                                                                                          \
    static void* operator new(std::size_t size);                                                                 \
    static void operator delete(void* object, std::size_t size) noexcept;                                        \
    static void* operator new(std::size_t, void* where) noexcept { return where; }                               \
    static void operator delete(void*, void*) noexcept {}                                                        \
    static XMemPool& ClassPool();

// In the class's .cpp file. The pool is made on first use and never destroyed, so objects released by exit
// handlers after other statics are gone still find it; its blocks go back to the system when the process ends.
#define X_IMPLEMENT_POOLED(Class, slotsPerBlock)                                                                 \
    XMemPool& Class::ClassPool()                                                                                 \
    {                                                                                                            \
        static XMemPool* pool = new XMemPool(sizeof(Class), slotsPerBlock);                                      \
        return *pool;                                                                                            \
    }                                                                                                            \
    void* Class::operator new(std::size_t size) { return Class::ClassPool().AllocObject(size); }                \
    void Class::operator delete(void* object, std::size_t size) noexcept                                         \
    {                                                                                                            \
        Class::ClassPool().FreeObject(object, size);                                                             \
    }
