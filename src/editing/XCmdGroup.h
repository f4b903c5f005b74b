// The undo step of grouping figures: a new group made of them. Running it takes the figures off the layer and
// puts the group on top (selected when all of them were); undo puts every figure back at the position it had and
// takes the group off (its members selected when it was). The members keep the group as their parent meanwhile,
// so the two steps repeat any number of times.
#pragma once

#include <vector>

#include "core/XList.h"
#include "core/XMemPool.h"
#include "editing/XCommand.h"

class XDrawing;
class XFig;
class XGroupFig;
class XLayer;

class XCmdGroup : public XCommand
{
    X_DECLARE_CLASS(XCmdGroup)
    X_DECLARE_POOLED(XCmdGroup)

public:
    // Takes the figures of `figs` that the drawing's current layer holds, each once; with two or more of them
    // it makes the group (in list order, its rotation centre in the middle of its box). Otherwise there is no
    // group and running the command changes nothing. Holds one reference on the drawing (not null).
    XCmdGroup(XDrawing* drawing, const XList<XFig*>& figs);
    ~XCmdGroup() override;

    void Redo() override;
    void Undo() override;

    XGroupFig* GetGroup() const { return group; }

private:
    struct Member
    {
        XFig* fig;     // held by the group
        int position;  // in the layer before grouping
    };

    XDrawing* drawing;            // one reference held; its selector, if any, is the page's selection
    XLayer* layer;                // one reference held, or null without a current layer
    XGroupFig* group;             // one reference held, or null when nothing was grouped
    std::vector<Member> members;  // by ascending position
};
