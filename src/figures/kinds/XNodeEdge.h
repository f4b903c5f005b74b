// A connector attached to a connectable shape, as the shape sees it: told to follow the shape whenever the
// shape's geometry changes, and to let go of the shape when it dies. Connectors implement it; the shape keeps
// them in its edges list without holding them.
#pragma once

class XNodeFig;

class XNodeEdge
{
public:
    // Places the connector's ends on the ports of its shapes again.
    virtual void UpdateEnds() = 0;
    // `node` is being destroyed: the connector forgets it as its start or end shape.
    virtual void DetachNode(XNodeFig* node) = 0;

protected:
    ~XNodeEdge() = default;
};
