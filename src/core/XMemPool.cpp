#include "core/XMemPool.h"

#include <new>

namespace {

constexpr size_t kSlotAlign = alignof(std::max_align_t);

size_t RoundUp(size_t size, size_t align)
{
    return (size + align - 1) / align * align;
}

}  // namespace

// The header is padded to the slot alignment so that the slots after it stay aligned.
struct alignas(std::max_align_t) XMemPool::Block
{
    Block* previous;  // the block allocated before this one, owned by the pool
};

XMemPool::XMemPool(size_t slotSize, int slotsPerBlock)
    : slotSize(RoundUp(slotSize < sizeof(void*) ? sizeof(void*) : slotSize, kSlotAlign)),
      slotsPerBlock(slotsPerBlock <= 1 ? 64 : slotsPerBlock),
      blockCount(0),
      blocks(nullptr),
      freeList(nullptr)
{
}

XMemPool::~XMemPool()
{
    while (blocks != nullptr) {
        Block* previous = blocks->previous;
        ::operator delete(blocks);
        blocks = previous;
    }
}

void* XMemPool::Alloc()
{
    if (freeList == nullptr) {
        void* memory = ::operator new(sizeof(Block) + slotSize * size_t(slotsPerBlock));
        Block* block = new (memory) Block{blocks};
        blocks = block;
        ++blockCount;
        char* first = reinterpret_cast<char*>(block) + sizeof(Block);
        // Pushed from the last slot to the first, so the block is handed out in ascending order.
        for (int i = slotsPerBlock - 1; i >= 0; --i) {
            void* slot = first + size_t(i) * slotSize;
            *static_cast<void**>(slot) = freeList;
            freeList = slot;
        }
    }
    void* slot = freeList;
    freeList = *static_cast<void**>(slot);
    return slot;
}

void XMemPool::Free(void* slot)
{
    if (slot == nullptr) {
        return;
    }
    *static_cast<void**>(slot) = freeList;
    freeList = slot;
}

void* XMemPool::AllocObject(size_t size)
{
#ifdef QUOREL_PLAIN_ALLOC
    return ::operator new(size);
#else
    return size <= slotSize ? Alloc() : ::operator new(size);
#endif
}

void XMemPool::FreeObject(void* object, size_t size)
{
#ifdef QUOREL_PLAIN_ALLOC
    ::operator delete(object);
#else
    if (size <= slotSize) {
        Free(object);
    } else {
        ::operator delete(object);
    }
#endif
}

size_t XMemPool::GetSlotSize() const
{
    return slotSize;
}

int XMemPool::GetSlotsPerBlock() const
{
    return slotsPerBlock;
}

int XMemPool::GetBlockCount() const
{
    return blockCount;
}
