// Connectors attached to shapes: the ends follow every geometry change of a shape, let go of a shape that dies
// (and a dying connector leaves its shapes), dragging reshapes them by kind, the orthogonal connector puts in a
// stub next to an attached end and keeps the dragged vertex, and undo puts ends and heads back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "figures/XFigDefaults.h"
#include "figures/XFigHolder.h"
#include "figures/XGeomState.h"
#include "figures/XTestNode.h"
#include "figures/kinds/XArrowEdgeFig.h"
#include "figures/kinds/XArrowHead.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XLineEdgeFig.h"
#include "figures/kinds/XLinkEdgeFig.h"
#include "figures/kinds/XPolylineEdgeFig.h"
#include "figures/kinds/XPortFig.h"

namespace {

// The shapes' ports in the order CreatePorts makes them.
enum PortIndex
{
    // The order matters: the tests use these values as positions in the shape's port list through
    // PortOf.
    topCentre,
    leftCentre,
    centre,
    rightCentre,
    bottomCentre
};

// Walks the list because ports are reached by position only through iteration; an index past the
// last port gives null.
XPortFig* PortOf(const XNodeFig& node, int index)
{
    int i = 0;
    for (XPortFig* port : node.GetPorts()) {
        if (i++ == index) {
            return port;
        }
    }
    return nullptr;
}

// Initialize comes before any lookup of ports, so a shape from here is ready for PortOf and
// Connect.
XHeldFig<XTestNode> MakeNode(double x, double y, double w, double h)
{
    XHeldFig<XTestNode> node = HoldFig(new XTestNode(x, y, w, h));
    node->Initialize(0);
    return node;
}

// A connector of `type` from the right middle of `a` to the left middle of `b`, placed on its ports.
XHeldFig<XEdgeFig> Connect(int type, XNodeFig& a, XNodeFig& b)
{
    XHeldFig<XEdgeFig> edge(static_cast<XEdgeFig*>(XFigFactory::Instance().CreateFig(type, 0, 0, 10, 10, true)));
    edge->IncRef();
    const XPoint from = PortOf(a, rightCentre)->GetCenterPoint();
    const XPoint to = PortOf(b, leftCentre)->GetCenterPoint();
    // The box is laid from port to port first, so the path already has its direction. For a at (0,
    // 0, 100, 50) and b at (300, 200, 100, 50) it goes from (100, 25) to (300, 225).
    edge->SetRectFromCorners(from.x, from.y, to.x, to.y);
    edge->SetStartPort(PortOf(a, rightCentre));
    edge->SetStartFig(&a);
    edge->SetEndPort(PortOf(b, leftCentre));
    edge->SetEndFig(&b);
    // Called after both shapes and both ports are set, so the returned connector lies on its ports
    // before a test changes anything.
    edge->UpdateEnds();
    return edge;
}

// The tolerance absorbs rounding from rotations and divisions; the label tells which table row or
// vertex failed, since many checks share one loop.
void ExpectNear(const XPoint& actual, const XPoint& expected, const std::string& label)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << label;
}

// One row of the table below: a change applied to freshly connected shapes, and the two end points
// worked out by hand.
struct ShapeChange
{
    const char* name;
    std::function<void(XNodeFig& a, XNodeFig& b)> change;
    XPoint start;  // where the connector starts afterwards
    XPoint end;
};

// a = (0, 0, 100, 50), b = (300, 200, 100, 50): the connector runs from (100, 25) to (300, 225).
const ShapeChange shapeChanges[] = {
    {"nothing", [](XNodeFig&, XNodeFig&) {}, {100, 25}, {300, 225}},
    {"move start shape", [](XNodeFig& a, XNodeFig&) { a.Move(10, 20); }, {110, 45}, {300, 225}},
    {"move end shape", [](XNodeFig&, XNodeFig& b) { b.Move(-40, 5); }, {100, 25}, {260, 230}},
    {"resize start shape", [](XNodeFig& a, XNodeFig&) { a.SetRect(0, 0, 200, 100); }, {200, 50}, {300, 225}},
    {"resize end shape", [](XNodeFig&, XNodeFig& b) { b.SetRect(320, 180, 60, 20); }, {100, 25}, {320, 190}},
    // A quarter turn clockwise about the centre (50, 25) takes the right middle below the centre.
    {"rotate start shape", [](XNodeFig& a, XNodeFig&) { a.Rotate(90); }, {50, 75}, {300, 225}},
    {"rotate end shape", [](XNodeFig&, XNodeFig& b) { b.Rotate(180); }, {100, 25}, {400, 225}},
};

