#include "figures/XFigFactory.h"

#include <new>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XConnObject.h"
#include "figures/XConnectConstrain.h"
#include "figures/XDirLink.h"
#include "figures/XDirPortContainer.h"
#include "figures/XDirPortDesc.h"
#include "figures/XFig.h"
#include "figures/XFigDefaults.h"
#include "figures/XFigLayer.h"
#include "figures/XGridLayer.h"
#include "figures/XLayer.h"
#include "figures/XPageLayer.h"
#include "figures/XReadContext.h"
#include "figures/kinds/XPortFig.h"
#include "render/XColour.h"
#include "text/XTextTable.h"

namespace {

using XFigCreator = XFig* (*)(int type, double x, double y, double w, double h);

XFig* CreatePlainFig(int type, double x, double y, double w, double h)
{
    return new XFig(x, y, w, h, nullptr);
}

XFig* CreatePortFig(int type, double x, double y, double w, double h)
{
    return new XPortFig(x, y);
}

struct XTypeEntry
{
    const char* nameKey;
    XFigCreator create;
};

// Indexed by type id. Each kind puts its own creator in its rows; rows without a kind of their own build the
// plain rectangle figure.
const XTypeEntry typeTable[XFigFactory::typeCount] = {
    {"fig.line.name", CreatePlainFig},               // 0
    {"fig.linkline.name", CreatePlainFig},           // 1
    {"fig.circle.name", CreatePlainFig},             // 2
    {"fig.rect.name", CreatePlainFig},               // 3
    {"fig.text.name", CreatePlainFig},               // 4
    {"fig.element.name", CreatePlainFig},            // 5
    {"fig.group.name", CreatePlainFig},              // 6
    {"fig.node.name", CreatePlainFig},               // 7
    {"fig.port.name", CreatePortFig},                // 8
    {"fig.triangle.name", CreatePlainFig},           // 9
    {"fig.square.name", CreatePlainFig},             // 10
    {"fig.pentagon.name", CreatePlainFig},           // 11
    {"fig.hexagon.name", CreatePlainFig},            // 12
    {"fig.heptagon.name", CreatePlainFig},           // 13
    {"fig.octagon.name", CreatePlainFig},            // 14
    {"fig.star5.name", CreatePlainFig},              // 15
    {"fig.star6.name", CreatePlainFig},              // 16
    {"fig.star7.name", CreatePlainFig},              // 17
    {"fig.rtriangle.name", CreatePlainFig},          // 18
    {"fig.ltriangle.name", CreatePlainFig},          // 19
    {"fig.cross.name", CreatePlainFig},              // 20
    {"fig.3dbox.name", CreatePlainFig},              // 21
    {"fig.rrect.name", CreatePlainFig},              // 22
    {"fig.rsquare.name", CreatePlainFig},            // 23
    {"fig.45SingleArrow.name", CreatePlainFig},      // 24
    {"fig.60SingleArrow.name", CreatePlainFig},      // 25
    {"fig.fancyArrow.name", CreatePlainFig},         // 26
    {"fig.45DoubleArrow.name", CreatePlainFig},      // 27
    {"fig.60DoubleArrow.name", CreatePlainFig},      // 28
    {"fig.parallelogram.name", CreatePlainFig},      // 29
    {"fig.diamond.name", CreatePlainFig},            // 30
    {"fig.edge.name", CreatePlainFig},               // 31
    {"fig.line.edge.name", CreatePlainFig},          // 32
    {"fig.linkline.edge.name", CreatePlainFig},      // 33
    {"fig.link.edge.name", CreatePlainFig},          // 34
    // The arrow connectors are named like the arrows of 24 to 28.
    {"fig.45SingleArrow.name", CreatePlainFig},      // 35
    {"fig.60SingleArrow.name", CreatePlainFig},      // 36
    {"fig.fancyArrow.name", CreatePlainFig},         // 37
    {"fig.45DoubleArrow.name", CreatePlainFig},      // 38
    {"fig.60DoubleArrow.name", CreatePlainFig},      // 39
};

}  // namespace

