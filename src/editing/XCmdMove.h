// The undo step of dragging selected figures: the figures, the total displacement, and the full states of the
// connectors the drag may have reshaped (those among the figures and those attached to them) from before and
// after the drag. The drag tool moves the figures live, so running the command the first time changes nothing.
#pragma once

#include <utility>

#include "core/XList.h"
#include "core/XMemPool.h"
#include "editing/XCommand.h"

class XEdgeFig;
class XFig;
class XGeomState;

class XCmdMove : public XCommand
{
    X_DECLARE_CLASS(XCmdMove)
    X_DECLARE_POOLED(XCmdMove)

public:
    // Holds one reference on each figure of `figs` and on each connector it saves.
    explicit XCmdMove(const XList<XFig*>& figs);
    // Drops the saved states and the references.
    ~XCmdMove() override;

    // The total displacement, set when the drag ends.
    void SetDisplacement(double x, double y);
    double GetDx() const { return dx; }
    double GetDy() const { return dy; }
    const XList<XFig*>& GetFigs() const { return figs; }

    // Saves the state of every connector among the figures or attached to a shape among them, into the states
    // from before (true) or after (false) the drag; a connector saved already gets its state replaced.
    void SaveConnectorStates(bool before);
    // Gives every saved connector its state from before (true) or after (false) the drag.
    void RestoreConnectorStates(bool before);

    void Do() override;
    void Redo() override;
    void Undo() override;

private:
    using State = std::pair<XEdgeFig*, XGeomState*>;

    // The connectors SaveConnectorStates covers, each once.
    XList<XEdgeFig*> CollectConnectors() const;
    static void ReleaseStates(XList<State>& states);

    double dx = 0.0;
    double dy = 0.0;
    XList<XFig*> figs;             // one reference held on each
    XList<State> beforeStates;     // connector: one reference held; state: owned
    XList<State> afterStates;      // likewise
};
