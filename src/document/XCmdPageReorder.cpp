/*
 * Gives the project one of two complete page lists, so neither direction has to work out single
 * moves.
 */
#include "document/XCmdPageReorder.h"

#include "document/XPage.h"
#include "document/XProject.h"

X_IMPLEMENT_CLASS(XCmdPageReorder, XCommand)
X_IMPLEMENT_POOLED(XCmdPageReorder, 4)

XCmdPageReorder::XCmdPageReorder(XProject* project, const std::vector<XPage*>& before,
                                 const std::vector<XPage*>& after)
    : XCommand(XString("ReorderPages")), project(project), before(before), after(after)
{
    for (XPage* page : before) {
        page->IncRef();
    }
}

XCmdPageReorder::~XCmdPageReorder()
{
    // Walks the same list the constructor counted; releasing through `after` as well would drop
    // each reference twice.
    for (XPage* page : before) {
        page->Release();
    }
}

void XCmdPageReorder::Redo()
{
    project->ArrangePages(after);
}

void XCmdPageReorder::Undo()
{
    project->ArrangePages(before);
}