// The parameter is the connector's type id as the factory takes it, so each test below runs once
// for every type listed at the instantiation.
class AttachedConnector : public ::testing::TestWithParam<int>
{
};

}  // namespace

TEST_P(AttachedConnector, EndsFollowTheirShapes)
{
    for (const ShapeChange& c : shapeChanges) {
        // Shapes and connector are made anew for each row, so changes do not add up and every row
        // starts from the same geometry. In the last row, b turns by 180 about its centre (350,
        // 225), which takes its left middle from (300, 225) to (400, 225).
        XHeldFig<XTestNode> a = MakeNode(0, 0, 100, 50);
        XHeldFig<XTestNode> b = MakeNode(300, 200, 100, 50);
        XHeldFig<XEdgeFig> edge = Connect(GetParam(), *a, *b);
        c.change(*a, *b);
        const std::string label = std::string(c.name) + ", type " + std::to_string(GetParam());
        ExpectNear(edge->GetStartPoint(), c.start, label + " start");
        ExpectNear(edge->GetEndPoint(), c.end, label + " end");
        ExpectNear(edge->GetStartPoint(), PortOf(*a, rightCentre)->GetCenterPoint(), label + " start port");
        // The box the connector stores is its path's.
        EXPECT_EQ(edge->XFig::GetRect(), edge->GetPath()->GetRect()) << label;
    }
}

TEST_P(AttachedConnector, MovingTheConnectorLeavesItsEndsOnTheirPorts)
{
    XHeldFig<XTestNode> a = MakeNode(0, 0, 100, 50);
    XHeldFig<XTestNode> b = MakeNode(300, 200, 100, 50);
    XHeldFig<XEdgeFig> edge = Connect(GetParam(), *a, *b);
    // Unattached, the start would land on (130, 65). The ports have not moved, so the ends must be
    // back on them without a further UpdateEnds.
    edge->Move(30, 40);
    ExpectNear(edge->GetStartPoint(), XPoint(100, 25), "start");
    ExpectNear(edge->GetEndPoint(), XPoint(300, 225), "end");
}

TEST_P(AttachedConnector, ADestroyedShapeLetsGoOfTheConnector)
{
    XHeldFig<XTestNode> b = MakeNode(300, 200, 100, 50);
    // Declared outside the block so that the connector outlives the shape a. The end of the block
    // must really destroy a, which requires that an attached connector does not keep its shapes
    // alive.
    XHeldFig<XEdgeFig> edge;
    {
        XHeldFig<XTestNode> a = MakeNode(0, 0, 100, 50);
        edge = Connect(GetParam(), *a, *b);
        ASSERT_EQ(a->GetEdges().Count(), 1);
    }
    EXPECT_EQ(edge->GetStartFig(), nullptr);
    EXPECT_EQ(edge->GetStartPort(), nullptr);
    EXPECT_EQ(edge->GetEndFig(), b.get());
    // The detached end stays where it was; the other still follows.
    b->Move(0, 10);
    ExpectNear(edge->GetStartPoint(), XPoint(100, 25), "start");
    ExpectNear(edge->GetEndPoint(), XPoint(300, 235), "end");
    // Moves the connector with one end free and one attached; the call must not reach for the
    // destroyed shape.
    edge->Move(1, 1);
}

