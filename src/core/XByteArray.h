// Copy-on-write byte buffer that may hold zero bytes; backs the in-memory device used for clipboard data.
#pragma once

#include "core/XByteValue.h"
#include "core/XRcPtr.h"

class XByteArray
{
public:
    // Shares the process-wide empty body.
    XByteArray();
    // From zero-terminated bytes (null gives an empty array).
    XByteArray(const char* text);
    // From `len` bytes, zero bytes included; a negative length or null data gives an empty array.
    XByteArray(const char* data, int len);
    XByteArray(const XByteArray& other) = default;
    XByteArray& operator=(const XByteArray& other) = default;

    // The bytes, followed by a zero byte that is not part of the contents.
    const char* Data() const;
    int Length() const;
    int Capacity() const;
    bool IsEmpty() const;

    // The operations below refuse (change nothing) when the result would exceed XByteValue::maxLength.
    void Append(const char* data, int n);
    void Append(const XByteArray& other);
    // Removes up to `n` bytes from `pos` (a negative `pos` counts as 0); nothing when `pos` is at or past the end.
    void Remove(int pos, int n);
    // Inserts `other` before byte `pos`; at or past the end it is appended; a negative `pos` counts as 0.
    void Insert(int pos, const XByteArray& other);
    void Insert(int pos, const char* data, int len);
    // Removes `n` bytes at `pos`, then inserts exactly `len` bytes of `data` there.
    void Replace(int pos, int n, const char* data, int len);
    void Clear();

    bool IsEqual(const XByteArray& other) const;

private:
    XRcPtr<XByteValue> value;  // never null
};

bool operator==(const XByteArray& a, const XByteArray& b);
bool operator!=(const XByteArray& a, const XByteArray& b);
