#include "editing/XCmdCreate.h"

#include "figures/XFig.h"
#include "figures/XLayer.h"
#include "figures/XPortDesc.h"
#include "text/XTextTable.h"

X_IMPLEMENT_CLASS(XCmdCreate, XCommand)
X_IMPLEMENT_POOLED(XCmdCreate, 10)

XCmdCreate::XCmdCreate(XLayer* layer, XFig* fig, const std::vector<PortMark>& marks)
    : XCommand(XString(XTextTable::Core("cmd.create"))), layer(layer), fig(fig), marks(marks)
{
    layer->IncRef();
    fig->IncRef();
    for (const PortMark& mark : marks) {
        mark.port->IncRef();
    }
}

XCmdCreate::~XCmdCreate()
{
    for (const PortMark& mark : marks) {
        mark.port->Release();
    }
    fig->Release();
    layer->Release();
}

void XCmdCreate::Redo()
{
    // A layer ignores a figure it holds already.
    layer->AddFig(fig);
    for (const PortMark& mark : marks) {
        mark.port->SetConnected(true);
    }
}

void XCmdCreate::Undo()
{
    layer->RemoveFig(fig);
    for (const PortMark& mark : marks) {
        mark.port->SetConnected(mark.connected);
    }
}
