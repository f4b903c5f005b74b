/*
 * Turns numeric ids into objects: figures through a table of creator functions indexed by type id,
 * layers and connection objects through switches. The same table gives the keys from which the
 * constructor fills the localised names. For stored figures, WriteFig puts the type id ahead of
 * the record; ReadFig reads that id, has CreateStoredFig build a matching figure without defaults,
 * and then lets the figure read its own record. Running out of storage is reported as null rather
 * than as an exception.
 */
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
#include "figures/kinds/XArrowEdgeFig.h"
#include "figures/kinds/XArrowFig.h"
#include "figures/kinds/XCrossFig.h"
#include "figures/kinds/XElementFig.h"
#include "figures/kinds/XEllipseFig.h"
#include "figures/kinds/XGroupFig.h"
#include "figures/kinds/XLineEdgeFig.h"
#include "figures/kinds/XLineFig.h"
#include "figures/kinds/XLinkEdgeFig.h"
#include "figures/kinds/XParallelogramFig.h"
#include "figures/kinds/XPolygonFig.h"
#include "figures/kinds/XPolylineEdgeFig.h"
#include "figures/kinds/XPolylineFig.h"
#include "figures/kinds/XPortFig.h"
#include "figures/kinds/XRectFig.h"
#include "figures/kinds/XRoundRectFig.h"
#include "figures/kinds/XTextFig.h"
#include "render/XColour.h"
#include "text/XTextTable.h"

