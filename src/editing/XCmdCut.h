// The undo step of cutting figures: a deletion under its own name; the caller has put the figures on the
// clipboard, which keeps them whatever happens to the command.
#pragma once

#include "editing/XCmdDelete.h"

class XCmdCut : public XCmdDelete
{
    X_DECLARE_CLASS(XCmdCut)
    X_DECLARE_POOLED(XCmdCut)

public:
    XCmdCut(XLayer* layer, const XList<XFig*>& figs);
};
