/*
 * Moves a group's members between the group and the layer that was current when the command was
 * made. The constructor sets layer, group and position together or leaves the group null, and then
 * Redo and Undo return at once. Both read the selection before they change the layer and set it
 * last.
 */
#include "editing/XCmdUnGroup.h"

#include "figures/XDrawing.h"
#include "figures/XFigSelector.h"
#include "figures/XLayer.h"
#include "figures/kinds/XGroupFig.h"

X_IMPLEMENT_CLASS(XCmdUnGroup, XCommand)
X_IMPLEMENT_POOLED(XCmdUnGroup, 10)

XCmdUnGroup::XCmdUnGroup(XDrawing* drawing, XGroupFig* group)
    : XCommand("CmdUnGroup"), drawing(drawing), layer(drawing->GetCurrentLayer()), group(nullptr), position(-1)
{
    drawing->IncRef();
    position = layer != nullptr && group != nullptr ? layer->IndexOf(group) : -1;
    // A negative position covers a null layer, a null group and a group the layer does not hold.
    // The destructor counts on layer being set whenever group is.
    if (position < 0) {
        layer = nullptr;
        return;
    }
    layer->IncRef();
    this->group = group;
    group->IncRef();
}

XCmdUnGroup::~XCmdUnGroup()
{
    if (group != nullptr) {
        group->Release();
        layer->Release();
    }
    drawing->Release();
}

void XCmdUnGroup::Redo()
{
    if (group == nullptr || !group->IsUngroupable()) {
        return;
    }
    XFigSelector* selector = drawing->GetSelector();
    const bool groupSelected = selector != nullptr && selector->IsSelected(group);
    for (XFig* child : group->GetChildren()) {
        layer->AddFig(child);
    }
    layer->RemoveFig(group);
    if (groupSelected) {
        selector->SelectOnly(group->GetChildren());
    }
}

void XCmdUnGroup::Undo()
{
    if (group == nullptr || !group->IsUngroupable()) {
        return;
    }
    XFigSelector* selector = drawing->GetSelector();
    bool allSelected = selector != nullptr;
    for (XFig* child : group->GetChildren()) {
        // Asked before the member leaves the layer.
        allSelected = allSelected && selector->IsSelected(child);
        layer->RemoveFig(child);
    }
    group->AdoptChildren();
    layer->InsertAt(position, group);
    if (allSelected) {
        XList<XFig*> selected;
        selected.Append(group);
        selector->SelectOnly(selected);
    }
}
