#include "core/XPointerSet.h"

#include <cstdint>

namespace {

// Fibonacci hashing: the multiplication spreads the low bits of aligned addresses into the top bits.
constexpr uint64_t hashFactor = 0x9E3779B97F4A7C15ull;

}  // namespace

bool XPointerSet::Insert(const void* item)
{
    if (item == nullptr || SlotOf(item) != notFound) {
        return false;
    }
    if ((size_t(count) + 1) * 4 > slots.size() * 3) {
        Rehash(slots.empty() ? minCapacity : slots.size() * 2);
    }
    Place(item);
    ++count;
    return true;
}

bool XPointerSet::Remove(const void* item)
{
    size_t hole = SlotOf(item);
    if (hole == notFound) {
        return false;
    }
    // Backward-shift deletion: members after the hole that probed past it move back into it, so that every
    // member stays reachable from its home slot without markers for removed members.
    const size_t mask = slots.size() - 1;
    for (size_t next = (hole + 1) & mask; slots[next] != nullptr; next = (next + 1) & mask) {
        const size_t home = HomeSlot(slots[next]);
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            slots[hole] = slots[next];
            hole = next;
        }
    }
    slots[hole] = nullptr;
    --count;
    // A set that lost most of its members gives memory back; the halved table is at most a quarter full.
    if (slots.size() > minCapacity && size_t(count) * 8 < slots.size()) {
        Rehash(slots.size() / 2);
    }
    return true;
}

bool XPointerSet::Contains(const void* item) const
{
    return SlotOf(item) != notFound;
}

void XPointerSet::Clear()
{
    std::vector<const void*>().swap(slots);
    shift = 0;
    count = 0;
}

size_t XPointerSet::HomeSlot(const void* item) const
{
    return size_t((uint64_t(reinterpret_cast<uintptr_t>(item)) * hashFactor) >> shift);
}

size_t XPointerSet::SlotOf(const void* item) const
{
    if (item == nullptr || slots.empty()) {
        return notFound;
    }
    const size_t mask = slots.size() - 1;
    // The table always keeps free slots, so the probe ends.
    for (size_t slot = HomeSlot(item);; slot = (slot + 1) & mask) {
        if (slots[slot] == item) {
            return slot;
        }
        if (slots[slot] == nullptr) {
            return notFound;
        }
    }
}

void XPointerSet::Rehash(size_t capacity)
{
    std::vector<const void*> old(capacity, nullptr);
    old.swap(slots);
    unsigned bits = 0;
    while ((size_t(1) << bits) < capacity) {
        ++bits;
    }
    shift = 64 - bits;
    for (const void* item : old) {
        if (item != nullptr) {
            Place(item);
        }
    }
}

void XPointerSet::Place(const void* item)
{
    const size_t mask = slots.size() - 1;
    size_t slot = HomeSlot(item);
    while (slots[slot] != nullptr) {
        slot = (slot + 1) & mask;
    }
    slots[slot] = item;
}
