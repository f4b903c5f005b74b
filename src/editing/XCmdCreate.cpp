#include "editing/XCmdCreate.h"

#include "figures/XFig.h"
#include "figures/XLayer.h"
#include "text/XTextTable.h"

X_IMPLEMENT_CLASS(XCmdCreate, XCommand)
X_IMPLEMENT_POOLED(XCmdCreate, 10)

XCmdCreate::XCmdCreate(XLayer* layer, XFig* fig)
    : XCommand(XString(XTextTable::Core("cmd.create"))), layer(layer), fig(fig)
{
    layer->IncRef();
    fig->IncRef();
}

XCmdCreate::~XCmdCreate()
{
    fig->Release();
    layer->Release();
}

void XCmdCreate::Redo()
{
    // A layer ignores a figure it holds already.
    layer->AddFig(fig);
}

void XCmdCreate::Undo()
{
    layer->RemoveFig(fig);
}
