/*
 * Settles everything in the constructor, while the layer is still whole: which figures go, their
 * positions, and which connectors join something that goes to something that stays. Redo and Undo
 * only replay those two lists, which do not change afterwards, so the pair can be repeated.
 */
#include "editing/XCmdDelete.h"

#include <algorithm>

#include "figures/XFig.h"
#include "figures/XLayer.h"
#include "figures/XGeomState.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XGroupFig.h"
#include "figures/kinds/XNodeFig.h"

X_IMPLEMENT_CLASS(XCmdDelete, XCommand)
X_IMPLEMENT_POOLED(XCmdDelete, 10)

XCmdDelete::XCmdDelete(XLayer* layer, const XList<XFig*>& figs) : XCommand("Delete"), layer(layer)
{
    layer->IncRef();
    for (XFig* fig : figs) {
        const int position = layer->IndexOf(fig);
        if (position >= 0 && !Lists(fig)) {
            Add(fig, position);
        }
    }
    // Attached connectors are added after the scan, so Goes judges by the given figures alone
    // while it runs.
    std::vector<XFig*> attached;
    for (XFig* fig : layer->GetFigs()) {
        if (fig->IsKindOf(XEdgeFig::ClassInfo()) && !Lists(fig)) {
            auto* edge = static_cast<XEdgeFig*>(fig);
            if (Goes(edge->GetStartFig()) || Goes(edge->GetEndFig())) {
                attached.push_back(edge);
            }
        }
    }
    for (XFig* edge : attached) {
        Add(edge, layer->IndexOf(edge));
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.position < b.position; });
    // Needs the complete entries, because Crosses asks Goes about both sides.
    for (XFig* fig : layer->GetFigs()) {
        FindCrossing(fig);
    }
}

bool XCmdDelete::Crosses(const XEdgeFig* edge, const XNodeFig* node) const
{
    // True when exactly one of the two goes; an unattached end never crosses.
    return node != nullptr && Goes(node) != Goes(edge);
}

void XCmdDelete::FindCrossing(XFig* fig)
{
    if (fig->IsKindOf(XEdgeFig::ClassInfo())) {
        auto* edge = static_cast<XEdgeFig*>(fig);
        if (Crosses(edge, edge->GetStartFig()) || Crosses(edge, edge->GetEndFig())) {
            edge->IncRef();
            detached.emplace_back(edge, edge->SaveGeometry());
        }
    }
    if (fig->IsKindOf(XGroupFig::ClassInfo())) {
        for (XFig* child : static_cast<XGroupFig*>(fig)->GetChildren()) {
            FindCrossing(child);
        }
    }
}

bool XCmdDelete::Lists(const XFig* fig) const
{
    return std::any_of(entries.begin(), entries.end(), [fig](const Entry& e) { return e.fig == fig; });
}

bool XCmdDelete::Goes(const XFig* fig) const
{
    // Climbs through the parents, so a member of a listed group counts as going.
    for (; fig != nullptr; fig = fig->GetParent()) {
        if (Lists(fig)) {
            return true;
        }
    }
    return false;
}

void XCmdDelete::Add(XFig* fig, int position)
{
    fig->IncRef();
    entries.push_back(Entry{fig, position, int(entries.size())});
}

XCmdDelete::~XCmdDelete()
{
    for (const auto& [edge, state] : detached) {
        state->Release();
        edge->Release();
    }
    for (const Entry& entry : entries) {
        entry.fig->Release();
    }
    layer->Release();
}

void XCmdDelete::Redo()
{
    for (const auto& [edge, state] : detached) {
        // Both ends are fetched before either is detached. An end on the connector's own side
        // stays attached.
        for (XNodeFig* node : {edge->GetStartFig(), edge->GetEndFig()}) {
            if (Crosses(edge, node)) {
                edge->DetachNode(node);
            }
        }
    }
    for (const Entry& entry : entries) {
        layer->RemoveFig(entry.fig);
    }
}

void XCmdDelete::Undo()
{
    // Lowest first: each figure below a higher one is back before the higher one counts its position.
    for (const Entry& entry : entries) {
        // With 1 and 3 taken from five figures, inserting 3 first would let 1 push it on to 4.
        layer->InsertAt(entry.position, entry.fig);
    }
    // Runs after the figures are back, as it attaches connectors to them again.
    for (const auto& [edge, state] : detached) {
        edge->RestoreGeometry(state);
    }
}

XList<XFig*> XCmdDelete::GetFigs() const
{
    // Sorts a copy, because Undo relies on `entries` staying in position order.
    std::vector<Entry> given(entries);
    std::sort(given.begin(), given.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    XList<XFig*> figs;
    for (const Entry& entry : given) {
        figs.Append(entry.fig);
    }
    return figs;
}
