// The undo step of a handle drag: the figure's geometry before and after the drag. The drag has already changed
// the figure when the command reaches the history, so running it the first time changes nothing; redo and undo
// put back the saved states. The ports of a shape are placed by scaling as the shape is resized, which does not
// bring them back bit for bit: their own states are kept too.
#pragma once

#include <vector>

#include "core/XMemPool.h"
#include "editing/XCommand.h"

class XFig;
class XGeomState;

class XCmdModify : public XCommand
{
    X_DECLARE_CLASS(XCmdModify)
    X_DECLARE_POOLED(XCmdModify)

public:
    using PortStates = std::vector<XGeomState*>;

    // The states of the ports of `fig` in port order; none for a figure without ports. The caller owns them.
    static PortStates SavePorts(const XFig* fig);
    // Gives the ports of `fig` the states of SavePorts, as many as there are of both.
    static void RestorePorts(XFig* fig, const PortStates& states);
    static void Release(PortStates& states);

    // Holds one reference on `fig` and takes both states (neither null) and the ports' states.
    XCmdModify(XFig* fig, XGeomState* before, XGeomState* after, PortStates portsBefore = {},
               PortStates portsAfter = {});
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
    PortStates portsBefore;  // owned
    PortStates portsAfter;   // owned
};
