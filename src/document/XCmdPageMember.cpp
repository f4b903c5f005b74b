/*
 * Moves a page in and out of two places, the host's tabs and the project's member list, on behalf
 * of derived commands. A null host or project skips its own step, and a null page makes both moves
 * do nothing.
 */
#include "document/XCmdPageMember.h"

#include "document/XPageHost.h"
#include "document/XProject.h"
#include "document/XProjectMember.h"

X_IMPLEMENT_CLASS(XCmdPageMember, XCommand)

XCmdPageMember::XCmdPageMember(XCanvasController* controller, const XString& name, XProject* project,
                               XPageHost* host, XProjectMember* page)
    : XCommand(controller, name), project(project), host(host), page(page)
{
    if (page != nullptr) {
        page->IncRef();
    }
}

XCmdPageMember::~XCmdPageMember()
{
    if (page != nullptr && host != nullptr) {
        host->ReleasePage(page);
    } else if (page != nullptr) {
        // Without a host there is no ReleasePage to decide on destruction, so the reference is
        // just given up.
        page->DecRef();
    }
}

void XCmdPageMember::TakePageOut()
{
    if (page == nullptr) {
        return;
    }
    if (host != nullptr) {
        host->RemovePageTab(page);
    }
    if (project != nullptr) {
        project->RemoveMember(page);
    }
}

void XCmdPageMember::PutPageBack(int index)
{
    if (page == nullptr) {
        return;
    }
    if (host != nullptr) {
        // Every negative index appends, not only -1.
        if (index < 0) {
            host->AddPageTab(page, page->GetPageName());
        } else {
            host->InsertPageTab(index, page, page->GetPageName());
        }
    }
    if (project != nullptr) {
        project->AddMember(page);
    }
}
