// The undo step of a paste: the figures read from the clipboard. Running it puts them on top of the layer; undo
// takes them off again.
#pragma once

#include "core/XList.h"
#include "core/XMemPool.h"
#include "editing/XCommand.h"

class XFig;
class XLayer;

class XCmdPaste : public XCommand
{
    X_DECLARE_CLASS(XCmdPaste)
    X_DECLARE_POOLED(XCmdPaste)

public:
    // Holds one reference on `layer` (not null) and on each figure of `figs`.
    XCmdPaste(XLayer* layer, const XList<XFig*>& figs);
    ~XCmdPaste() override;

    void Redo() override;
    void Undo() override;

    const XList<XFig*>& GetFigs() const { return figs; }

private:
    XLayer* layer;      // one reference held, released by the destructor
    XList<XFig*> figs;  // one reference held on each, released by the destructor
};