TEST_P(AttachedConnector, ADestroyedConnectorLeavesBothShapes)
{
    XHeldFig<XTestNode> a = MakeNode(0, 0, 100, 50);
    XHeldFig<XTestNode> b = MakeNode(300, 200, 100, 50);
    {
        XHeldFig<XEdgeFig> edge = Connect(GetParam(), *a, *b);
        EXPECT_EQ(b->GetEdges().Count(), 1);
    }
    EXPECT_TRUE(a->GetEdges().IsEmpty());
    EXPECT_TRUE(b->GetEdges().IsEmpty());
    // A geometry change makes a shape update its connectors, so these calls would touch the dead
    // connector if it were still listed.
    a->Move(5, 5);
    b->SetRect(0, 0, 10, 10);
}

TEST_P(AttachedConnector, BothEndsOnOneShapeLetGoTogether)
{
    XHeldFig<XEdgeFig> edge;
    {
        XHeldFig<XTestNode> a = MakeNode(0, 0, 100, 50);
        edge = Connect(GetParam(), *a, *a);
        // Two ends on the same shape make one entry, not two. Letting go of one end must therefore
        // look at the other before the entry is removed.
        EXPECT_EQ(a->GetEdges().Count(), 1);
        edge->SetEndFig(nullptr);
        // Still the start's shape: the shape keeps the connector in its list.
        EXPECT_EQ(a->GetEdges().Count(), 1);
        // Attached again so that the shape dies while it serves both ends, and both must be
        // cleared in one go.
        edge->SetEndFig(a.get());
    }
    EXPECT_EQ(edge->GetStartFig(), nullptr);
    EXPECT_EQ(edge->GetEndFig(), nullptr);
}

TEST_P(AttachedConnector, ThePathNeverHasTheConnectorAsParent)
{
    XHeldFig<XTestNode> a = MakeNode(0, 0, 100, 50);
    XHeldFig<XTestNode> b = MakeNode(300, 200, 100, 50);
    XHeldFig<XEdgeFig> edge = Connect(GetParam(), *a, *b);
    EXPECT_EQ(edge->GetPath()->GetParent(), nullptr);
    // Runs the notification by hand, because handling a changed child must not make the path a
    // child either.
    edge->OnChildChanged();
    EXPECT_EQ(edge->GetPath()->GetParent(), nullptr);
}

TEST_P(AttachedConnector, UndoPutsEndsHeadsAndPathBack)
{
    XHeldFig<XTestNode> a = MakeNode(0, 0, 100, 50);
    XHeldFig<XTestNode> b = MakeNode(300, 200, 100, 50);
    XHeldFig<XEdgeFig> edge = Connect(GetParam(), *a, *b);
    edge->SetEndArrow(XArrowHead::CreateArrowHead(XArrowHead::openV));
    std::unique_ptr<XGeomState> saved(edge->SaveGeometry());
    // Everything the snapshot should cover is now disturbed: the start shape and port, the end
    // head and the path. The end shape stays attached, so the restore must cope with a mix of
    // changed and unchanged ends.
    edge->SetStartFig(nullptr);
    edge->SetStartPort(nullptr);
    edge->SetEndArrow(nullptr);
    edge->GetPath()->Move(7, 9);
    EXPECT_TRUE(a->GetEdges().IsEmpty());
    edge->RestoreGeometry(saved.get());
    EXPECT_EQ(edge->GetStartFig(), a.get());
    EXPECT_EQ(edge->GetStartPort(), PortOf(*a, rightCentre));
    EXPECT_EQ(a->GetEdges().Count(), 1);
    ASSERT_NE(edge->GetEndArrow(), nullptr);
    EXPECT_EQ(edge->GetEndArrow()->GetKind(), XArrowHead::openV);
    ExpectNear(edge->GetStartPoint(), XPoint(100, 25), "start");
    std::unique_ptr<XGeomState> again(edge->SaveGeometry());
    // Comparing a second snapshot with the first also covers state that the checks above do not
    // name.
    EXPECT_TRUE(again->IsEqual(saved.get()));
    // The state holds the shapes: it outlives them safely.
    a->Move(1, 0);
    // Shows that the restored attachment is live: moving a by 1 takes the start from 100 to 101.
    ExpectNear(edge->GetStartPoint(), XPoint(101, 25), "start after the move");
}

