// The undo step of deleting figures from a page's layer: each figure with the position it had. Running it takes
// the figures off the layer (which deselects them); undo puts them back where they were, lowest position first,
// so that every figure returns to its own place whatever order they were selected in. Connectors attached to a
// shape that goes (or to a member of a group that goes) go with it: left on the page they would hold a shape that
// is not there, and the page could not be stored. A connector inside a group that stays lets go of such a shape
// instead; a connector that goes lets go of the shapes that stay, which would otherwise still move it while it is
// off the page. Undo attaches each again as it was.
#pragma once

#include <utility>
#include <vector>

#include "core/XList.h"
#include "core/XMemPool.h"
#include "editing/XCommand.h"

class XEdgeFig;
class XFig;
class XGeomState;
class XLayer;
class XNodeFig;

class XCmdDelete : public XCommand
{
    X_DECLARE_CLASS(XCmdDelete)
    X_DECLARE_POOLED(XCmdDelete)

public:
    // Holds one reference on `layer` (not null) and on each figure of `figs` that the layer holds, and on each
    // connector of the layer attached to one of them, noting its position there before anything is removed;
    // figures the layer does not hold, and repeats, are left out.
    XCmdDelete(XLayer* layer, const XList<XFig*>& figs);
    ~XCmdDelete() override;

    void Redo() override;
    void Undo() override;

    // The figures it removes, in the order they were given, then the connectors that go with them.
    XList<XFig*> GetFigs() const;
    bool IsEmpty() const { return entries.empty(); }

private:
    bool Lists(const XFig* fig) const;
    // Whether `fig` or a group it belongs to is listed.
    bool Goes(const XFig* fig) const;
    void Add(XFig* fig, int position);
    // Whether `node` is attached to `edge` across the line between what goes and what stays.
    bool Crosses(const XEdgeFig* edge, const XNodeFig* node) const;
    // The connectors in `fig` (itself or, for a group, its members at any depth) that are attached across that
    // line.
    void FindCrossing(XFig* fig);

    struct Entry
    {
        XFig* fig;      // one reference held, released by the destructor
        int position;   // in the layer before the deletion
        int order;      // in the list the command was given
    };

    XLayer* layer;               // one reference held, released by the destructor
    std::vector<Entry> entries;  // by ascending position
    // Each connector that lets go (one reference held) with its state from before; both released by the
    // destructor.
    std::vector<std::pair<XEdgeFig*, XGeomState*>> detached;
};
