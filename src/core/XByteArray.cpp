/*
 * Implements a byte array whose contents live in an XByteValue body. Reading methods look at the
 * body directly; changing ones call Detach first, so that other arrays sharing it keep their
 * bytes. Calls that would change nothing return before Detach and so cost no copy.
 */
#include "core/XByteArray.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

XByteValue* MakeBody(const char* bytes, int len)
{
    // Null or empty input gets the Empty() body rather than a null pointer, which is why the
    // accessors read the body unchecked.
    return (bytes == nullptr || len <= 0) ? XByteValue::Empty() : new XByteValue(bytes, len);
}

}  // namespace

XByteArray::XByteArray() : value(XByteValue::Empty()) {}

XByteArray::XByteArray(const char* text)
    : value(MakeBody(text, text ? int(strnlen(text, size_t(XByteValue::maxLength))) : 0))
{
}

XByteArray::XByteArray(const char* data, int len) : value(MakeBody(data, len)) {}

const char* XByteArray::Data() const
{
    return value.Get()->data;
}

int XByteArray::Length() const
{
    return value.Get()->length;
}

int XByteArray::Capacity() const
{
    return value.Get()->capacity;
}

bool XByteArray::IsEmpty() const
{
    return value.Get()->length == 0;
}

void XByteArray::Append(const char* data, int n)
{
    if (data == nullptr || n <= 0) {
        return;
    }
    value.Detach()->Append(data, n);
}

void XByteArray::Append(const XByteArray& other)
{
    // Takes the route through Insert because that holds a second reference, which a.Append(a)
    // needs.
    Insert(Length(), other);
}

void XByteArray::Remove(int pos, int n)
{
    if (n <= 0 || pos >= Length()) {
        return;
    }
    value.Detach()->Remove(pos, n);
}

void XByteArray::Insert(int pos, const XByteArray& other)
{
    // Keeps the inserted bytes alive even when `other` is this array.
    const XByteArray source(other);
    Insert(pos, source.Data(), source.Length());
}

void XByteArray::Insert(int pos, const char* data, int len)
{
    if (data == nullptr || len <= 0) {
        return;
    }
    value.Detach()->Insert(pos, data, len);
}

void XByteArray::Replace(int pos, int n, const char* data, int len)
{
    // Bytes taken from this array itself would shift during the removal.
    std::string own;
    // Compared as integers, since C++ leaves the order of pointers into unrelated blocks
    // unspecified.
    const auto address = reinterpret_cast<uintptr_t>(data);
    const auto first = reinterpret_cast<uintptr_t>(Data());
    if (data != nullptr && len > 0 && address >= first && address < first + uintptr_t(Capacity())) {
        own.assign(data, size_t(len));
        data = own.data();
    }
    // The two lengths may differ: replacing 3 bytes at 1 of "abcdef" with "XY" gives "aXYef". Null
    // or empty `data` makes this a plain removal.
    Remove(pos, n);
    Insert(pos, data, len);
}

void XByteArray::Clear()
{
    if (IsEmpty()) {
        return;
    }
    value.Detach()->Clear();
}

bool XByteArray::IsEqual(const XByteArray& other) const
{
    // Equal lengths are established first, so memcmp stays inside both arrays; zero bytes count
    // like any others.
    return Length() == other.Length() && std::memcmp(Data(), other.Data(), size_t(Length())) == 0;
}

bool operator==(const XByteArray& a, const XByteArray& b)
{
    return a.IsEqual(b);
}

bool operator!=(const XByteArray& a, const XByteArray& b)
{
    return !a.IsEqual(b);
}
