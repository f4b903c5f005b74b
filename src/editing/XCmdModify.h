// The undo step of a handle drag: the figure's geometry before and after the drag. The drag has already changed
// the figure when the command reaches the history, so running it the first time changes nothing; redo and undo
// put back the saved states, and those of the shape's ports and attached connectors.
#pragma once

#include "core/XMemPool.h"
#include "editing/XAttachedStates.h"
#include "editing/XCommand.h"

class XFig;
class XGeomState;

class XCmdModify : public XCommand
{
    X_DECLARE_CLASS(XCmdModify)
    X_DECLARE_POOLED(XCmdModify)

public:
    // Holds one reference on `fig` and takes both states (neither null) and those of what follows the figure.
    XCmdModify(XFig* fig, XGeomState* before, XGeomState* after, XAttachedStates attachedBefore = {},
               XAttachedStates attachedAfter = {});
    ~XCmdModify() override;

    void Do() override;
    void Redo() override;
    void Undo() override;

    XFig* GetFig() const { return fig; }
    const XGeomState* GetBefore() const { return before; }
    const XGeomState* GetAfter() const { return after; }

private:
    XFig* fig;            // one reference held, released by the destructor
    XGeomState* before;   // owned
    XGeomState* after;    // owned
    XAttachedStates attachedBefore;
    XAttachedStates attachedAfter;
};
