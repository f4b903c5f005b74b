// Makes figures from their type ids (drawing tools, the shape library, documents, the clipboard) and layers from
// their layer type ids (documents); holds the localised name of every figure type.
#pragma once

#include "core/XString.h"

class XConnObject;
class XDataInputStream;
class XDataOutputStream;
class XFig;
class XLayer;
class XReadContext;

class XFigFactory
{
public:
    // Ids 0 to 39 have a name; any other id except noType builds a rectangle.
    static constexpr int typeCount = 40;
    static constexpr int noType = -1;

    // Created on first use; the type names are looked up then, once.
    static XFigFactory& Instance();

    XFigFactory(const XFigFactory&) = delete;
    XFigFactory& operator=(const XFigFactory&) = delete;

    // The localised name of type id `type`; empty outside 0..39.
    const XString& GetTypeName(int type) const;

    // A new figure of the kind for `type` with the box (x, y, w, h), reference count 0, or null for noType or
    // when storage runs out. With `applyDefaults` it takes the current defaults of XFigDefaults and then runs
    // Initialize(0).
    XFig* CreateFig(int type, double x, double y, double w, double h, bool applyDefaults) const;

    // 0: a plain layer; 1: a page layer; 2: a grid layer; 3: a figure layer with a new connection constraint
    // (without one if it cannot be made); any other id, or no storage: null.
    XLayer* CreateLayer(int layerType) const;

    // An empty figure of `type` about to be read (Initialize(2) has run), or null when `type` has no kind of its
    // own: a stored type is known only when the kind built for it carries that very type id, so an id that the
    // factory would silently build as a rectangle (and whose record would then be misread) is refused.
    XFig* CreateStoredFig(int type) const;
    // A figure entry of a layer or group: int32 type id and the figure's record, or noType alone for none.
    void WriteFig(XDataOutputStream& out, const XFig* fig) const;
    // Reads an entry written by WriteFig. True with `fig` null for a noType entry, true with a new figure
    // (reference count 0, the caller takes it), or false with `fig` null and the stream failed for an unknown
    // type or a damaged record; nothing is kept of a figure that failed.
    bool ReadFig(XDataInputStream& in, XReadContext& context, XFig*& fig) const;

    // A new connection object of kind 0 to 6 (empty, unnamed, to be read), reference count 0; null for any other
    // kind or when storage runs out.
    XConnObject* CreateConnObject(int kind) const;

private:
    XFigFactory();

    XString typeNames[typeCount];
};
