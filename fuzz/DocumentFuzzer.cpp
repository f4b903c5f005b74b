// A document file as outside input: the bytes are read as a document; a document that reads is painted page by
// page into a small image and written again, and what it wrote must read again and write as many bytes (object
// ids are new in every read, so the bytes themselves may differ).
#include "FuzzDocuments.h"
#include "FuzzTarget.h"

#include "document/XProject.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkitWithoutDisplay();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    XProject project;
    if (!ReadDocument(project, XByteArray(reinterpret_cast<const char*>(data), int(size)))) {
        return 0;
    }
    PaintPages(project);
    const XByteArray written = StoredDocument(project);
    XProject again;
    Require(ReadDocument(again, written), "what a document writes reads again");
    Require(StoredDocument(again).Length() == written.Length(), "a document read from its own bytes writes as many");
    return 0;
}
