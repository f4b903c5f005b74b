// A document file as outside input: the bytes are read as a document; a document that reads is painted page by
// page into a small image and written again, and what it wrote must read again and write as many bytes (object
// ids are new in every read, so the bytes themselves may differ).
#include "FuzzTarget.h"

#include "core/XBuffer.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "document/XPage.h"
#include "document/XProject.h"
#include "figures/XDrawing.h"
#include "render/XCairoImage.h"
#include "render/XCairoPainter.h"

#include <cairo.h>

namespace
{
constexpr int imageSide = 48;

XByteArray Written(const XProject& project)
{
    XByteArray bytes;
    XBuffer buffer(&bytes);
    buffer.Open(XIODevice::WriteOnly);
    XDataOutputStream out(&buffer);
    Require(project.Write(out), "a document that was read can be written");
    return bytes;
}

bool ReadInto(XProject& project, const XByteArray& bytes)
{
    XBuffer buffer(bytes);
    buffer.Open(XIODevice::ReadOnly);
    XDataInputStream in(&buffer);
    XString error;
    return project.Read(in, error);
}

void PaintPages(const XProject& project)
{
    for (int i = 0; i < project.GetPageCount(); ++i) {
        XPage* page = project.GetPage(i);
        const XPage::Geometry g = page->GetGeometry();
        XCairoImage image(imageSide, imageSide);
        cairo_scale(image.GetContext(), imageSide / g.pageWidth, imageSide / g.pageHeight);
        XCairoPainter painter(image.GetContext(), false);
        painter.SetNoBackground(true);
        painter.SetLogicalOrigin(g.originX, g.originY);
        page->GetDrawing()->Paint(painter);
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkitWithoutDisplay();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    XProject project;
    if (!ReadInto(project, XByteArray(reinterpret_cast<const char*>(data), int(size)))) {
        return 0;
    }
    PaintPages(project);
    const XByteArray written = Written(project);
    XProject again;
    Require(ReadInto(again, written), "what a document writes reads again");
    Require(Written(again).Length() == written.Length(), "a document read from its own bytes writes as many");
    return 0;
}
