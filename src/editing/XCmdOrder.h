// The undo step of the four order commands: figures of a page's layer to the front or the back, or one place
// forward or backward, keeping their order among themselves. It keeps where each moved figure was and where it
// went, so that undo and redo give back the exact stacking order of the whole layer.
#pragma once

#include <vector>

#include "core/XList.h"
#include "core/XMemPool.h"
#include "editing/XCommand.h"

class XFig;
class XLayer;

class XCmdOrder : public XCommand
{
    X_DECLARE_CLASS(XCmdOrder)
    X_DECLARE_POOLED(XCmdOrder)

public:
    enum Kind
    {
        toFront,
        toBack,
        forward,
        backward
    };

    // The layer's figures bottom to top after `kind` acts on those of `chosen` the layer holds: to the front or
    // back as a block, or each past its neighbour above (below) when that one is not chosen.
    static std::vector<XFig*> Reordered(const XList<XFig*>& figs, const XList<XFig*>& chosen, Kind kind);

    // Holds one reference on `layer` (not null) and on each figure that changes place.
    XCmdOrder(XLayer* layer, const XList<XFig*>& chosen, Kind kind);
    ~XCmdOrder() override;

    void Redo() override;
    void Undo() override;

    // Whether no figure changes place (already at the front, say).
    bool IsEmpty() const { return moves.empty(); }

private:
    struct Move
    {
        XFig* fig;    // one reference held, released by the destructor
        int before;   // position from the bottom
        int after;
    };

    // Takes the moved figures out of the layer's order and puts each back at its position before or after.
    void Place(bool after) const;

    XLayer* layer;             // one reference held, released by the destructor
    std::vector<Move> moves;
};