TEST_P(AttachedConnector, ACopyHasItsOwnPathAndHeadsAndNoEnds)
{
    XHeldFig<XTestNode> a = MakeNode(0, 0, 100, 50);
    XHeldFig<XTestNode> b = MakeNode(300, 200, 100, 50);
    XHeldFig<XEdgeFig> edge = Connect(GetParam(), *a, *b);
    edge->SetStartArrow(XArrowHead::CreateArrowHead(XArrowHead::notched));
    XHeldFig<XEdgeFig> copy = HoldFig(static_cast<XEdgeFig*>(edge->Clone()));
    EXPECT_EQ(copy->GetType(), GetParam());
    EXPECT_NE(copy->GetPath(), edge->GetPath());
    EXPECT_EQ(copy->GetPath()->GetParent(), nullptr);
    ASSERT_NE(copy->GetStartArrow(), nullptr);
    EXPECT_NE(copy->GetStartArrow(), edge->GetStartArrow());
    EXPECT_EQ(copy->GetStartArrow()->GetOwner(), copy.get());
    EXPECT_EQ(copy->GetStartFig(), nullptr);
    EXPECT_EQ(copy->GetEndFig(), nullptr);
    // The shape still lists one connector, the original; the copy keeps its position but does not
    // enter itself in the list.
    EXPECT_EQ(a->GetEdges().Count(), 1);
    ExpectNear(copy->GetStartPoint(), edge->GetStartPoint(), "start");
    ExpectNear(copy->GetEndPoint(), edge->GetEndPoint(), "end");
}

// Type 34 is not in the list: a link connector ends on the shapes' boxes, while these tests expect
// the ends on the ports.
INSTANTIATE_TEST_SUITE_P(XEdgeFig, AttachedConnector, ::testing::Values(32, 33, 35, 36, 38, 39),
                         [](const ::testing::TestParamInfo<int>& info) { return "Type" + std::to_string(info.param); });

TEST(XEdgeFig, FactoryMakesEveryConnectorKind)
{
    // Types 35 to 39 share one class and differ only in the path they carry, 24 to 28, so the
    // class alone does not identify a connector. Types 32 and 34 are the reverse case: different
    // classes over the same path type 0.
    const struct
    {
        int type;
        const XClassInfo* kind;
        int pathType;
    } kinds[] = {
        {32, XLineEdgeFig::ClassInfo(), 0},  {33, XPolylineEdgeFig::ClassInfo(), 1},
        {34, XLinkEdgeFig::ClassInfo(), 0},  {35, XArrowEdgeFig::ClassInfo(), 24},
        {36, XArrowEdgeFig::ClassInfo(), 25}, {37, XArrowEdgeFig::ClassInfo(), 26},
        {38, XArrowEdgeFig::ClassInfo(), 27}, {39, XArrowEdgeFig::ClassInfo(), 28},
    };
    for (const auto& k : kinds) {
        XHeldFig<XFig> fig = HoldFig(XFigFactory::Instance().CreateFig(k.type, 10, 20, 100, 40, true));
        ASSERT_NE(fig, nullptr) << k.type;
        EXPECT_EQ(fig->GetClassInfo(), k.kind) << k.type;
        EXPECT_EQ(fig->GetType(), k.type);
        EXPECT_EQ(static_cast<XEdgeFig*>(fig.get())->GetPath()->GetType(), k.pathType) << k.type;
        EXPECT_TRUE(fig->GetName().IsEqual(XFigFactory::Instance().GetTypeName(k.type))) << k.type;
    }
}

