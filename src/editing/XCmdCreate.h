// The undo step of a figure a tool made (a drawn figure, a connection): the figure and the layer it went onto.
// Running it the first time puts the figure on the layer unless it is there already; undo takes it off, redo
// puts it back.
#pragma once

#include "core/XMemPool.h"
#include "editing/XCommand.h"

class XFig;
class XLayer;

class XCmdCreate : public XCommand
{
    X_DECLARE_CLASS(XCmdCreate)
    X_DECLARE_POOLED(XCmdCreate)

public:
    // Holds one reference on `layer` and on `fig` (neither null). Its name is the localised "cmd.create".
    XCmdCreate(XLayer* layer, XFig* fig);
    ~XCmdCreate() override;

    void Redo() override;
    void Undo() override;

    XFig* GetFig() const { return fig; }

private:
    XLayer* layer;  // one reference held, released by the destructor
    XFig* fig;      // one reference held, released by the destructor (deleting a figure that was undone)
};
