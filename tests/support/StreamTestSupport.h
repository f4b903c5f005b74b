// Helpers for tests of stored forms: write through a data stream into memory, read back from bytes, show bytes
// as hex.
#pragma once

#include "core/XBuffer.h"
#include "core/XByteArray.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

// "01 02 0A": each byte as two hex digits, separated by blanks.
inline std::string Hex(const XByteArray& bytes)
{
    std::string text;
    for (int i = 0; i < bytes.Length(); ++i)
    {
        char byte[4];
        std::snprintf(byte, sizeof byte, i == 0 ? "%02X" : " %02X",
                      unsigned(static_cast<unsigned char>(bytes.Data()[i])));
        text += byte;
    }
    return text;
}

// The bytes `write` puts on a fresh in-memory stream.
inline XByteArray Written(const std::function<void(XDataOutputStream&)>& write, int byteOrder = 0)
{
    XBuffer buffer;
    EXPECT_TRUE(buffer.Open(XIODevice::WriteOnly));
    XDataOutputStream out(&buffer);
    out.SetByteOrder(byteOrder);
    write(out);
    EXPECT_FALSE(out.HasFailed());
    return buffer.GetBuffer();
}

// The stored form of a value that writes itself (style values, figures).
template <typename T>
XByteArray Stored(const T& value)
{
    return Written([&](XDataOutputStream& out) { value.Write(out); });
}

// Runs `read` on a stream over `bytes`; checks that the answer agrees with the stream's failure mark. On success
// `left` (when given) receives the bytes the reader did not consume.
inline bool ReadFromBytes(const XByteArray& bytes, const std::function<bool(XDataInputStream&)>& read,
                          int64_t* left = nullptr)
{
    XBuffer buffer(bytes);
    EXPECT_TRUE(buffer.Open(XIODevice::ReadOnly));
    XDataInputStream in(&buffer);
    const bool ok = read(in);
    EXPECT_EQ(ok, !in.HasFailed());
    if (left != nullptr) {
        *left = in.BytesAvailable();
    }
    return ok;
}
