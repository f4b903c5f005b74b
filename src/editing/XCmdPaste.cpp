/*
 * Adds a fixed set of figures to a layer and removes them again; its own references keep the
 * figures alive while they are off the layer, so redo adds the same objects.
 */
#include "editing/XCmdPaste.h"

#include "figures/XFig.h"
#include "figures/XLayer.h"

X_IMPLEMENT_CLASS(XCmdPaste, XCommand)
X_IMPLEMENT_POOLED(XCmdPaste, 10)

XCmdPaste::XCmdPaste(XLayer* layer, const XList<XFig*>& figs) : XCommand("Paste"), layer(layer), figs(figs)
{
    layer->IncRef();
    for (XFig* fig : this->figs) {
        fig->IncRef();
    }
}

XCmdPaste::~XCmdPaste()
{
    for (XFig* fig : figs) {
        fig->Release();
    }
    layer->Release();
}

void XCmdPaste::Redo()
{
    for (XFig* fig : figs) {
        layer->AddFig(fig);
    }
}

void XCmdPaste::Undo()
{
    for (XFig* fig : figs) {
        layer->RemoveFig(fig);
    }
}
