// A set of distinct non-null pointers with constant-time insertion, removal and membership test; a figure layer
// keeps one beside its list so that refusing a figure it already holds does not walk the whole list.
//
// Open addressing in one array of pointers that is at most three quarters full: 8 bytes a slot, about 11 to 21
// bytes a member, and no allocation per member.
#pragma once

#include <cstddef>
#include <vector>

class XPointerSet
{
public:
    XPointerSet() = default;

    // False, and no change, for null or a pointer already in the set.
    bool Insert(const void* item);
    // False when `item` is not in the set.
    bool Remove(const void* item);
    bool Contains(const void* item) const;
    int Count() const { return count; }
    bool IsEmpty() const { return count == 0; }
    // Empties the set and gives its storage back.
    void Clear();

private:
    static constexpr size_t minCapacity = 16;
    static constexpr size_t notFound = ~size_t(0);

    size_t HomeSlot(const void* item) const;
    size_t SlotOf(const void* item) const;
    // Moves every member into a table of `capacity` slots, a power of two above the member count.
    void Rehash(size_t capacity);
    void Place(const void* item);

    std::vector<const void*> slots;  // empty, or a power-of-two count of slots; null marks a free slot
    unsigned shift = 0;              // 64 minus the bits of the slot count: the hash's top bits pick the slot
    int count = 0;
};
