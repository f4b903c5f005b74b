/*
 * Gives a directed link its file kind and its connector figure, whose arrow head is placed by the
 * direction of the link's from port.
 */
#include "figures/XDirLink.h"

#include "figures/XDirPortDesc.h"
#include "figures/XFigFactory.h"
#include "figures/kinds/XArrowHead.h"
#include "figures/kinds/XLinkEdgeFig.h"

X_IMPLEMENT_CLASS(XDirLink, XLink)
X_IMPLEMENT_POOLED(XDirLink, 10)

XEdgeFig* XDirLink::CreateFig()
{
    XFig* fig = XFigFactory::Instance().CreateFig(XLinkEdgeFig::linkEdgeType, 0, 0, 0, 0, true);
    if (fig == nullptr) {
        return nullptr;
    }
    auto* edge = static_cast<XEdgeFig*>(fig);
    edge->SetTooltip(XString("src->des"));
    edge->SetShowTooltip(true);
    edge->SetTooltipFixed(true);
    // Stays null for a missing or undirected from port; the head then goes to the start, as for a
    // directed port that is not a source.
    const auto* source = GetFrom() != nullptr && GetFrom()->IsKindOf(XDirPortDesc::ClassInfo())
                             ? static_cast<const XDirPortDesc*>(GetFrom())
                             : nullptr;
    XArrowHead* head = XArrowHead::CreateArrowHead(XArrowHead::filledTriangle);
    // A from port with direction 1 puts the head at the end, one with direction 0 at the start.
    if (source != nullptr && source->GetDirection() == XDirPortDesc::sourceDirection) {
        edge->SetEndArrow(head);
    } else {
        edge->SetStartArrow(head);
    }
    return edge;
}

XDirLink::XDirLink(const XString& name) : XLink(name) {}

int XDirLink::GetKind() const
{
    return DirLinkKind;
}
