#include "editing/XCmdModify.h"

#include "figures/XFig.h"
#include "figures/XGeomState.h"

X_IMPLEMENT_CLASS(XCmdModify, XCommand)
X_IMPLEMENT_POOLED(XCmdModify, 10)

XCmdModify::XCmdModify(XFig* fig, XGeomState* before, XGeomState* after)
    : XCommand("Modify"), fig(fig), before(before), after(after)
{
    fig->IncRef();
}

XCmdModify::~XCmdModify()
{
    before->Release();
    after->Release();
    fig->Release();
}

void XCmdModify::Do() {}

void XCmdModify::Redo()
{
    fig->RestoreGeometry(after);
}

void XCmdModify::Undo()
{
    fig->RestoreGeometry(before);
}
