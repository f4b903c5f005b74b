// The undo step of a figure a tool made (a drawn figure, a connection): the figure and the layer it went onto.
// Running it the first time puts the figure on the layer unless it is there already; undo takes it off, redo
// puts it back. A connection also marked its two ports connected: undo gives them back the marks they had, so
// that undoing it leaves the shapes exactly as they were. An undone connector lets go of its shapes, which would
// otherwise still move it while it is off the page; redo attaches it again as it was.
#pragma once

#include <vector>

#include "core/XMemPool.h"
#include "editing/XCommand.h"

class XFig;
class XGeomState;
class XLayer;
class XPortDesc;

class XCmdCreate : public XCommand
{
    X_DECLARE_CLASS(XCmdCreate)
    X_DECLARE_POOLED(XCmdCreate)

public:
    // A port the creation marked connected, and whether it was marked before.
    struct PortMark
    {
        XPortDesc* port;
        bool connected;
    };

    // Holds one reference on `layer` and on `fig` (neither null), and on each port of `marks`. Its name is the
    // localised "cmd.create".
    XCmdCreate(XLayer* layer, XFig* fig, const std::vector<PortMark>& marks = {});
    ~XCmdCreate() override;

    void Redo() override;
    void Undo() override;

    XFig* GetFig() const { return fig; }

private:
    XLayer* layer;  // one reference held, released by the destructor
    XFig* fig;      // one reference held, released by the destructor (deleting a figure that was undone)
    std::vector<PortMark> marks;  // each port referenced once, released by the destructor
    XGeomState* undoneEdge = nullptr;  // owned: an undone connector's route and ends, until redo
};
