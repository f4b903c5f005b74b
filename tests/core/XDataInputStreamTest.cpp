/*
 * Checks how XDataInputStream turns device bytes back into values, and what it leaves in its
 * targets when the bytes run out or a stored length is impossible. Input is either spelled out
 * byte by byte through Raw or produced by Written, which runs a callback on an XDataOutputStream,
 * so the round trips test writer and reader together. A failed read zeroes numbers, keeps an
 * XString as it was, and marks the stream failed for good. SpyBuffer stands between stream and
 * buffer to show how much was asked for, with or without a known size.
 */
#include "core/XBuffer.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XFile.h"
#include "core/XMatrix.h"
#include "core/XPoint.h"
#include "core/XRect.h"
#include "core/XString.h"

#include "support/StreamTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

namespace {

XByteArray Raw(std::initializer_list<unsigned char> bytes)
{
    // The size is passed on explicitly because the bytes contain zeros, at which a C string would
    // end.
    std::string text(bytes.begin(), bytes.end());
    return XByteArray(text.data(), int(text.size()));
}

// Counts what readers ask of the device; optionally hides its size like a pipe would.
class SpyBuffer : public XBuffer
{
public:
    // Opens itself, so tests can put a stream on it directly.
    SpyBuffer(const XByteArray& data, bool knowsSize) : XBuffer(data), knowsSize(knowsSize)
    {
        Open(XIODevice::ReadOnly);
    }
    // With -1 the stream cannot compare a stored length with what remains and has to find out by
    // reading.
    int64_t BytesAvailable() const override { return knowsSize ? XBuffer::BytesAvailable() : -1; }

