// The Edit menu's commands on one page, for the main frame and the tests: each builds its command from the
// page's selection and clipboard, hands it to the controller's Execute and repaints. A command that would change
// nothing is not recorded, so that it neither empties the redo list nor marks the document modified.
#pragma once

#include "editing/XCmdOrder.h"
#include "editing/XCmdPropModify.h"

class XCanvasController;
class XFig;

class XEditActions
{
public:
    XEditActions() = delete;

    // Selects every figure of the current layer; records nothing.
    static void SelectAll(XCanvasController& controller);
    // Puts the selected figures on the clipboard; records nothing. False when nothing is selected.
    static bool Copy(XCanvasController& controller);
    // The selection's top-level figures off the page (a selected member of a group stands for its group), then
    // onto the clipboard. False when there was nothing to take.
    static bool Cut(XCanvasController& controller);
    static bool Delete(XCanvasController& controller);
    // Adds what the clipboard offers around the centre of the visible part of the page. False, recording
    // nothing, when nothing was pasted.
    static bool Paste(XCanvasController& controller);
    // Groups the selection's top-level figures when there are two or more.
    static bool Group(XCanvasController& controller);
    // Ungroups the one selected figure when it is a group.
    static bool Ungroup(XCanvasController& controller);
    // Restacks the selection's top-level figures (to the front or back, one place forward or backward) as one
    // undo step. False, recording nothing, when no figure would change place.
    static bool Order(XCanvasController& controller, XCmdOrder::Kind kind);
    // Sets one property of every selected figure, in selection order, as one undo step: the way the style
    // controls and the text editor change figures. False, recording nothing, when no selected figure would
    // change.
    static bool ModifyProperty(XCanvasController& controller, XCmdPropModify::Kind kind,
                               const XCmdPropModify::Value& value);
    // The same for one figure of the page, selected or not: the in-place text editor's change of its figure.
    static bool ModifyFigProperty(XCanvasController& controller, XFig* fig, XCmdPropModify::Kind kind,
                                  const XCmdPropModify::Value& value);
};