XFigFactory& XFigFactory::Instance()
{
    static XFigFactory factory;
    return factory;
}

XFigFactory::XFigFactory()
{
    for (int type = 0; type < typeCount; ++type) {
        typeNames[type] = XTextTable::Core(typeTable[type].nameKey);
    }
}

const XString& XFigFactory::GetTypeName(int type) const
{
    static const XString noName;
    return type >= 0 && type < typeCount ? typeNames[type] : noName;
}

XFig* XFigFactory::CreateFig(int type, double x, double y, double w, double h, bool applyDefaults) const
{
    if (type == noType) {
        return nullptr;
    }
    const XFigCreator create = type >= 0 && type < typeCount ? typeTable[type].create
                                                             : typeTable[XFig::rectType].create;
    XFig* fig = nullptr;
    try {
        fig = create(type, x, y, w, h);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (fig != nullptr && applyDefaults) {
        XFigDefaults::Instance().Apply(*fig);
        fig->Initialize(0);
    }
    return fig;
}

XLayer* XFigFactory::CreateLayer(int layerType) const
{
    try {
        switch (layerType) {
        case XLayer::PlainType:
            return new XLayer();
        case XLayer::PageType: {
            auto* layer = new XPageLayer();
            layer->SetGridColour(XPageLayer::defaultGridColour);
            layer->SetDeskColour(XPageLayer::defaultDeskColour);
            layer->SetGridLines(true);
            return layer;
        }
        case XLayer::GridType: {
            auto* layer = new XGridLayer();
            layer->SetGridColour(XGridLayer::defaultGridColour);
            layer->SetBackground(XColour::White());
            layer->SetGridLines(true);
            return layer;
        }
        case XLayer::FigType: {
            XConnectConstrain* constrain = nullptr;
            try {
                constrain = new XConnectConstrain();
            } catch (const std::bad_alloc&) {
                constrain = nullptr;
            }
            try {
                return new XFigLayer(constrain);
            } catch (const std::bad_alloc&) {
                delete constrain;
                return nullptr;
            }
        }
        default:
            return nullptr;
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

XFig* XFigFactory::CreateStoredFig(int type) const
{
    if (type == noType) {
        return nullptr;
    }
    XFig* fig = CreateFig(type, 0, 0, 0, 0, false);
    if (fig == nullptr) {
        return nullptr;
    }
    if (fig->GetType() != type) {
        fig->Release();
        return nullptr;
    }
    fig->Initialize(2);
    return fig;
}

void XFigFactory::WriteFig(XDataOutputStream& out, const XFig* fig) const
{
    if (fig == nullptr) {
        out.WriteInt32(noType);
        return;
    }
    out.WriteInt32(fig->GetType());
    fig->Write(out);
}

bool XFigFactory::ReadFig(XDataInputStream& in, XReadContext& context, XFig*& fig) const
{
    fig = nullptr;
    int32_t type = noType;
    in.ReadInt32(type);
    if (in.HasFailed()) {
        return false;
    }
    if (type == noType) {
        return true;
    }
    XFig* made = CreateStoredFig(type);
    if (made == nullptr) {
        return in.Reject();
    }
    if (!made->Read(in, context)) {
        made->Release();
        return in.Reject();
    }
    fig = made;
    return true;
}

XConnObject* XFigFactory::CreateConnObject(int kind) const
{
    try {
        switch (kind) {
        case XConnObject::PlainKind: return new XConnObject();
        case XConnObject::PortDescKind: return new XPortDesc();
        case XConnObject::PortContainerKind: return new XPortContainer();
        case XConnObject::LinkKind: return new XLink();
        case XConnObject::DirPortDescKind: return new XDirPortDesc();
        case XConnObject::DirPortContainerKind: return new XDirPortContainer();
        case XConnObject::DirLinkKind: return new XDirLink();
        default: return nullptr;
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