namespace {

using XFigCreator = XFig* (*)(int type, double x, double y, double w, double h);

// The size is dropped: a port is made from its position alone.
XFig* CreatePortFig(int type, double x, double y, double w, double h)
{
    return new XPortFig(x, y);
}

XFig* CreateRectFig(int type, double x, double y, double w, double h)
{
    return new XRectFig(x, y, w, h);
}

XFig* CreateRoundRectFig(int type, double x, double y, double w, double h)
{
    // The type is passed on because ids 22 and 23 share this class.
    return new XRoundRectFig(type, x, y, w, h);
}

XFig* CreateEllipseFig(int type, double x, double y, double w, double h)
{
    return new XEllipseFig(x, y, w, h);
}

XFig* CreateElementFig(int type, double x, double y, double w, double h)
{
    return new XElementFig(x, y, w, h);
}

XFig* CreatePolygonFig(int type, double x, double y, double w, double h)
{
    // One class serves ids 9 to 19 and 30, so the type has to go with the box for the figure to
    // know which shape it is.
    return new XPolygonFig(type, x, y, w, h);
}

XFig* CreateParallelogramFig(int type, double x, double y, double w, double h)
{
    return new XParallelogramFig(x, y, w, h);
}

XFig* CreateCrossFig(int type, double x, double y, double w, double h)
{
    return new XCrossFig(x, y, w, h);
}

XFig* CreateTextFig(int type, double x, double y, double w, double h)
{
    return new XTextFig(XString(), x, y, w, h, XColour::Black());
}

// A group takes its box from the children it is given.
XFig* CreateGroupFig(int type, double x, double y, double w, double h)
{
    return new XGroupFig();
}

XFig* CreateLine(int type, double x, double y, double w, double h)
{
    // A line takes two end points, not a box: (10, 20, 30, 40) runs from (10, 20) to (40, 60). A
    // negative w or h is kept and reverses the direction.
    return new XLineFig(x, y, x + w, y + h);
}

XFig* CreatePolyline(int type, double x, double y, double w, double h)
{
    // The box is ignored; no points are passed to the new polyline.
    return new XPolylineFig();
}

// The axis runs through the middle of the box from its left edge, where the head points, to its right edge.
XFig* CreateArrow(int type, double x, double y, double w, double h)
{
    // The box (0, 0, 100, 40) gives an axis from (0, 20) to (100, 20). The height serves only to
    // find the middle and is not passed on.
    return new XArrowFig(type, x, y + h / 2, x + w, y + h / 2);
}

XFig* CreateLineEdge(int type, double x, double y, double w, double h)
{
    return new XLineEdgeFig(x, y, w, h);
}

XFig* CreatePolylineEdge(int type, double x, double y, double w, double h)
{
    return new XPolylineEdgeFig(x, y, w, h);
}

// A link connector starts at the box's corner with no size; its link places it.
XFig* CreateLinkEdge(int type, double x, double y, double w, double h)
{
    return new XLinkEdgeFig(x, y);
}

XFig* CreateArrowEdge(int type, double x, double y, double w, double h)
{
    return new XArrowEdgeFig(type, x, y, w, h);
}

// One row of the type table: the text key of the type's name and the function that builds it. The
// creators share one signature so that they fit the table, which is why several of them ignore
// some of their arguments.
struct XTypeEntry
{
    const char* nameKey;
    XFigCreator create;
};

// Indexed by type id. Each kind puts its own creator in its rows; rows without a kind of their own build the
// rectangle.
const XTypeEntry typeTable[XFigFactory::typeCount] = {
    {"fig.line.name", CreateLine},             // 0
    {"fig.linkline.name", CreatePolyline},         // 1
    {"fig.circle.name", CreateEllipseFig},        // 2
    {"fig.rect.name", CreateRectFig},             // 3
    {"fig.text.name", CreateTextFig},             // 4
    {"fig.element.name", CreateElementFig},       // 5
    {"fig.group.name", CreateGroupFig},           // 6
    {"fig.node.name", CreateRectFig},             // 7
    {"fig.port.name", CreatePortFig},             // 8
    {"fig.triangle.name", CreatePolygonFig},      // 9
    {"fig.square.name", CreatePolygonFig},        // 10
    {"fig.pentagon.name", CreatePolygonFig},      // 11
    {"fig.hexagon.name", CreatePolygonFig},       // 12
    {"fig.heptagon.name", CreatePolygonFig},      // 13
    {"fig.octagon.name", CreatePolygonFig},       // 14
    {"fig.star5.name", CreatePolygonFig},         // 15
    {"fig.star6.name", CreatePolygonFig},         // 16
    {"fig.star7.name", CreatePolygonFig},         // 17
    {"fig.rtriangle.name", CreatePolygonFig},     // 18
    {"fig.ltriangle.name", CreatePolygonFig},     // 19
    {"fig.cross.name", CreateCrossFig},           // 20
    {"fig.3dbox.name", CreateRectFig},            // 21
    {"fig.rrect.name", CreateRoundRectFig},       // 22
    {"fig.rsquare.name", CreateRoundRectFig},     // 23
    {"fig.45SingleArrow.name", CreateArrow},    // 24
    {"fig.60SingleArrow.name", CreateArrow},    // 25
    {"fig.fancyArrow.name", CreateArrow},       // 26
    {"fig.45DoubleArrow.name", CreateArrow},    // 27
    {"fig.60DoubleArrow.name", CreateArrow},    // 28
    {"fig.parallelogram.name", CreateParallelogramFig}, // 29
    {"fig.diamond.name", CreatePolygonFig},       // 30
    {"fig.edge.name", CreateRectFig},             // 31
    {"fig.line.edge.name", CreateLineEdge},       // 32
    {"fig.linkline.edge.name", CreatePolylineEdge}, // 33
    {"fig.link.edge.name", CreateLinkEdge},       // 34
    // The arrow connectors are named like the arrows of 24 to 28.
    {"fig.45SingleArrow.name", CreateArrowEdge},  // 35
    {"fig.60SingleArrow.name", CreateArrowEdge},  // 36
    {"fig.fancyArrow.name", CreateArrowEdge},     // 37
    {"fig.45DoubleArrow.name", CreateArrowEdge},  // 38
    {"fig.60DoubleArrow.name", CreateArrowEdge},  // 39
};

}  // namespace

XFigFactory& XFigFactory::Instance()
{
    static XFigFactory factory;
    return factory;
}

