/*
 * Turns user actions into undoable commands on the controller's drawing. Most actions build a
 * command from the selection, ask it whether it would do anything, and either delete it and return
 * false or pass it to Run and return true. Once Run has it the command belongs to the history and
 * is not touched again here. SelectAll and Copy make no command.
 */
#include "editing/XEditActions.h"

#include "editing/XCanvasController.h"
#include "editing/XCanvasView.h"
#include "editing/XClipboard.h"
#include "editing/XCmdCut.h"
#include "editing/XCmdDelete.h"
#include "editing/XCmdGroup.h"
#include "editing/XCmdPaste.h"
#include "editing/XCmdUnGroup.h"
#include "editing/XSelection.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XLayer.h"
#include "figures/kinds/XGroupFig.h"

namespace {

// Runs a command that changes figures and shows the page as it is now.
void Run(XCanvasController& controller, XCommand* cmd)
{
    controller.Execute(cmd);
    controller.Refresh();
}

}  // namespace

void XEditActions::SelectAll(XCanvasController& controller)
{
    controller.GetSelection()->SelectAll(controller.GetFigs(), true);
}

bool XEditActions::Copy(XCanvasController& controller)
{
    return XClipboard::Copy(controller.GetSelection()->GetFigs());
}

bool XEditActions::Cut(XCanvasController& controller)
{
    XLayer* layer = controller.GetDrawing()->GetCurrentLayer();
    if (layer == nullptr) {
        return false;
    }
    // Top-level figures only, as in Delete, Group and Order; Copy and ModifyProperty take the
    // selection's full list instead.
    auto* cmd = new XCmdCut(layer, controller.GetSelection()->GetTopLevelFigs());
    if (cmd->IsEmpty()) {
        // Deleted directly because the history has not received it.
        delete cmd;
        return false;
    }
    // Copies the figures the command itself will remove, and does so before it runs, while they
    // are still on the page.
    XClipboard::Copy(cmd->GetFigs());
    Run(controller, cmd);
    return true;
}

bool XEditActions::Delete(XCanvasController& controller)
{
    XLayer* layer = controller.GetDrawing()->GetCurrentLayer();
    if (layer == nullptr) {
        return false;
    }
    auto* cmd = new XCmdDelete(layer, controller.GetSelection()->GetTopLevelFigs());
    if (cmd->IsEmpty()) {
        delete cmd;
        return false;
    }
    Run(controller, cmd);
    return true;
}

bool XEditActions::Paste(XCanvasController& controller)
{
    XLayer* layer = controller.GetDrawing()->GetCurrentLayer();
    if (layer == nullptr) {
        return false;
    }
    int width = 0;
    int height = 0;
    if (XCanvasView* view = controller.GetView()) {
        view->GetVisibleSize(width, height);
    }
    // The middle of the visible part of the page, so that pasted figures land in sight: a view of
    // 801 by 600 gives (400.5, 300) before the transform, and dividing by 2.0 keeps the half.
    // Without a view the size stays 0 and the point is the view's origin.
    const XPoint centre = controller.GetViewTransform().ToPage(XPoint(width / 2.0, height / 2.0));
    XList<XFig*> figs;
    if (!XClipboard::Paste(centre.x, centre.y, figs)) {
        return false;
    }
    Run(controller, new XCmdPaste(layer, figs));
    // Paste hands over the figures with a reference on each; these are dropped only after the
    // command has run, so that the figures live until then.
    for (XFig* fig : figs) {
        fig->Release();
    }
    return true;
}

bool XEditActions::Group(XCanvasController& controller)
{
    auto* cmd = new XCmdGroup(controller.GetDrawing(), controller.GetSelection()->GetTopLevelFigs());
    // A null group means the command could not form one from the selection.
    if (cmd->GetGroup() == nullptr) {
        delete cmd;
        return false;
    }
    Run(controller, cmd);
    return true;
}

bool XEditActions::Ungroup(XCanvasController& controller)
{
    XSelection* selection = controller.GetSelection();
    // Exactly one figure must be selected; with several, nothing is ungrouped even if groups are
    // among them. The type check that follows makes the cast to XGroupFig valid.
    XFig* fig = selection->GetCount() == 1 ? selection->GetFirstFig() : nullptr;
    if (fig == nullptr || !fig->IsKindOf(XGroupFig::ClassInfo())) {
        return false;
    }
    auto* cmd = new XCmdUnGroup(controller.GetDrawing(), static_cast<XGroupFig*>(fig));
    // Null when the current layer does not hold the group itself, for example when it is a member
    // of another group.
    if (cmd->GetGroup() == nullptr) {
        delete cmd;
        return false;
    }
    Run(controller, cmd);
    return true;
}

bool XEditActions::Order(XCanvasController& controller, XCmdOrder::Kind kind)
{
    XLayer* layer = controller.GetDrawing()->GetCurrentLayer();
    if (layer == nullptr) {
        return false;
    }
    auto* cmd = new XCmdOrder(layer, controller.GetSelection()->GetTopLevelFigs(), kind);
    if (cmd->IsEmpty()) {
        delete cmd;
        return false;
    }
    Run(controller, cmd);
    return true;
}

bool XEditActions::ModifyProperty(XCanvasController& controller, XCmdPropModify::Kind kind,
                                  const XCmdPropModify::Value& value)
{
    auto* cmd = new XCmdPropModify(controller.GetSelection()->GetFigs(), kind, value);
    // Empty when each selected figure already has the value, so choosing the same style again adds
    // no undo step.
    if (cmd->IsEmpty()) {
        delete cmd;
        return false;
    }
    Run(controller, cmd);
    return true;
}

bool XEditActions::ModifyFigProperty(XCanvasController& controller, XFig* fig, XCmdPropModify::Kind kind,
                                     const XCmdPropModify::Value& value)
{
    if (fig == nullptr) {
        return false;
    }
    // Works on the given figure whatever is selected, so an edit tied to one figure does not
    // spread to the selection.
    auto* cmd = new XCmdPropModify(fig, kind, value);
    if (cmd->IsEmpty()) {
        delete cmd;
        return false;
    }
    Run(controller, cmd);
    return true;
}
