/*
 * Computes a new stacking order for a layer and stores it as the list of figures whose index
 * changes. Reordered works on a copy and leaves the layer alone; the constructor compares its
 * result with the present order, and Place later rebuilds the full order from the stored indexes
 * and hands it to the layer in one call.
 */
#include "editing/XCmdOrder.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "figures/XFig.h"
#include "figures/XLayer.h"

X_IMPLEMENT_CLASS(XCmdOrder, XCommand)
X_IMPLEMENT_POOLED(XCmdOrder, 10)

std::vector<XFig*> XCmdOrder::Reordered(const XList<XFig*>& figs, const XList<XFig*>& chosen, Kind kind)
{
    std::unordered_set<const XFig*> isChosen;
    for (const XFig* fig : chosen) {
        isChosen.insert(fig);
    }
    std::vector<XFig*> order;
    for (XFig* fig : figs) {
        order.push_back(fig);
    }
    auto picked = [&](const XFig* fig) { return isChosen.count(fig) != 0; };
    switch (kind) {
    case toFront:
        // The order runs bottom to top, so the figures not chosen go first and the chosen ones end
        // on top.
        std::stable_partition(order.begin(), order.end(), [&](const XFig* fig) { return !picked(fig); });
        break;
    case toBack:
        std::stable_partition(order.begin(), order.end(), picked);
        break;
    case forward:
        // From the top down, so that a run of chosen figures moves up together.
        for (size_t i = order.size(); i-- > 1;) {
            // With B and C chosen in A B C D, C passes D first, giving A B D C, then B passes D,
            // giving A D B C. A chosen figure already on top stays.
            if (picked(order[i - 1]) && !picked(order[i])) {
                std::swap(order[i - 1], order[i]);
            }
        }
        break;
    case backward:
        for (size_t i = 1; i < order.size(); ++i) {
            // The mirror case runs from the bottom up: with B and C chosen in A B C D, the steps
            // give B A C D, then B C A D.
            if (picked(order[i]) && !picked(order[i - 1])) {
                std::swap(order[i - 1], order[i]);
            }
        }
        break;
    }
    return order;
}

XCmdOrder::XCmdOrder(XLayer* layer, const XList<XFig*>& chosen, Kind kind) : XCommand("Order"), layer(layer)
{
    layer->IncRef();
    const std::vector<XFig*> order = Reordered(layer->GetFigs(), chosen, kind);
    for (size_t i = 0; i < order.size(); ++i) {
        const int before = layer->IndexOf(order[i]);
        // Figures that were not chosen count too when they are pushed aside: moving B forward in A
        // B C records B from 1 to 2 and C from 2 to 1.
        if (before != int(i)) {
            order[i]->IncRef();
            moves.push_back(Move{order[i], before, int(i)});
        }
    }
}

XCmdOrder::~XCmdOrder()
{
    for (const Move& move : moves) {
        move.fig->Release();
    }
    layer->Release();
}

void XCmdOrder::Redo()
{
    Place(true);
}

void XCmdOrder::Undo()
{
    Place(false);
}

void XCmdOrder::Place(bool after) const
{
    std::unordered_set<const XFig*> moved;
    std::vector<std::pair<int, XFig*>> targets;
    for (const Move& move : moves) {
        moved.insert(move.fig);
        targets.emplace_back(after ? move.after : move.before, move.fig);
    }
    std::vector<XFig*> order;
    for (XFig* fig : layer->GetFigs()) {
        if (moved.count(fig) == 0) {
            order.push_back(fig);
        }
    }
    // Lowest first: every place below a target is filled by then.
    std::sort(targets.begin(), targets.end(),
              [](const std::pair<int, XFig*>& a, const std::pair<int, XFig*>& b) { return a.first < b.first; });
    for (const auto& [position, fig] : targets) {
        // Sending C of A B C D to the back leaves only D unmoved; C at 0, A at 1 and B at 2 then
        // give C A B D. The limit keeps the index inside a layer that now holds fewer figures.
        order.insert(order.begin() + std::min(position, int(order.size())), fig);
    }
    layer->SetFigOrder(order);
}
