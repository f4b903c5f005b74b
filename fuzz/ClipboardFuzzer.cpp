// Clipboard data of the own format as outside input: the bytes are read as copied figures and, when they read,
// pasted onto a page of a new document through its history, painted, undone and redone, and the document must
// still write and read again.
#include "FuzzTarget.h"

#include "core/XBuffer.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "document/XPage.h"
#include "document/XProject.h"
#include "editing/XClipboard.h"
#include "editing/XCmdManager.h"
#include "editing/XCmdPaste.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "render/XCairoImage.h"
#include "render/XCairoPainter.h"

#include <memory>

namespace
{
void Paint(const XPage& page)
{
    const XPage::Geometry g = page.GetGeometry();
    XCairoImage image(32, 32);
    XCairoPainter painter(image.GetContext(), false);
    painter.SetLogicalOrigin(g.originX, g.originY);
    page.GetDrawing()->Paint(painter);
}

void RequireWritesAndReads(const XProject& project)
{
    XByteArray bytes;
    {
        XBuffer buffer(&bytes);
        buffer.Open(XIODevice::WriteOnly);
        XDataOutputStream out(&buffer);
        Require(project.Write(out), "a document with pasted figures can be written");
    }
    XBuffer buffer(bytes);
    buffer.Open(XIODevice::ReadOnly);
    XDataInputStream in(&buffer);
    XProject again;
    XString error;
    Require(again.Read(in, error), "a document with pasted figures reads again");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkitWithoutDisplay();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    XList<XFig*> figs;
    if (!XClipboard::ReadFigs(reinterpret_cast<const char*>(data), size, 300.0, 300.0, figs)) {
        Require(figs.IsEmpty(), "a refused offer gives no figures");
        return 0;
    }
    std::unique_ptr<XProject> project(XProject::NewDocument());
    XPage& page = *project->GetPage(0);
    project->Execute(new XCmdPaste(page.GetDrawing()->GetCurrentLayer(), figs));
    for (XFig* fig : figs) {
        fig->Release();
    }
    Paint(page);
    RequireWritesAndReads(*project);
    XCmdManager& history = project->GetHistory();
    history.Undo();
    Paint(page);
    history.Redo();
    Paint(page);
    RequireWritesAndReads(*project);
    return 0;
}
