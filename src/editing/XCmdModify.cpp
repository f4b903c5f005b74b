/*
 * Switches a figure between two saved geometries. Both directions restore the figure first and the
 * attached states second, so ports and connectors end on their own saved values even if restoring
 * the figure moved them.
 */
#include "editing/XCmdModify.h"

#include "figures/XFig.h"
#include "figures/XGeomState.h"

X_IMPLEMENT_CLASS(XCmdModify, XCommand)
X_IMPLEMENT_POOLED(XCmdModify, 10)

XCmdModify::XCmdModify(XFig* fig, XGeomState* before, XGeomState* after, XAttachedStates attachedBefore,
                       XAttachedStates attachedAfter)
    : XCommand("Modify"),
      fig(fig),
      before(before),
      after(after),
      attachedBefore(std::move(attachedBefore)),
      attachedAfter(std::move(attachedAfter))
{
    fig->IncRef();
}

XCmdModify::~XCmdModify()
{
    // The constructor adds no reference to the states but takes over the caller's.
    before->Release();
    after->Release();
    fig->Release();
}

void XCmdModify::Do() {}

void XCmdModify::Redo()
{
    fig->RestoreGeometry(after);
    attachedAfter.Restore();
}

void XCmdModify::Undo()
{
    fig->RestoreGeometry(before);
    attachedBefore.Restore();
}
