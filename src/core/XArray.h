// Copy-on-write array of values: point lists of polygons and lines, dash patterns of pens, widget records.
#pragma once

#include <cstddef>

#include "core/XArrayValue.h"
#include "core/XCapacity.h"
#include "core/XRcPtr.h"

template <class T>
class XArray
{
public:
    // Largest element count an array accepts; bigger requests (counts read from hostile data) are refused.
    static constexpr int maxCount = int(0x3FFFFFFF / (sizeof(T) < 8 ? 8 : sizeof(T)));

    XArray() = default;
    XArray(const XArray& other) = default;
    XArray& operator=(const XArray& other) = default;

    int Count() const { return value ? value.Get()->count : 0; }
    int Capacity() const { return value ? value.Get()->capacity : 0; }
    bool IsEmpty() const { return Count() == 0; }
    // The elements in order, or null for an array that never held any.
    const T* Data() const { return value ? value.Get()->items : nullptr; }

    // Reading does not detach. No bounds check: callers keep `i` within [0, Count()).
    const T& operator[](int i) const { return value.Get()->items[i]; }
    // Writing detaches first and marks the body not shareable, since the reference may be kept and written later.
    T& operator[](int i) { return value.Unshare()->items[i]; }

    // Changes one element without handing out a reference, so the array stays shareable.
    // Out-of-range indexes are ignored.
    void SetAt(int i, const T& item)
    {
        if (i < 0 || i >= Count()) {
            return;
        }
        const T copy = item;
        value.Detach()->items[i] = copy;
    }

    void Append(const T& item)
    {
        if (Count() >= maxCount) {
            return;
        }
        // `item` may live in the block that is about to be reallocated.
        const T copy = item;
        XArrayValue<T>* body = Writable();
        if (body->count >= body->capacity) {
            body->Reallocate(XGrowCapacity(body->count + 1, int(sizeof(T))));
        }
        body->items[body->count] = copy;
        ++body->count;
    }

    // Inserts before element `i` (clamped to [0, Count()]).
    void Insert(int i, const T& item)
    {
        if (Count() >= maxCount) {
            return;
        }
        const T copy = item;
        XArrayValue<T>* body = Writable();
        if (i < 0) {
            i = 0;
        }
        if (i > body->count) {
            i = body->count;
        }
        if (body->count >= body->capacity) {
            body->Reallocate(XGrowCapacity(body->count + 1, int(sizeof(T))));
        }
        for (int k = body->count; k > i; --k) {
            body->items[k] = body->items[k - 1];
        }
        body->items[i] = copy;
        ++body->count;
    }

    // Out-of-range indexes are ignored.
    void RemoveAt(int i)
    {
        if (i < 0 || i >= Count()) {
            return;
        }
        XArrayValue<T>* body = value.Detach();
        for (int k = i; k + 1 < body->count; ++k) {
            body->items[k] = body->items[k + 1];
        }
        --body->count;
        body->items[body->count] = T();
    }

    // Keeps the capacity.
    void Clear()
    {
        if (Count() == 0) {
            return;
        }
        value.Detach()->count = 0;
    }

    // Smaller truncates; larger keeps the existing elements and adds default values, reallocating by the growth
    // rule when the capacity is too small. False, and no change, for a negative count or one above maxCount.
    bool Resize(int n)
    {
        if (n < 0 || n > maxCount) {
            return false;
        }
        if (n == Count()) {
            return true;
        }
        XArrayValue<T>* body = Writable();
        if (n > body->capacity) {
            body->Reallocate(XGrowCapacity(n, int(sizeof(T))));
        }
        for (int k = body->count; k < n; ++k) {
            body->items[k] = T();
        }
        body->count = n;
        return true;
    }

private:
    XArrayValue<T>* Writable()
    {
        if (!value) {
            value.Reset(new XArrayValue<T>(0));
        }
        return value.Detach();
    }

    XRcPtr<XArrayValue<T>> value;  // null until the first element is added
};

// Same count and element-wise equal; only for element types with ==.
template <class T>
bool operator==(const XArray<T>& a, const XArray<T>& b)
{
    if (a.Count() != b.Count()) {
        return false;
    }
    for (int i = 0; i < a.Count(); ++i) {
        if (!(a[i] == b[i])) {
            return false;
        }
    }
    return true;
}

template <class T>
bool operator!=(const XArray<T>& a, const XArray<T>& b)
{
    return !(a == b);
}