    // Sums the lengths asked for, not the bytes delivered, so an oversized request shows even when
    // the buffer holds little.
    int64_t requested = 0;

protected:
    int ReadData(char* buf, int len) override
    {
        requested += len;
        return XBuffer::ReadData(buf, len);
    }

private:
    bool knowsSize;
};

// Compares doubles by pattern, because == takes -0.0 for 0.0 and finds a NaN unequal to itself.
uint64_t Bits(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double FromBits(uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A small record touching every primitive; fields end at the offsets in kFieldEnds.
void WriteRecord(XDataOutputStream& out)
{
    // Sizes are 1, 1, 2, 4 and 8 bytes here, 16 in all. The double adds 8, the string 10 (4 of
    // length, 5 letters, the terminator) and the point 16, which makes 50.
    out.WriteByte(0x7F).WriteBool(true).WriteInt16(-300).WriteInt32(123456789).WriteInt64(-5);
    out.WriteDouble(3.25).WriteString("hello").WritePoint(XPoint(1.5, -2.5));
}

// The start values tell a field that was never touched from one that was zeroed. The flag starts
// true, so a failed read shows by clearing it.
struct Record
{
    char byte = 'z';
    bool flag = true;
    int16_t shortValue = 77;
    int32_t intValue = 77;
    int64_t longValue = 77;
    double doubleValue = 77;
    XString text = "unchanged";
    XPoint point = XPoint(77, 77);
};

// The bytes carry no field names or types, so the reads must keep the order of WriteRecord. The
// chain runs on after a failure, which lets the truncation test inspect the fields behind the
// damage.
void ReadRecord(XDataInputStream& in, Record& r)
{
    in.ReadByte(r.byte).ReadBool(r.flag).ReadInt16(r.shortValue).ReadInt32(r.intValue).ReadInt64(r.longValue);
    in.ReadDouble(r.doubleValue).ReadString(r.text).ReadPoint(r.point);
}

}  // namespace

TEST(XDataInputStream, RecordRoundTrips)
{
    const XByteArray bytes = Written(WriteRecord);
    ASSERT_EQ(bytes.Length(), 50);
    XBuffer buffer(bytes);
    ASSERT_TRUE(buffer.Open(XIODevice::ReadOnly));
    XDataInputStream in(&buffer);
    Record r;
    ReadRecord(in, r);
    EXPECT_FALSE(in.HasFailed());
    EXPECT_EQ(r.byte, 0x7F);
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.shortValue, -300);
    EXPECT_EQ(r.intValue, 123456789);
    EXPECT_EQ(r.longValue, -5);
    EXPECT_EQ(r.doubleValue, 3.25);
    EXPECT_STREQ(r.text.CStr(), "hello");
    EXPECT_EQ(r.point, XPoint(1.5, -2.5));
    // Nothing may be left over: the reader has to consume exactly what the writer stored.
    EXPECT_TRUE(buffer.AtEnd());
}

TEST(XDataInputStream, EveryTruncationOfARecordFails)
{
    const XByteArray bytes = Written(WriteRecord);
    // Offsets just past each field. The string ends at 24 + 4 + 6 = 34, and the point counts as
    // two fields, x ending at 42 and y at 50.
    const int fieldEnds[] = {1, 2, 4, 8, 16, 24, 34, 42, 50};
    // The longest cut is 49 bytes, so at least the last byte is missing and the stream must fail
    // in each pass.
    for (int cut = 0; cut < bytes.Length(); ++cut) {
        XBuffer buffer(XByteArray(bytes.Data(), cut));
        ASSERT_TRUE(buffer.Open(XIODevice::ReadOnly));
        XDataInputStream in(&buffer);
        Record r;
        ReadRecord(in, r);
        EXPECT_TRUE(in.HasFailed()) << "cut at " << cut;
        // Fields wholly before the cut were read; everything from the damaged field on is zero or unchanged.
        const auto complete = [&](int field) { return cut >= fieldEnds[field]; };
        EXPECT_EQ(r.byte, complete(0) ? 0x7F : 0) << cut;
        EXPECT_EQ(r.flag, complete(1)) << cut;
        EXPECT_EQ(r.shortValue, complete(2) ? -300 : 0) << cut;
        EXPECT_EQ(r.intValue, complete(3) ? 123456789 : 0) << cut;
        EXPECT_EQ(r.longValue, complete(4) ? -5 : 0) << cut;
        EXPECT_EQ(r.doubleValue, complete(5) ? 3.25 : 0) << cut;
        // With a cut at 30 the length 6 arrives whole but only 2 of the 6 bytes follow, so the
        // target keeps its old text instead of a partial one.
        EXPECT_STREQ(r.text.CStr(), complete(6) ? "hello" : "unchanged") << cut;
        // The two coordinates are judged separately: a cut at 45 keeps x = 1.5 and still zeroes y.
        EXPECT_EQ(r.point.x, complete(7) ? 1.5 : 0) << cut;
        EXPECT_EQ(r.point.y, 0) << cut;
    }
}

TEST(XDataInputStream, PrimitivesRoundTrip)
{
    const int16_t shorts[] = {0, 1, -1, SHRT_MIN, SHRT_MAX};
    const int32_t ints[] = {0, 1, -1, INT_MIN, INT_MAX};
    const int64_t longs[] = {0, -1, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
    // Covers the sign of zero, a subnormal number, the most negative finite double and a fraction
    // with no exact binary form.
    const double doubles[] = {0.0, -0.0, 1e-310, -1.7976931348623157e308, 0.1};
    for (int order : {0, 1, 2}) {
        XBuffer buffer;
        ASSERT_TRUE(buffer.Open(XIODevice::ReadWrite));
        XDataOutputStream out(&buffer);
        out.SetByteOrder(order);
        out.WriteByte(0x80);
        for (int16_t v : shorts) out.WriteInt16(v);
        for (int32_t v : ints) out.WriteInt32(v);
        for (int64_t v : longs) out.WriteInt64(v);
        for (double v : doubles) out.WriteDouble(v);
        out.WriteRect(XRect(1, 2, 3, 4)).WriteMatrix(XMatrix(1, 2, 3, 4, 5, 6));
        ASSERT_FALSE(out.HasFailed());

        // Writing left the position at the end of the buffer, and the reader starts wherever the
        // device stands.
        ASSERT_TRUE(buffer.Seek(0));
        XDataInputStream in(&buffer);
        // The stored bytes do not say which order they were written in, so the reader must be
        // given the writer's setting.
        in.SetByteOrder(order);
        unsigned char byte = 0;
        in.ReadByte(byte);
        EXPECT_EQ(byte, 0x80);
        for (int16_t v : shorts) {
            // 7 is not among the stored values, so a read that leaves its target alone is noticed.
            int16_t read = 7;
            in.ReadInt16(read);
            EXPECT_EQ(read, v) << order;
        }
        for (int32_t v : ints) {
            int32_t read = 7;
            in.ReadInt32(read);
            EXPECT_EQ(read, v) << order;
        }
        for (int64_t v : longs) {
            int64_t read = 7;
            in.ReadInt64(read);
            EXPECT_EQ(read, v) << order;
        }
        for (double v : doubles) {
            double read = 7;
            in.ReadDouble(read);
            EXPECT_EQ(Bits(read), Bits(v)) << order;
        }
        XRect rect;
        XMatrix matrix;
        in.ReadRect(rect).ReadMatrix(matrix);
        EXPECT_EQ(rect, XRect(1, 2, 3, 4));
        EXPECT_EQ(matrix, XMatrix(1, 2, 3, 4, 5, 6));
        EXPECT_FALSE(in.HasFailed());
        EXPECT_TRUE(buffer.AtEnd());
    }
}

TEST(XDataInputStream, NonFiniteDoublesAreReturnedAsStored)
{
    const uint64_t patterns[] = {
        0x7FF0000000000000ULL,  // +infinity
        0xFFF0000000000000ULL,  // -infinity
        0x7FF8000000000123ULL,  // quiet NaN with a payload
        0xFFF8000000000000ULL,  // negative NaN
    };
    for (uint64_t pattern : patterns) {
        const XByteArray bytes = Written([&](XDataOutputStream& s) { s.WriteDouble(FromBits(pattern)); });
        XBuffer buffer(bytes);
        ASSERT_TRUE(buffer.Open(XIODevice::ReadOnly));
        XDataInputStream in(&buffer);
        double value = 0;
        in.ReadDouble(value);
        EXPECT_FALSE(in.HasFailed());
        // Comparing the doubles themselves would fail for both NaN patterns even when every bit
        // came back.
        EXPECT_EQ(Bits(value), pattern);
    }
}

TEST(XDataInputStream, StringForms)
{
    struct Case
    {
        const char* what;
        XByteArray stored;
        const char* result;  // what the target holds afterwards
        bool failed;
    };
    // The stored length counts the terminator, so "ab" has length 3 and the empty string length 1.
    // Length 0 means that there is no string: the target stays as it was and the stream stays
    // good. In "one byte short" the length 4 meets only 3 bytes, which is a failure.
    const Case cases[] = {
        {"empty string", Raw({0, 0, 0, 1, 0}), "", false},
        {"length 0 is no string", Raw({0, 0, 0, 0}), "old", false},
        {"plain", Raw({0, 0, 0, 3, 'a', 'b', 0}), "ab", false},
        {"stops at the first zero byte", Raw({0, 0, 0, 4, 'a', 0, 'b', 0}), "a", false},
        {"missing terminator is supplied", Raw({0, 0, 0, 3, 'a', 'b', 'c'}), "abc", false},
        {"one byte short", Raw({0, 0, 0, 4, 'a', 'b', 0}), "old", true},
        {"negative length", Raw({0xFF, 0xFF, 0xFF, 0xFF, 'a', 0}), "old", true},
        {"length cut off", Raw({0, 0, 0}), "old", true},
    };
    for (const Case& c : cases) {
        XBuffer buffer(c.stored);
        ASSERT_TRUE(buffer.Open(XIODevice::ReadOnly));
        XDataInputStream in(&buffer);
        XString text("old");
        in.ReadString(text);
        EXPECT_STREQ(text.CStr(), c.result) << c.what;
        EXPECT_EQ(in.HasFailed(), c.failed) << c.what;
    }
}

TEST(XDataInputStream, HostileLengthsFailBeforeAnyPieceIsRead)
{
    // 10 bytes follow the length.
    const int32_t lengths[] = {-1, INT_MIN, INT_MAX, 0x00100000, 11};
    // The limit lies just below 11, since WriteCString stores 4 bytes of length and 6 of text. The
    // other values are negative or far too large.
    for (int32_t length : lengths) {
        const XByteArray bytes = Written([&](XDataOutputStream& s) { s.WriteInt32(length).WriteCString("abcde"); });
        SpyBuffer buffer(bytes, true);
        XDataInputStream in(&buffer);
        // The address serves only as a value that is not null; nothing is meant to be read through
        // it.
        char* text = reinterpret_cast<char*>(&buffer);  // must be reset to null
        in.ReadCString(text);
        EXPECT_EQ(text, nullptr) << length;
        EXPECT_TRUE(in.HasFailed()) << length;
        EXPECT_EQ(buffer.requested, 4) << length << ": only the length itself was read";
    }
}

TEST(XDataInputStream, HostileLengthFromAnInputOfUnknownSizeCostsOnePiece)
{
    const XByteArray bytes = Written([](XDataOutputStream& s) { s.WriteInt32(INT_MAX).WriteCString("abcde"); });
    SpyBuffer buffer(bytes, false);
    XDataInputStream in(&buffer);
    char* text = nullptr;
    in.ReadCString(text);
    EXPECT_EQ(text, nullptr);
    EXPECT_TRUE(in.HasFailed());
    // Allows the 4 length bytes and a single piece. A reader that trusted the length would ask for
    // INT_MAX bytes at once.
    EXPECT_LE(buffer.requested, 4 + XDataInputStream::pieceSize);
}

TEST(XDataInputStream, LongStringFromAnInputOfUnknownSizeIsReadInPieces)
{
    // Two full pieces and a remainder, so both the joins and a shorter last piece are exercised.
    std::string longText(XDataInputStream::pieceSize * 2 + 12345, 'q');
    // Marks the first byte of the second piece; a piece stored at the wrong offset would move or
    // overwrite it.
    longText[XDataInputStream::pieceSize] = 'M';
    const XByteArray bytes = Written([&](XDataOutputStream& s) { s.WriteCString(longText.c_str()); });
    SpyBuffer buffer(bytes, false);
    XDataInputStream in(&buffer);
    char* text = nullptr;
    in.ReadCString(text);
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(in.HasFailed());
    EXPECT_EQ(std::strlen(text), longText.size());
    EXPECT_EQ(text, longText);
    // The text returned by ReadCString belongs to the caller and is released with free, not
    // delete.
    std::free(text);
}

TEST(XDataInputStream, FailureIsSticky)
{
    // A negative length, followed by what would be a good int and a good string.
    const XByteArray bytes = Raw({0xFF, 0xFF, 0xFF, 0xF0, 0, 0, 0, 9, 0, 0, 0, 2, 'x', 0});
    XBuffer buffer(bytes);
    ASSERT_TRUE(buffer.Open(XIODevice::ReadOnly));
    XDataInputStream in(&buffer);
    char* text = nullptr;
    in.ReadCString(text);
    ASSERT_TRUE(in.HasFailed());
    // The unread bytes would give 9 for the int and "x" for the string, so zero and "kept" prove
    // that later reads no longer take anything from the device.
    int32_t value = 5;
    XString name("kept");
    double number = 5;
    in.ReadInt32(value).ReadString(name).ReadDouble(number);
    EXPECT_EQ(value, 0);
    EXPECT_STREQ(name.CStr(), "kept");
    EXPECT_EQ(number, 0.0);
    EXPECT_TRUE(in.HasFailed());
}

TEST(XDataInputStream, RejectFailsTheStreamThoughItsBytesRemain)
{
    // The size is needed because the literal begins with zero bytes.
    XBuffer buffer(XByteArray("\x00\x00\x00\x05\x00\x00\x00\x02x", 9));
    ASSERT_TRUE(buffer.Open(XIODevice::ReadOnly));
    XDataInputStream in(&buffer);
    // Reject itself returns false, so a reader can fail the stream and report the failure in one
    // expression.
    EXPECT_FALSE(in.Reject());
    EXPECT_TRUE(in.HasFailed());
    int32_t value = -1;
    XString name("kept");
    in.ReadInt32(value).ReadString(name);
    EXPECT_EQ(value, 0);
    EXPECT_STREQ(name.CStr(), "kept");
    // Neither Reject nor the reads after it consumed a byte.
    EXPECT_EQ(buffer.BytesAvailable(), 9);
    // A stream that failed already stays failed.
    EXPECT_FALSE(in.Reject());
    EXPECT_TRUE(in.HasFailed());
}

TEST(XDataInputStream, ReadingWithoutAReadableDeviceFails)
{
    XDataInputStream detached;
    int32_t value = 5;
    detached.ReadInt32(value);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(detached.HasFailed());

    // This device exists and is open, but not for reading, unlike the detached stream above.
    XBuffer writeOnly(XByteArray("abcd"));
    ASSERT_TRUE(writeOnly.Open(XIODevice::WriteOnly));
    XDataInputStream in(&writeOnly);
    // Set again, because the detached read left zero and would hide a second read that did
    // nothing.
    value = 5;
    in.ReadInt32(value);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(in.HasFailed());
}

TEST(XDataInputStream, RequireBytesChecksAgainstWhatRemains)
{
    XBuffer buffer(XByteArray("abcdef"));
    ASSERT_TRUE(buffer.Open(XIODevice::ReadOnly));
    {
        XDataInputStream in(&buffer);
        EXPECT_EQ(in.BytesAvailable(), 6);
        EXPECT_TRUE(in.RequireBytes(6));
        EXPECT_FALSE(in.HasFailed());
        EXPECT_FALSE(in.RequireBytes(7));
        EXPECT_TRUE(in.HasFailed());
    }
    {
        // A new stream is needed because the failure above sticks to the old one. RequireBytes
        // consumes nothing, so the buffer is still at its start.
        XDataInputStream in(&buffer);
        EXPECT_FALSE(in.RequireBytes(-1));
        EXPECT_TRUE(in.HasFailed());
    }
    SpyBuffer unknown(XByteArray("abc"), false);
    XDataInputStream in(&unknown);
    // With an unknown size the request cannot be refuted, so it passes and a later read has to
    // discover the shortage.
    EXPECT_TRUE(in.RequireBytes(1000000));
    EXPECT_FALSE(in.HasFailed());
}

TEST(XDataInputStream, HostileLengthInAFileFailsAgainstTheFileSize)
{
    const std::string path = ::testing::TempDir() + "quorel-hostile-" + std::to_string(getpid());
    {
        // The block ends the ofstream and so flushes the bytes before XFile looks at the file's
        // size.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const char bytes[] = {0x40, 0, 0, 0, 'a', 'b', 'c', 0};
        out.write(bytes, sizeof bytes);
    }
    XFile file(path.c_str());
    ASSERT_TRUE(file.Open(XIODevice::ReadOnly));
    XDataInputStream in(&file);
    // Once the length is read 4 bytes remain, against a claimed 0x40000000.
    EXPECT_EQ(in.BytesAvailable(), 8);
    char* text = nullptr;
    in.ReadCString(text);
    EXPECT_EQ(text, nullptr);
    EXPECT_TRUE(in.HasFailed());
    file.Close();
    std::remove(path.c_str());
}