TEST(XEdgeFig, NewStraightAndOrthogonalConnectorsTakeTheDefaultHeads)
{
    XFigDefaults& defaults = XFigDefaults::Instance();
    // The defaults are one shared instance, so they are set back to 0, 0 further down; otherwise
    // connectors made by later tests would start with heads.
    defaults.SetArrows(XArrowHead::filledCircle, XArrowHead::filledTriangle);
    for (int type : {32, 33, 35}) {
        XHeldFig<XEdgeFig> edge = HoldFig(static_cast<XEdgeFig*>(XFigFactory::Instance().CreateFig(type, 0, 0, 50, 0, true)));
        // The arrow connector 35 stands for the kinds that ignore the defaults and start without
        // heads.
        const bool takesDefaults = type != 35;
        ASSERT_EQ(edge->GetStartArrow() != nullptr, takesDefaults) << type;
        ASSERT_EQ(edge->GetEndArrow() != nullptr, takesDefaults) << type;
        if (takesDefaults) {
            EXPECT_EQ(edge->GetStartArrow()->GetKind(), XArrowHead::filledCircle);
            EXPECT_EQ(edge->GetEndArrow()->GetKind(), XArrowHead::filledTriangle);
        }
    }
    defaults.SetArrows(0, 0);
    XHeldFig<XEdgeFig> plain = HoldFig(static_cast<XEdgeFig*>(XFigFactory::Instance().CreateFig(32, 0, 0, 50, 0, true)));
    EXPECT_EQ(plain->GetStartArrow(), nullptr);
    EXPECT_EQ(plain->GetEndArrow(), nullptr);
}

TEST(XEdgeFig, DraggingAnEndOfAStraightConnectorLetsGoOfThatEnd)
{
    XHeldFig<XTestNode> a = MakeNode(0, 0, 100, 50);
    XHeldFig<XTestNode> b = MakeNode(300, 200, 100, 50);
    XHeldFig<XEdgeFig> edge = Connect(32, *a, *b);
    edge->MovePoint(0, 150, 100);
    EXPECT_EQ(edge->GetStartFig(), nullptr);
    EXPECT_TRUE(a->GetEdges().IsEmpty());
    EXPECT_EQ(edge->GetEndFig(), b.get());
    a->Move(10, 10);
    // The start stays where it was dropped although a has moved, so the connector is gone from a's
    // updates and not merely displaced.
    ExpectNear(edge->GetStartPoint(), XPoint(150, 100), "dropped start");
    int held = 1;
    // Vertex 1 is the last one of a straight connector, so this drag frees the end. SetPoint must
    // do this just as MovePoint does.
    edge->SetPoint(1, 250, 150, &held);
    EXPECT_EQ(edge->GetEndFig(), nullptr);
    EXPECT_TRUE(b->GetEdges().IsEmpty());
}

TEST(XEdgeFig, DraggingTheFirstVertexOfAnOrthogonalConnectorLetsGoOfItsStart)
{
    XHeldFig<XTestNode> a = MakeNode(0, 0, 100, 50);
    XHeldFig<XTestNode> b = MakeNode(300, 200, 100, 50);
    XHeldFig<XEdgeFig> edge = Connect(33, *a, *b);
    // A null pointer for the held index is allowed when the caller does not need to follow the
    // vertex.
    edge->SetPoint(0, 120, 60, nullptr);
    EXPECT_EQ(edge->GetStartFig(), nullptr);
    a->Move(0, 30);
    ExpectNear(edge->GetStartPoint(), XPoint(120, 60), "dropped start");
}

