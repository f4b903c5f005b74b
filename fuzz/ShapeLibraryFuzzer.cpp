// A shape library file as outside input: the bytes are read as a library; a library that reads is written again
// and must read back to the same bytes.
#include "FuzzTarget.h"

#include "core/XBuffer.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XShapeLibrary.h"

namespace
{
bool ReadInto(XShapeLibrary& library, const XByteArray& bytes)
{
    XBuffer buffer(bytes);
    buffer.Open(XIODevice::ReadOnly);
    XDataInputStream in(&buffer);
    return library.Read(in);
}

XByteArray Written(const XShapeLibrary& library)
{
    XByteArray bytes;
    XBuffer buffer(&bytes);
    buffer.Open(XIODevice::WriteOnly);
    XDataOutputStream out(&buffer);
    library.Write(out);
    Require(!out.HasFailed(), "a library that was read can be written");
    return bytes;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkitWithoutDisplay();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    XShapeLibrary library;
    if (!ReadInto(library, XByteArray(reinterpret_cast<const char*>(data), int(size)))) {
        Require(library.GetEntries().empty(), "a refused library is left empty");
        return 0;
    }
    const XByteArray written = Written(library);
    XShapeLibrary again;
    Require(ReadInto(again, written), "what a library writes reads again");
    Require(Written(again) == written, "a library read from its own bytes writes them again");
    return 0;
}
