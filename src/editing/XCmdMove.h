// The undo step of dragging selected figures: the figures, the total displacement, and the full states from
// before and after the drag of the figures (with the ports of shapes) and of the connectors the drag may have
// reshaped (those among the figures and those attached to them). The drag tool moves the figures live, step by
// step, so running the command the first time changes nothing; undo and redo put the saved states back, since
// moving a rotated figure by the sum of the steps does not land on the same bits as the steps did.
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
    // Holds one reference on each figure of `figs` and on each figure it saves.
    explicit XCmdMove(const XList<XFig*>& figs);
    // Drops the saved states and the references.
    ~XCmdMove() override;

    // The total displacement, set when the drag ends.
    void SetDisplacement(double x, double y);
    double GetDx() const { return dx; }
    double GetDy() const { return dy; }
    const XList<XFig*>& GetFigs() const { return figs; }

    // Saves the state of every figure, of the ports of every shape among them and of every connector among them
    // or attached to a shape among them, into the states from before (true) or after (false) the drag; a figure
    // saved already gets its state replaced.
    void SaveStates(bool before);
    // Gives every saved figure its state from before (true) or after (false) the drag: shapes first, then their
    // ports, then the connectors, which follow the ports.
    void RestoreStates(bool before);

    void Do() override;
    void Redo() override;
    void Undo() override;

private:
    using State = std::pair<XFig*, XGeomState*>;

    // The figures SaveStates covers, each once, in the order RestoreStates puts them back.
    XList<XFig*> CollectSaved() const;
    static void ReleaseStates(XList<State>& states);

    double dx = 0.0;
    double dy = 0.0;
    XList<XFig*> figs;             // one reference held on each
    XList<State> beforeStates;     // figure: one reference held; state: owned
    XList<State> afterStates;      // likewise
};
