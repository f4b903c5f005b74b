/*
 * Pins down the exact bytes XDataOutputStream produces and what it does once a write has failed.
 * Written runs a callback on a stream and returns the stored bytes, and Hex turns them into text,
 * so a wrong layout shows up readably. The remaining tests drive a stream on a buffer directly,
 * because they need to close, reopen or restrict the device between writes. Input stream tests
 * rely on the same layout.
 */
#include "core/XBuffer.h"
#include "core/XDataOutputStream.h"
#include "core/XMatrix.h"
#include "core/XPoint.h"
#include "core/XRect.h"
#include "core/XString.h"

#include "support/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <string>

TEST(XDataOutputStream, PrimitivesAreWrittenMostSignificantByteFirst)
{
    struct Case
    {
        const char* what;
        // A callback lets one table hold calls of different types, including chained ones.
        std::function<void(XDataOutputStream&)> write;
        const char* bytes;
    };
    // String lengths count bytes with the terminator: "ab" gives 3, and the single three-byte
    // UTF-8 character gives 4. A null C string is length 0 without any text, which keeps it apart
    // from the empty string with length 1 and a zero byte. For -2.5 = -1.25 * 2^1 the sign bit and
    // the biased exponent 0x400 give C00, and the fraction .25 gives the 4 that follows.
    const Case cases[] = {
        {"byte keeps the low 8 bits", [](XDataOutputStream& s) { s.WriteByte(0x1A5); }, "A5"},
        {"bool true", [](XDataOutputStream& s) { s.WriteBool(true); }, "01"},
        {"bool false", [](XDataOutputStream& s) { s.WriteBool(false); }, "00"},
        {"int16", [](XDataOutputStream& s) { s.WriteInt16(0x1234); }, "12 34"},
        {"int16 negative", [](XDataOutputStream& s) { s.WriteInt16(-2); }, "FF FE"},
        {"int16 keeps the low 16 bits", [](XDataOutputStream& s) { s.WriteInt16(0x12345); }, "23 45"},
        {"int32 one", [](XDataOutputStream& s) { s.WriteInt32(1); }, "00 00 00 01"},
        {"int32 negative", [](XDataOutputStream& s) { s.WriteInt32(-2); }, "FF FF FF FE"},
        {"int64", [](XDataOutputStream& s) { s.WriteInt64(0x0102030405060708LL); }, "01 02 03 04 05 06 07 08"},
        {"int64 minimum", [](XDataOutputStream& s) { s.WriteInt64(std::numeric_limits<int64_t>::min()); },
         "80 00 00 00 00 00 00 00"},
        {"double one", [](XDataOutputStream& s) { s.WriteDouble(1.0); }, "3F F0 00 00 00 00 00 00"},
        {"double -2.5", [](XDataOutputStream& s) { s.WriteDouble(-2.5); }, "C0 04 00 00 00 00 00 00"},
        {"double infinity", [](XDataOutputStream& s) { s.WriteDouble(std::numeric_limits<double>::infinity()); },
         "7F F0 00 00 00 00 00 00"},
        {"null C string", [](XDataOutputStream& s) { s.WriteCString(nullptr); }, "00 00 00 00"},
        {"C string", [](XDataOutputStream& s) { s.WriteCString("ab"); }, "00 00 00 03 61 62 00"},
        {"empty string", [](XDataOutputStream& s) { s.WriteString(XString()); }, "00 00 00 01 00"},
        {"UTF-8 string", [](XDataOutputStream& s) { s.WriteString(XString("\xE5\x9B\xBE")); },
         "00 00 00 04 E5 9B BE 00"},
        {"point", [](XDataOutputStream& s) { s.WritePoint(XPoint(1, 2)); },
         "3F F0 00 00 00 00 00 00 40 00 00 00 00 00 00 00"},
        {"rect", [](XDataOutputStream& s) { s.WriteRect(XRect(1, 2, 0.5, -1)); },
         "3F F0 00 00 00 00 00 00 40 00 00 00 00 00 00 00 3F E0 00 00 00 00 00 00 BF F0 00 00 00 00 00 00"},
        {"matrix in xx yx xy yy x0 y0 order", [](XDataOutputStream& s) { s.WriteMatrix(XMatrix(1, 2, 0, 0, 0, -1)); },
         "3F F0 00 00 00 00 00 00 40 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 BF F0 00 00 00 00 00 00"},
        {"calls chain", [](XDataOutputStream& s) { s.WriteByte(1).WriteInt16(2).WriteInt32(3); },
         "01 00 02 00 00 00 03"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hex(Written(c.write)), c.bytes) << c.what;
    }
}

TEST(XDataOutputStream, ByteOrderOneIsBigEndianAndTwoIsTheHostOrder)
{
    // Two values of different width show that bytes are swapped within each value; reversing the
    // whole run would give 06 05 04 03 02 01 instead.
    const auto write = [](XDataOutputStream& s) { s.WriteInt32(0x01020304).WriteInt16(0x0506); };
    EXPECT_EQ(Hex(Written(write, 1)), "01 02 03 04 05 06");
    const uint16_t probe = 1;
    // A little-endian host keeps the low byte first, so the first byte of the probe is 1 there and
    // 0 on a big-endian one.
    const bool littleEndian = *reinterpret_cast<const unsigned char*>(&probe) == 1;
    EXPECT_EQ(Hex(Written(write, 2)), littleEndian ? "04 03 02 01 06 05" : "01 02 03 04 05 06");
}

TEST(XDataOutputStream, WritingWithoutAWritableDeviceFails)
{
    XDataOutputStream detached;
    detached.WriteInt32(1);
    EXPECT_TRUE(detached.HasFailed());

    XBuffer readOnly(XByteArray("abc"));
    ASSERT_TRUE(readOnly.Open(XIODevice::ReadOnly));
    XDataOutputStream out(&readOnly);
    out.WriteInt32(1);
    EXPECT_TRUE(out.HasFailed());
    // The reason is kept by the device, not the stream; a detached stream can only say that it
    // failed.
    EXPECT_STREQ(readOnly.GetErrorString().CStr(), "[XIODevice::write]The file is un-writable");
}

TEST(XDataOutputStream, FailureIsStickyAndStopsWriting)
{
    XBuffer buffer;
    ASSERT_TRUE(buffer.Open(XIODevice::WriteOnly));
    XDataOutputStream out(&buffer);
    out.WriteByte(1);
    // Closing the device under the stream makes the next write fail.
    buffer.Close();
    out.WriteByte(2);
    ASSERT_TRUE(out.HasFailed());
    // The device would accept bytes again from here on, so only the stream's own failure mark can
    // keep the 3 out.
    ASSERT_TRUE(buffer.Open(XIODevice::WriteOnly));
    out.WriteByte(3);
    EXPECT_TRUE(out.HasFailed());
    // The 2 met a closed device and the 3 a failed stream. The 1 is still there because reopening
    // for writing did not clear the buffer.
    EXPECT_EQ(Hex(buffer.GetBuffer()), "01");
}
