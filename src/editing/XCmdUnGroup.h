// The undo step of ungrouping: the group's members go back onto the layer on top (selected when the group was)
// and the group comes off; undo takes the members off again and puts the group back where it was (selected when
// all its members were). A group that may not be ungrouped makes a command that changes nothing.
#pragma once

#include "core/XMemPool.h"
#include "editing/XCommand.h"

class XDrawing;
class XGroupFig;
class XLayer;

class XCmdUnGroup : public XCommand
{
    X_DECLARE_CLASS(XCmdUnGroup)
    X_DECLARE_POOLED(XCmdUnGroup)

public:
    // Holds one reference on the drawing (not null) and on `group` when the current layer holds it; otherwise
    // there is no group and running the command changes nothing.
    XCmdUnGroup(XDrawing* drawing, XGroupFig* group);
    ~XCmdUnGroup() override;

    void Redo() override;
    void Undo() override;

    XGroupFig* GetGroup() const { return group; }

private:
    XDrawing* drawing;   // one reference held; its selector, if any, is the page's selection
    XLayer* layer;       // one reference held, or null without a group
    XGroupFig* group;    // one reference held, or null
    int position;        // the group's in the layer before ungrouping
};