TEST(XEdgeFig, StubsNextToAttachedEndsKeepTheDraggedVertex)
{
    // The stub length expected below, 32, is two grid steps. The step is shared state, so the test
    // sets it itself.
    XFigDefaults::Instance().SetGridStep(16);
    XHeldFig<XTestNode> a = MakeNode(0, 0, 100, 50);
    XHeldFig<XTestNode> b = MakeNode(300, 200, 100, 50);
    XHeldFig<XEdgeFig> edge = Connect(33, *a, *b);
    // Drawn as an L that goes down first: (100, 25), (100, 225), (300, 225).
    ASSERT_EQ(edge->GetPointCount(), 3);
    int held = 1;
    // held goes in as the index of the dragged vertex and comes back as its new index. Vertex 1
    // moves to (150, 120), and with two points put in on each side the count goes from 3 to 7 and
    // held from 1 to 3. The bend (150, 25) takes its x from the dragged vertex and its y from the
    // port; (268, 120) takes its x from the stub and its y from the dragged vertex.
    edge->SetPoint(held, 150, 120, &held);
    // A stub 32 to the right of the start port and a bend, a stub 32 to the left of the end port and a bend; the
    // dragged vertex moved up by the two points put in at the start.
    const std::vector<XPoint> expected = {{100, 25}, {132, 25}, {150, 25}, {150, 120},
                                          {268, 120}, {268, 225}, {300, 225}};
    // An ASSERT, since the loop below indexes the vertices by the expected count.
    ASSERT_EQ(edge->GetPointCount(), int(expected.size()));
    for (int i = 0; i < int(expected.size()); ++i) {
        ExpectNear(edge->GetPoint(i), expected[i], "vertex " + std::to_string(i));
    }
    EXPECT_EQ(held, 3);
    // The rest of the drag moves the same vertex, and every segment stays axis-parallel.
    edge->SetPoint(held, 160, 130, &held);
    EXPECT_EQ(held, 3);
    ExpectNear(edge->GetPoint(3), XPoint(160, 130), "dragged vertex");
    ExpectNear(edge->GetStartPoint(), XPoint(100, 25), "start");
    ExpectNear(edge->GetEndPoint(), XPoint(300, 225), "end");
    for (int i = 1; i < edge->GetPointCount(); ++i) {
        const XPoint p = edge->GetPoint(i - 1);
        const XPoint q = edge->GetPoint(i);
        // Compared exactly, without a tolerance: neighbouring vertices must share the very same
        // coordinate.
        EXPECT_TRUE(p.x == q.x || p.y == q.y) << "segment " << i;
    }
    // Dragging an inner vertex keeps both attachments, unlike dragging the first or last one.
    EXPECT_EQ(edge->GetStartFig(), a.get());
    EXPECT_EQ(edge->GetEndFig(), b.get());
}

TEST(XEdgeFig, AVertexDraggedInLineWithThePortGetsNoStub)
{
    XFigDefaults::Instance().SetGridStep(16);
    XHeldFig<XTestNode> a = MakeNode(0, 0, 100, 50);
    XHeldFig<XTestNode> b = MakeNode(300, 200, 100, 50);
    XHeldFig<XEdgeFig> edge = Connect(33, *a, *b);
    // (300, 25) lies on the start port's horizontal and on the end port's vertical.
    int held = 1;
    // The path (100, 25), (300, 25), (300, 225) is axis-parallel already, so nothing is put in and
    // held stays 1.
    edge->SetPoint(1, 300, 25, &held);
    EXPECT_EQ(edge->GetPointCount(), 3);
    EXPECT_EQ(held, 1);
    // Off the start port's lines but on the end port's vertical: a stub and a bend at the start only.
    edge->SetPoint(1, 300, 100, &held);
    EXPECT_EQ(edge->GetPointCount(), 5);
    EXPECT_EQ(held, 3);
}

TEST(XEdgeFig, ALinkConnectorEndsOnTheBoxesOnTheLineBetweenTheCentres)
{
    XHeldFig<XTestNode> a = MakeNode(0, 0, 100, 50);
    XHeldFig<XTestNode> b = MakeNode(300, 0, 100, 50);
    XHeldFig<XLinkEdgeFig> edge = HoldFig(new XLinkEdgeFig(0, 0));
    // No ports are set: the ends come from the two boxes and the line between their centres, here
    // y = 25 from (50, 25) to (350, 25).
    edge->SetStartFig(a.get());
    edge->SetEndFig(b.get());
    edge->UpdateEnds();
    ExpectNear(edge->GetStartPoint(), XPoint(100, 25), "start");
    ExpectNear(edge->GetEndPoint(), XPoint(300, 25), "end");
    b->Move(0, 300);
    // The line from (50, 25) to (350, 325) leaves the first box through its bottom side.
    ExpectNear(edge->GetStartPoint(), XPoint(75, 50), "start after the move");
    // Its points are the link's: dragging and setting ends from outside change nothing.
    edge->MovePoint(0, 7, 7);
    // End 0 is the start, and the check below shows that clearing it this way leaves a attached.
    edge->SetEndFig(0, nullptr);
    ExpectNear(edge->GetStartPoint(), XPoint(75, 50), "start after a drag");
    EXPECT_EQ(edge->GetStartFig(), a.get());
}
