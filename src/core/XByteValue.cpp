/*
 * Keeps the bytes of a string or byte array in one heap buffer and edits them in place. An edit
 * that changes anything ends by writing a zero at data[length], which needs capacity to stay
 * greater than length; the constructor and Insert get such a capacity from XGrowCapacity. Append
 * writes straight into spare room when it can and otherwise hands over to Insert, which deals with
 * overlapping input and reallocation.
 */
#include "core/XByteValue.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "core/XCapacity.h"

namespace {

bool PointsInto(const char* p, const char* begin, int size)
{
    // Unrelated pointers have no defined order under <, so the addresses are compared as integers.
    const auto address = reinterpret_cast<uintptr_t>(p);
    const auto first = reinterpret_cast<uintptr_t>(begin);
    return address >= first && address < first + uintptr_t(size);
}

}  // namespace

XByteValue::XByteValue(const char* bytes, int len)
{
    if (bytes == nullptr || len < 0) {
        len = 0;
    }
    if (len > maxLength) {
        len = maxLength;
    }
    capacity = XGrowCapacity(len, 1);
    length = len;
    data = new char[capacity];
    if (len > 0) {
        std::memcpy(data, bytes, size_t(len));
    }
    data[length] = '\0';
}

XByteValue::XByteValue(const XByteValue& other)
    : XRcObject(other), data(new char[other.capacity]), capacity(other.capacity), length(other.length)
{
    std::memcpy(data, other.data, size_t(length) + 1);
}

XByteValue::~XByteValue()
{
    delete[] data;
}

XByteValue* XByteValue::Empty()
{
    static XByteValue* empty = [] {
        auto* body = new XByteValue(nullptr, 0);
        body->refCount = 1;  // the process's own reference keeps it alive and shared
        return body;
    }();
    return empty;
}

bool XByteValue::Append(const char* bytes, int n)
{
    // A buffer filled by many small writes (a stored document) mostly has room left at its end.
    if (bytes != nullptr && n > 0 && n < capacity - length && !PointsInto(bytes, data, capacity)) {
        std::memcpy(data + length, bytes, size_t(n));
        length += n;
        data[length] = '\0';
        return true;
    }
    return Insert(length, bytes, n);
}

bool XByteValue::Insert(int pos, const char* bytes, int n)
{
    if (bytes == nullptr || n <= 0) {
        return true;
    }
    // Subtracting keeps the test itself from overflowing, which length + n could do.
    if (n > maxLength - length) {
        return false;
    }
    if (pos < 0) {
        pos = 0;
    }
    if (pos > length) {
        pos = length;
    }
    // Inserted bytes taken from this very buffer would be moved or freed under our feet.
    std::string own;
    if (PointsInto(bytes, data, capacity)) {
        own.assign(bytes, size_t(n));
        bytes = own.data();
    }
    const int newLength = length + n;
    // Strictly less, to leave a byte for the terminator: with capacity 7 and length 4, two more
    // bytes fit in place (6 < 7), but three give 7 and move to a buffer of 15.
    if (newLength < capacity) {
        // The tail moves first, or the new bytes would overwrite it; the ranges may overlap, hence
        // memmove.
        std::memmove(data + pos + n, data + pos, size_t(length - pos));
        std::memcpy(data + pos, bytes, size_t(n));
    } else {
        const int newCapacity = XGrowCapacity(newLength, 1);
        char* grown = new char[newCapacity];
        std::memcpy(grown, data, size_t(pos));
        std::memcpy(grown + pos, bytes, size_t(n));
        std::memcpy(grown + pos + n, data + pos, size_t(length - pos));
        delete[] data;
        data = grown;
        capacity = newCapacity;
    }
    length = newLength;
    data[length] = '\0';
    return true;
}

void XByteValue::Remove(int pos, int n)
{
    if (n <= 0) {
        return;
    }
    if (pos < 0) {
        pos = 0;
    }
    if (pos >= length) {
        return;
    }
    // Compared without pos + n, which could overflow for a huge n.
    if (n >= length - pos) {
        length = pos;
    } else {
        std::memmove(data + pos, data + pos + n, size_t(length - pos - n));
        length -= n;
    }
    data[length] = '\0';
}

void XByteValue::Clear()
{
    // The buffer and its capacity are kept, so refilling up to that size needs no allocation.
    length = 0;
    data[0] = '\0';
}
