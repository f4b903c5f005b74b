// Makes figures from their type ids (drawing tools, the shape library, documents, the clipboard) and layers from
// their layer type ids (documents); holds the localised name of every figure type.
#pragma once

#include "core/XString.h"

class XFig;
class XLayer;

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

private:
    XFigFactory();

    XString typeNames[typeCount];
};
