// Holds one reference on a figure for a test and drops it at the end.
#pragma once

#include <memory>

#include "figures/XFig.h"
#include "figures/XFigFactory.h"

struct XFigReleaser
{
    void operator()(XFig* fig) const
    {
        if (fig != nullptr) {
            fig->Release();
        }
    }
};

template <class T>
using XHeldFig = std::unique_ptr<T, XFigReleaser>;

// Takes a reference on `fig` (which may be a new figure with none).
template <class T>
XHeldFig<T> HoldFig(T* fig)
{
    if (fig != nullptr) {
        fig->IncRef();
    }
    return XHeldFig<T>(fig);
}

// A figure made by the factory as a tool makes it (defaults applied, Initialize(0)), held and cast to `T`; null
// when the factory made another kind.
template <class T>
XHeldFig<T> MakeFig(int type, double x, double y, double w, double h)
{
    XFig* fig = XFigFactory::Instance().CreateFig(type, x, y, w, h, true);
    XHeldFig<XFig> held = HoldFig(fig);
    if (fig == nullptr || !fig->IsKindOf(T::ClassInfo())) {
        return XHeldFig<T>();
    }
    return XHeldFig<T>(static_cast<T*>(held.release()));
}
