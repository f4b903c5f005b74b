// Clipboard data of the own format as outside input: the bytes are read as copied figures and, when they read,
// pasted onto a page of a new document through its history, painted, undone and redone, and the document must
// still write and read again.
#include "FuzzDocuments.h"
#include "FuzzTarget.h"

#include "document/XPage.h"
#include "document/XProject.h"
#include "editing/XClipboard.h"
#include "editing/XCmdManager.h"
#include "editing/XCmdPaste.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"

#include <memory>

namespace
{
void RequireWritesAndReads(const XProject& project)
{
    XProject again;
    Require(ReadDocument(again, StoredDocument(project)), "a document with pasted figures reads again");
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
    PaintPages(*project);
    RequireWritesAndReads(*project);
    XCmdManager& history = project->GetHistory();
    history.Undo();
    PaintPages(*project);
    history.Redo();
    PaintPages(*project);
    RequireWritesAndReads(*project);
    return 0;
}
