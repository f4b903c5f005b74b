/*
 * Turns several figures of one layer into children of a single group, and back. The constructor
 * builds the group and records each member's place in the layer, Redo swaps the members for the
 * group, and Undo relies on those places, so the layer must be as Redo left it when Undo runs. The
 * group is built once and kept by a reference, so each redo puts back the same object.
 */
#include "editing/XCmdGroup.h"

#include <algorithm>

#include "figures/XDrawing.h"
#include "figures/XFigSelector.h"
#include "figures/XLayer.h"
#include "figures/kinds/XGroupFig.h"

X_IMPLEMENT_CLASS(XCmdGroup, XCommand)
X_IMPLEMENT_POOLED(XCmdGroup, 10)

XCmdGroup::XCmdGroup(XDrawing* drawing, const XList<XFig*>& figs)
    : XCommand("Group"), drawing(drawing), layer(drawing->GetCurrentLayer()), group(nullptr)
{
    drawing->IncRef();
    if (layer == nullptr) {
        return;
    }
    layer->IncRef();
    XList<XFig*> held;
    for (XFig* fig : figs) {
        if (layer->IndexOf(fig) >= 0 && !held.Contains(fig)) {
            held.Append(fig);
        }
    }
    if (held.Count() < 2) {
        return;
    }
    group = new XGroupFig();
    group->IncRef();
    group->Initialize(0);
    for (XFig* fig : held) {
        group->AddChild(fig);
        members.push_back(Member{fig, layer->IndexOf(fig)});
    }
    const XRect box = group->GetRect();
    group->SetCenter(box.x + box.width / 2, box.y + box.height / 2);
    std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) { return a.position < b.position; });
}

XCmdGroup::~XCmdGroup()
{
    if (group != nullptr) {
        group->Release();
    }
    if (layer != nullptr) {
        layer->Release();
    }
    drawing->Release();
}

void XCmdGroup::Redo()
{
    if (group == nullptr) {
        return;
    }
    XFigSelector* selector = drawing->GetSelector();
    bool allSelected = selector != nullptr;
    for (const Member& member : members) {
        // Asked before the figure leaves the layer; one unselected member is enough to skip
        // selecting the group.
        allSelected = allSelected && selector->IsSelected(member.fig);
        layer->RemoveFig(member.fig);
    }
    // Another group may have taken the members while this one was undone.
    group->AdoptChildren();
    layer->AddFig(group);
    if (allSelected) {
        XList<XFig*> selected;
        selected.Append(group);
        selector->SelectOnly(selected);
    }
}

void XCmdGroup::Undo()
{
    if (group == nullptr) {
        return;
    }
    XFigSelector* selector = drawing->GetSelector();
    const bool groupSelected = selector != nullptr && selector->IsSelected(group);
    for (const Member& member : members) {
        // Ascending order, with the group still on top, keeps each index right: grouping B and D
        // of A B C D leaves A C G; B goes in at 1, giving A B C G, then D at 3, giving A B C D G.
        layer->InsertAt(member.position, member.fig);
    }
    layer->RemoveFig(group);
    if (groupSelected) {
        selector->SelectOnly(group->GetChildren());
    }
}
