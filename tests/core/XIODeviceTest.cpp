/*
 * Checks how devices refuse bad Read and Write calls and how the class information tells device
 * types apart. Each refusal row builds a new XBuffer, opens it unless the mode is 0, makes one
 * call and then inspects the result, the error text and the stored bytes.
 */
#include "core/XBuffer.h"
#include "core/XFile.h"
#include "core/XIODevice.h"

#include <gtest/gtest.h>

TEST(XIODevice, ReadAndWriteRejectBadArgumentsAndWrongModes)
{
    struct Case
    {
        const char* what;
        int mode;  // 0: left closed
        bool nullData;
        int len;
        bool write;
        const char* error;
    };
    // Each row breaks a single rule, so the expected message can come from one check only. Texts
    // are compared literally, including the different spelling of the prefix in the argument
    // messages and the state messages.
    const Case cases[] = {
        {"read into null", XIODevice::ReadOnly, true, 4, false, "[XIoDevice::read]The data to read is NULL"},
        {"read negative", XIODevice::ReadOnly, false, -1, false, "[XIoDevice::read]The read size maxlen is less than 0"},
        {"read closed", 0, false, 4, false, "[XIODevice::read]The file is not opened"},
        {"read write-only", XIODevice::WriteOnly, false, 4, false, "[XIODevice::read]The file is un-readable"},
        {"write null", XIODevice::WriteOnly, true, 4, true, "[XIoDevice::write]The data to write is NULL"},
        {"write negative", XIODevice::WriteOnly, false, -1, true,
         "[XIoDevice::write]The write size maxlen is less than 0"},
        {"write closed", 0, false, 4, true, "[XIODevice::write]The file is not opened"},
        {"write read-only", XIODevice::ReadOnly, false, 4, true, "[XIODevice::write]The file is un-writable"},
    };
    for (const Case& c : cases) {
        XBuffer device(XByteArray("abcdefgh"));
        if (c.mode != 0) {
            ASSERT_TRUE(device.Open(c.mode)) << c.what;
        }
        // Digits differ from the letters in the device, so bytes wrongly written would show up in
        // the final buffer comparison.
        char bytes[8] = {'1', '2', '3', '4', '5', '6', '7', '8'};
        char* data = c.nullData ? nullptr : bytes;
        const int result = c.write ? device.Write(data, c.len) : device.Read(data, c.len);
        EXPECT_EQ(result, -1) << c.what;
        EXPECT_STREQ(device.GetErrorString().CStr(), c.error) << c.what;
        EXPECT_FALSE(device.HasError()) << c.what << ": argument errors are not medium failures";
        EXPECT_STREQ(device.GetBuffer().Data(), "abcdefgh") << c.what;
    }
}

TEST(XIODevice, DevicesKnowTheirClass)
{
    XBuffer buffer;
    XFile file("unused");
    // An object is a kind of its base class but not of a sibling class. The file is only
    // constructed here, never opened.
    EXPECT_TRUE(buffer.IsKindOf(XIODevice::ClassInfo()));
    EXPECT_TRUE(file.IsKindOf(XIODevice::ClassInfo()));
    EXPECT_FALSE(buffer.IsKindOf(XFile::ClassInfo()));
    EXPECT_FALSE(file.IsKindOf(XBuffer::ClassInfo()));
}