XFigFactory::XFigFactory()
{
    // Names are stored under the same index as their table rows, so the order of the rows fixes
    // both the name and the kind of an id.
    for (int type = 0; type < typeCount; ++type) {
        typeNames[type] = XTextTable::Core(typeTable[type].nameKey);
    }
}

const XString& XFigFactory::GetTypeName(int type) const
{
    // The result is a reference, so an id out of range needs an empty string that outlives the
    // call.
    static const XString noName;
    return type >= 0 && type < typeCount ? typeNames[type] : noName;
}

// Looks up the creator by id, runs it, and prepares the figure further only when defaults are
// wanted. A caller that passes false for applyDefaults gets a figure on which Initialize has not
// been called from here, and must do that itself, as CreateStoredFig does.
XFig* XFigFactory::CreateFig(int type, double x, double y, double w, double h, bool applyDefaults) const
{
    // This test has to precede the table lookup, where -1 counts as out of range and would yield a
    // rectangle.
    if (type == noType) {
        return nullptr;
    }
    // Id 24 takes its own row, while 40 or -2 falls back to the rectangle's row instead of
    // indexing past the table.
    const XFigCreator create = type >= 0 && type < typeCount ? typeTable[type].create
                                                             : typeTable[XFig::rectType].create;
    XFig* fig = nullptr;
    try {
        fig = create(type, x, y, w, h);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (fig != nullptr && applyDefaults) {
        // The defaults are in place before Initialize runs, so it can already work with the final
        // pen, font and alignment.
        XFigDefaults::Instance().Apply(*fig);
        fig->Initialize(0);
    }
    return fig;
}

// Builds the layer for the id and sets the starting colours and grid lines of page and grid
// layers. The outer handler turns a failed allocation in the simple cases into null; the figure
// layer handles its own because it needs two objects.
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
            // The constraint is optional: if it cannot be made, the layer is still built, with
            // null in its place.
            try {
                constrain = new XConnectConstrain();
            } catch (const std::bad_alloc&) {
                constrain = nullptr;
            }
            try {
                return new XFigLayer(constrain);
            } catch (const std::bad_alloc&) {
                // The layer owns the constraint only once its constructor has finished. When that
                // fails, its destructor does not run, so the constraint must be deleted here.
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
    // The zero box is a placeholder, and the defaults are left out because the figure is about to
    // be read from its record.
    XFig* fig = CreateFig(type, 0, 0, 0, 0, false);
    if (fig == nullptr) {
        return nullptr;
    }
    // CreateRectFig drops the type it is given, so ids 3, 7, 21 and 31 build identical figures
    // that report one type between them. At most one of those ids can pass this test.
    if (fig->GetType() != type) {
        // No one has taken a reference yet, so the figure is given up here.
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
    // The id goes first because ReadFig must know the kind before it can read the record.
    out.WriteInt32(fig->GetType());
    fig->Write(out);
}

bool XFigFactory::ReadFig(XDataInputStream& in, XReadContext& context, XFig*& fig) const
{
    // Cleared at once so that each failing path below leaves the caller with null.
    fig = nullptr;
    int32_t type = noType;
    in.ReadInt32(type);
    // The failure test must come before the type is looked at: type starts as noType, so a stream
    // that ended early could otherwise pass for an empty entry.
    if (in.HasFailed()) {
        return false;
    }
    if (type == noType) {
        return true;
    }
    XFig* made = CreateStoredFig(type);
    if (made == nullptr) {
        // Reject marks the stream as failed and supplies the false result, so callers further up
        // stop too.
        return in.Reject();
    }
    if (!made->Read(in, context)) {
        made->Release();
        return in.Reject();
    }
    // Handed over only after the whole record was read, so the caller does not see a half-read
    // figure.
    fig = made;
    return true;
}

// Maps a stored kind to an empty object of the matching class. A kind without a case gives null,
// so callers must check the result before reading into it.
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
