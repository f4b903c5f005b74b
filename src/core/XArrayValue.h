// Shared body of XArray<T>: a block of `capacity` default-constructed elements of which the first `count` are used.
#pragma once

#include <cstdint>

#include "core/XRcObject.h"

template <class T>
class XArrayValue : public XRcObject
{
public:
    explicit XArrayValue(int capacity)
        : items(capacity > 0 ? new T[capacity] : nullptr), capacity(capacity > 0 ? capacity : 0), count(0)
    {
    }
    // Deep copy with the same capacity and count.
    XArrayValue(const XArrayValue& other)
        : XRcObject(other),
          items(other.capacity > 0 ? new T[other.capacity] : nullptr),
          capacity(other.capacity),
          count(other.count)
    {
        for (int i = 0; i < count; ++i) {
            items[i] = other.items[i];
        }
    }
    XArrayValue& operator=(const XArrayValue&) = delete;
    ~XArrayValue() override { delete[] items; }

    // Moves the used elements into a new block of `newCapacity` elements (at least `count`).
    void Reallocate(int newCapacity)
    {
        T* block = new T[newCapacity];
        for (int i = 0; i < count; ++i) {
            block[i] = items[i];
        }
        delete[] items;
        items = block;
        capacity = newCapacity;
    }

    T* items;          // owned block of `capacity` elements
    int32_t capacity;
    int32_t count;
};
