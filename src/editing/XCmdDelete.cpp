#include "editing/XCmdDelete.h"

#include <algorithm>

#include "figures/XFig.h"
#include "figures/XLayer.h"

X_IMPLEMENT_CLASS(XCmdDelete, XCommand)
X_IMPLEMENT_POOLED(XCmdDelete, 10)

XCmdDelete::XCmdDelete(XLayer* layer, const XList<XFig*>& figs) : XCommand("Delete"), layer(layer)
{
    layer->IncRef();
    int order = 0;
    for (XFig* fig : figs) {
        const int position = layer->IndexOf(fig);
        const bool listed = std::any_of(entries.begin(), entries.end(), [fig](const Entry& e) { return e.fig == fig; });
        if (position < 0 || listed) {
            continue;
        }
        fig->IncRef();
        entries.push_back(Entry{fig, position, order++});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.position < b.position; });
}

XCmdDelete::~XCmdDelete()
{
    for (const Entry& entry : entries) {
        entry.fig->Release();
    }
    layer->Release();
}

void XCmdDelete::Redo()
{
    for (const Entry& entry : entries) {
        layer->RemoveFig(entry.fig);
    }
}

void XCmdDelete::Undo()
{
    // Lowest first: each figure below a higher one is back before the higher one counts its position.
    for (const Entry& entry : entries) {
        layer->InsertAt(entry.position, entry.fig);
    }
}

XList<XFig*> XCmdDelete::GetFigs() const
{
    std::vector<Entry> given(entries);
    std::sort(given.begin(), given.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    XList<XFig*> figs;
    for (const Entry& entry : given) {
        figs.Append(entry.fig);
    }
    return figs;
}
