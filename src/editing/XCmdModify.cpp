#include "editing/XCmdModify.h"

#include "figures/XFig.h"
#include "figures/XGeomState.h"
#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XPortFig.h"

X_IMPLEMENT_CLASS(XCmdModify, XCommand)
X_IMPLEMENT_POOLED(XCmdModify, 10)

XCmdModify::PortStates XCmdModify::SavePorts(const XFig* fig)
{
    PortStates states;
    if (fig->IsKindOf(XNodeFig::ClassInfo())) {
        for (const XPortFig* port : static_cast<const XNodeFig*>(fig)->GetPorts()) {
            states.push_back(port->SaveGeometry());
        }
    }
    return states;
}

void XCmdModify::RestorePorts(XFig* fig, const PortStates& states)
{
    if (!fig->IsKindOf(XNodeFig::ClassInfo())) {
        return;
    }
    size_t i = 0;
    for (XPortFig* port : static_cast<XNodeFig*>(fig)->GetPorts()) {
        if (i < states.size()) {
            port->RestoreGeometry(states[i++]);
        }
    }
}

void XCmdModify::Release(PortStates& states)
{
    for (XGeomState* state : states) {
        state->Release();
    }
    states.clear();
}

XCmdModify::XCmdModify(XFig* fig, XGeomState* before, XGeomState* after, PortStates portsBefore,
                       PortStates portsAfter)
    : XCommand("Modify"),
      fig(fig),
      before(before),
      after(after),
      portsBefore(std::move(portsBefore)),
      portsAfter(std::move(portsAfter))
{
    fig->IncRef();
}

XCmdModify::~XCmdModify()
{
    Release(portsBefore);
    Release(portsAfter);
    before->Release();
    after->Release();
    fig->Release();
}

void XCmdModify::Do() {}

void XCmdModify::Redo()
{
    fig->RestoreGeometry(after);
    RestorePorts(fig, portsAfter);
}

void XCmdModify::Undo()
{
    fig->RestoreGeometry(before);
    RestorePorts(fig, portsBefore);
}
