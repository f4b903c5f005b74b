/*
 * Takes a document through painting and an in-memory round trip: the bytes StoredDocument returns
 * are what ReadDocument accepts. A failed write aborts the run, while a failed read is only
 * reported to the caller.
 */
#include "FuzzDocuments.h"

#include "FuzzTarget.h"

#include "core/XBuffer.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "document/XPage.h"
#include "document/XPageExporter.h"
#include "document/XProject.h"
#include "render/XCairoImage.h"

#include <cairo.h>

namespace
{
constexpr int imageSide = 48;
}  // namespace

void PaintPages(const XProject& project)
{
    for (int i = 0; i < project.GetPageCount(); ++i) {
        XPage* page = project.GetPage(i);
        const XPage::Geometry g = page->GetGeometry();
        XCairoImage image(imageSide, imageSide);
        // Each axis has its own factor, so the whole page fills the square whatever its
        // proportions; this must precede painting to affect it.
        cairo_scale(image.GetContext(), imageSide / g.pageWidth, imageSide / g.pageHeight);
        XPageExporter::PaintFigures(*page, image.GetContext());
    }
}

XByteArray StoredDocument(const XProject& project)
{
    XByteArray bytes;
    XBuffer buffer(&bytes);
    buffer.Open(XIODevice::WriteOnly);
    XDataOutputStream out(&buffer);
    Require(project.Write(out), "a document that was read or edited can be written");
    return bytes;
}

bool ReadDocument(XProject& project, const XByteArray& bytes)
{
    XBuffer buffer(bytes);
    buffer.Open(XIODevice::ReadOnly);
    XDataInputStream in(&buffer);
    // Filled by the read but dropped here: callers learn only whether it succeeded.
    XString error;
    return project.Read(in, error);
}
