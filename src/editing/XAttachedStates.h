// The saved geometry of what follows a figure when it changes: the ports of a shape (placed by scaling, which
// does not bring them back bit for bit) and the connectors attached to it or, for a group, to its members
// (re-routed from wherever they were).
// A handle drag keeps them from before and after, so that undo and redo give every one of them back exactly.
#pragma once

#include <utility>
#include <vector>

class XFig;
class XGeomState;

class XAttachedStates
{
public:
    XAttachedStates() = default;
    // The states of what follows `fig` now; one reference held on each figure.
    explicit XAttachedStates(const XFig* fig);
    XAttachedStates(XAttachedStates&& other) noexcept;
    XAttachedStates& operator=(XAttachedStates&& other) noexcept;
    XAttachedStates(const XAttachedStates&) = delete;
    XAttachedStates& operator=(const XAttachedStates&) = delete;
    ~XAttachedStates();

    // Ports first, then connectors, which follow the ports.
    void Restore() const;

    // Appends to `edges` the connectors attached to `fig` or, for a group, to its members at any depth, each once.
    static void CollectConnectors(const XFig* fig, std::vector<XFig*>& edges);

private:
    void Clear();

    std::vector<std::pair<XFig*, XGeomState*>> states;  // figure: one reference held; state: owned
};
