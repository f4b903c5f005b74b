#include "document/XCmdPageReorder.h"

#include "document/XPageHost.h"
#include "document/XProject.h"
#include "document/XProjectMember.h"

#include <vector>

X_IMPLEMENT_CLASS(XCmdPageReorder, XCommand)
X_IMPLEMENT_POOLED(XCmdPageReorder, 4)

XCmdPageReorder::XCmdPageReorder(XCanvasController* controller, XProject* project, XPageHost* host,
                                 const XArray<int>& order)
    : XCommand(controller, XString("ReorderPages")), project(project), host(host)
{
    const int count = host != nullptr ? host->GetPageCount() : 0;
    if (order.Count() != count || count < 2) {
        return;
    }
    std::vector<bool> used(count, false);
    bool moved = false;
    for (int i = 0; i < count; ++i) {
        const int from = order[i];
        if (from < 0 || from >= count || used[from]) {
            return;
        }
        used[from] = true;
        moved = moved || from != i;
    }
    if (!moved) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        XProjectMember* page = host->GetPageAt(i);
        if (page == nullptr) {
            before.Clear();
            return;
        }
        before.Append(page);
    }
    for (int i = 0; i < count; ++i) {
        after.Append(before[order[i]]);
    }
    for (int i = 0; i < before.Count(); ++i) {
        before[i]->IncRef();
    }
}

XCmdPageReorder::~XCmdPageReorder()
{
    for (int i = 0; i < before.Count(); ++i) {
        host->ReleasePage(before[i]);
    }
}

bool XCmdPageReorder::IsEffective() const
{
    return after.Count() > 0 && after.Count() == before.Count();
}

void XCmdPageReorder::Redo()
{
    if (!IsEffective()) {
        return;
    }
    membersBefore.Clear();
    if (project != nullptr) {
        for (XProjectMember* member : project->GetMembers()) {
            membersBefore.Append(member);
        }
    }
    Arrange(after);
    if (project != nullptr) {
        XList<XProjectMember*> order;
        for (int i = 0; i < after.Count(); ++i) {
            order.Append(after[i]);
        }
        project->OrderMembers(order);
    }
}

void XCmdPageReorder::Undo()
{
    if (!IsEffective()) {
        return;
    }
    Arrange(before);
    if (project != nullptr) {
        project->OrderMembers(membersBefore);
    }
}

void XCmdPageReorder::Arrange(const XArray<XProjectMember*>& pages)
{
    int target = 0;
    for (int i = 0; i < pages.Count(); ++i) {
        const int current = host->IndexOfPage(pages[i]);
        if (current < 0) {
            continue;
        }
        if (current != target) {
            host->MovePageTab(current, target);
        }
        ++target;
    }
}
