// The group figure that the group command makes from several figures: it draws, moves, scales, writes and reads
// its children together and keeps its own box equal to the union of theirs. Groups nest. Ungrouping puts the
// children back into the layer without destroying the group, so that undo can put it back.
#pragma once

#include "core/XList.h"
#include "figures/XFig.h"

class XGroupFig : public XFig
{
    X_DECLARE_CLASS(XGroupFig)
    X_DECLARE_POOLED(XGroupFig)

public:
    static constexpr int groupType = 6;

    // An empty group at (0, 0) with no size, named with the localised group name.
    XGroupFig();
    // Lets go of every child: a child still pointing at this group gets no parent (a child another group has
    // taken since keeps it), then the group's reference is released.
    ~XGroupFig() override;

    // The grey dash-dot outline on screen (not for print or clipboard pictures), the children, the own text.
    void Draw(XPainter& painter) override;
    // Scales every child from the old box into the new one (a locked child only moves by the change of size),
    // puts the attached ends of member connectors back onto their ports, then refits.
    void SetRect(double nx, double ny, double nw, double nh) override;
    // The group, then every child, then the refit.
    void Move(double dx, double dy) override;
    XPoint GetMinSize() const override;
    // Refit: the box becomes the union of the children's boxes; (0, 0, 0, 0) without children.
    void OnChildChanged() override;
    // The base part, `ungroupable` and a clone of every child.
    XFig* Clone() const override;
    // The base part, the ungroupable flag, the child count and each child as its type id and record.
    void Write(XDataOutputStream& out) const override;
    // Refuses a negative count, one the remaining input cannot hold, nesting deeper than the read context
    // allows, an unknown child type and any damaged child record.
    bool Read(XDataInputStream& in, XReadContext& context) override;
    // The group's geometry with every child's, so that undoing a group resize is exact.
    XGeomState* SaveGeometry() const override;
    // Each child's saved state, then the group's own box, centre and transform.
    void RestoreGeometry(const XGeomState* state) override;

    // Hover passes on to the children so that their ports light up.
    void OnMouseEnter(XMouseEvent& event) override;
    void OnMouseLeave(XMouseEvent& event) override;

    // Nothing for null or a child already held. Otherwise appends, becomes its parent, refits and takes a
    // reference.
    void AddChild(XFig* fig);
    const XList<XFig*>& GetChildren() const { return children; }
    // The innermost figure that is not a group hit at `p`, looking from the last child added; null when no
    // child is hit.
    XFig* ChildAt(const XPoint& p) const;
    // Makes every child point at this group again (a group put back by a command) and fits the box to them:
    // while the group was off the page its members may have changed with another group, or none, told of it.
    void AdoptChildren();

    bool IsUngroupable() const { return ungroupable; }
    void SetUngroupable(bool value) { ungroupable = value; }

private:
    XGroupFig(const XGroupFig& other);

    XList<XFig*> children;  // one reference held on each, in the order they were added
    bool ungroupable;
};
