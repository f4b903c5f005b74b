// Shared body of XString and XByteArray: bytes [0, length) of a heap buffer, always followed by a zero byte.
#pragma once

#include <cstdint>

#include "core/XRcObject.h"

class XByteValue : public XRcObject
{
public:
    // Longest contents a body accepts; larger requests (sizes read from hostile data) are refused.
    static constexpr int maxLength = 0x3FFFFFFF;

    // Copies `len` bytes (null or a negative length gives an empty body); capacity follows XGrowCapacity.
    XByteValue(const char* bytes, int len);
    // Deep copy with the same capacity and length.
    XByteValue(const XByteValue& other);
    XByteValue& operator=(const XByteValue&) = delete;
    ~XByteValue() override;

    // The process-wide empty body, shared by default-constructed strings and byte arrays; it is never deleted.
    static XByteValue* Empty();

    // The operations below change this body in place; handles detach before calling them.
    // `bytes` may point into this body's own buffer.
    // False, and no change, when the result would exceed maxLength.
    bool Append(const char* bytes, int n);
    bool Insert(int pos, const char* bytes, int n);
    void Remove(int pos, int n);
    void Clear();

    char* data;        // owned heap buffer of `capacity` bytes
    int32_t capacity;  // always greater than length
    int32_t length;
};
