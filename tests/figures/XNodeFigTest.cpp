// The connectable shape base: its ports follow the shape, are hit and lit, are cloned and stored with it; its
// connectors are told of every change.
#include "figures/kinds/XNodeFig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figures/XFigFactory.h"
#include "figures/XGridStepScope.h"
#include "figures/XMouseEvent.h"
#include "figures/XPortContainer.h"
#include "figures/XPortDesc.h"
#include "figures/XReadContext.h"
#include "figures/XRecordTestSupport.h"
#include "figures/XRecordingPainter.h"
#include "figures/XTestNode.h"
#include "figures/kinds/XPortFig.h"

namespace {

// The untransformed positions of the ports, in list order.
std::vector<XPoint> Positions(const XNodeFig& node)
{
    std::vector<XPoint> out;
    for (const XPortFig* port : node.GetPorts()) {
        out.push_back(port->GetPosition());
    }
    return out;
}

// Where the ports are drawn.
std::vector<XPoint> DrawnPositions(const XNodeFig& node)
{
    std::vector<XPoint> out;
    for (const XPortFig* port : node.GetPorts()) {
        out.push_back(port->GetCenterPoint());
    }
    return out;
}

// ASSERT_EQ leaves only this helper, not the calling test, so after a size mismatch the caller
// still runs on. The check must come first because the loop indexes both vectors by the length of
// `actual`.
void ExpectNear(const std::vector<XPoint>& actual, const std::vector<XPoint>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "port " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "port " << i;
    }
}

// A point turned about (cx, cy) by `degrees` as the figures turn (clockwise on screen).
XPoint Turned(XPoint p, double degrees, double cx, double cy)
{
    const double a = degrees * M_PI / 180;
    const double dx = p.x - cx;
    const double dy = p.y - cy;
    // With y growing downwards a positive angle turns clockwise. For example (50, 0) turned 90
    // degrees about (50, 25) has dx = 0 and dy = -25, which gives (50 + 25, 25) = (75, 25).
    return XPoint(cx + dx * std::cos(a) - dy * std::sin(a), cy + dx * std::sin(a) + dy * std::cos(a));
}

// The caller owns the one reference taken here and must end with Release(). Initialize(0) is what
// gives the node its five standard ports; ReadNode below leaves it out because there the ports
// come from the record.
XTestNode* NewNode(double x, double y, double w, double h)
{
    auto* node = new XTestNode(x, y, w, h);
    node->IncRef();
    node->Initialize(0);
    return node;
}

// A free-anchored port added to `node` at (px, py).
XPortFig* AddFreePort(XNodeFig& node, double px, double py)
{
    // The downcast relies on the node's connection object being an XPortContainer, which the first
    // test checks with IsKindOf.
    auto* container = static_cast<XPortContainer*>(node.GetConnObject());
    auto* port = new XPortFig(px, py, new XPortDesc("free", container));
    port->SetAnchor(XPortAnchor::FREE);
    // The port is given the node's current transform before it is added, so that on a node that is
    // already turned it would be drawn in the same place relative to the outline as the other
    // ports.
    port->SetTransform(node.GetTransform());
    node.AddPort(port);
    return port;
}

}  // namespace

// The expected names and positions share one order, the list order. Later tests depend on it when
// they take the head as the top port and the one before the tail as the right port.
TEST(XNodeFig, StandardPortsSitOnTheirNamedPointsBeforeAndAfterSetRect)
{
    XTestNode* node = NewNode(0, 0, 100, 50);
    std::vector<std::string> names;
    for (const XPortFig* port : node->GetPorts()) {
        names.push_back(port->GetConnObject()->GetName().CStr());
        EXPECT_EQ(static_cast<XPortDesc*>(port->GetConnObject())->GetOwner(), node->GetConnObject());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"TOP_CENTER", "LEFT_CENTER", "CENTER", "RIGHT_CENTER",
                                               "BOTTOM_CENTER"}));
    ASSERT_NE(node->GetConnObject(), nullptr);
    EXPECT_TRUE(node->GetConnObject()->IsKindOf(XPortContainer::ClassInfo()));
    ExpectNear(Positions(*node), {{50, 0}, {0, 25}, {50, 25}, {100, 25}, {50, 50}});
    // Doubling both sides doubles each coordinate because the box starts at the origin:
    // RIGHT_CENTER goes from (100, 25) to (200, 50).
    node->SetRect(0, 0, 200, 100);
    ExpectNear(Positions(*node), {{100, 0}, {0, 50}, {100, 50}, {200, 50}, {100, 100}});
    node->Release();
}

TEST(XNodeFig, EveryAnchorHasItsPlaceOnTheNewBox)
{
    XTestNode* node = NewNode(0, 0, 100, 50);
    auto* container = static_cast<XPortContainer*>(node->GetConnObject());
    // Anchors run row by row, except that in the middle row 5 is the right side and 6 is the
    // centre. On the new box, x from 10 to 50 and y from 20 to 80, anchor 5 lands on (50, 50) and
    // anchor 6 on (30, 50).
    for (int anchor = 1; anchor <= 9; ++anchor) {
        // The starting position (0, 0) does not matter: for an anchored port SetRect works out the
        // place from the anchor and the new box.
        auto* port = new XPortFig(0, 0, new XPortDesc("a", container));
        port->SetAnchor(XPortAnchor(anchor));
        node->AddPort(port);
    }
    node->SetRect(10, 20, 40, 60);
    std::vector<XPoint> anchored = Positions(*node);
    // The five standard ports stand at the front of the list, since AddPort appends. Removing them
    // leaves the nine added here in anchor order.
    anchored.erase(anchored.begin(), anchored.begin() + 5);
    ExpectNear(anchored, {{10, 20}, {30, 20}, {50, 20}, {10, 50}, {50, 50}, {30, 50}, {10, 80}, {30, 80}, {50, 80}});
    node->Release();
}

TEST(XNodeFig, MovingMovesEveryPortAndTellsTheConnectors)
{
    XTestNode* node = NewNode(0, 0, 100, 50);
    XCountingEdge edge;
    node->AddEdge(&edge);
    // Adding the same connector again must not create a second entry, otherwise it would be told
    // twice of each change and the counts below would double.
    node->AddEdge(&edge);
    EXPECT_EQ(node->GetEdges().Count(), 1);
    node->Move(5, 5);
    ExpectNear(Positions(*node), {{55, 5}, {5, 30}, {55, 30}, {105, 30}, {55, 55}});
    EXPECT_EQ(edge.updates, 1);
    // Four separate kinds of change follow, each telling the connector exactly once, which takes
    // the count from 1 to 5.
    node->SetRect(0, 0, 10, 10);
    node->Rotate(30);
    node->Shear(0.1, 0);
    node->SetTransform(XMatrix());
    EXPECT_EQ(edge.updates, 5);
    node->RemoveEdge(&edge);
    // A removed connector hears nothing more, so the count has to stay at 5 after this move.
    node->Move(1, 1);
    EXPECT_EQ(edge.updates, 5);
    node->Release();
}

TEST(XNodeFig, PortsOfARotatedShapeAreDrawnAndHitOnItsOutline)
{
    XGridStepScope grid(16);
    XTestNode* node = NewNode(0, 0, 100, 50);
    node->Rotate(90);  // about the centre (50, 25)
    std::vector<XPoint> expected;
    for (XPoint p : std::vector<XPoint>{{50, 0}, {0, 25}, {50, 25}, {100, 25}, {50, 50}}) {
        // The expected places are computed with the test's own rotation rather than the node's
        // transform, so a wrong angle, direction or centre in the node would show up.
        expected.push_back(Turned(p, 90, 50, 25));
    }
    ExpectNear(DrawnPositions(*node), expected);
    // The top port is drawn at (75, 25) now and hit there.
    EXPECT_EQ(node->PortAt(75, 25), node->GetPorts().GetHead()->item);
    // Resized while turned: the ports go to the new outline, turned about the new centre.
    node->SetRect(0, 0, 200, 100);
    const XPoint centre = node->GetCenter();
    EXPECT_EQ(centre, XPoint(100, 50));
    expected.clear();
    for (XPoint p : std::vector<XPoint>{{100, 0}, {0, 50}, {100, 50}, {200, 50}, {100, 100}}) {
        // Here the node's own transform is used, so the check is that the ports and the shape
        // agree after the resize. The inputs are the standard places on the new, unturned 200 by
        // 100 box.
        expected.push_back(node->GetTransform().TransformPoint(p));
    }
    ExpectNear(DrawnPositions(*node), expected);
    // Moved while turned: everything drawn moves by the offset.
    const std::vector<XPoint> before = DrawnPositions(*node);
    // The offset applies on screen, after the rotation. If it were added to the untransformed
    // positions alone, the 90 degree turn would send the ports off in another direction than (7,
    // -3).
    node->Move(7, -3);
    std::vector<XPoint> moved;
    for (XPoint p : before) {
        moved.push_back(XPoint(p.x + 7, p.y - 3));
    }
    ExpectNear(DrawnPositions(*node), moved);
    node->Release();
}

TEST(XNodeFig, FreePortKeepsItsRelativePlace)
{
    XTestNode* node = NewNode(0, 0, 100, 50);
    XPortFig* port = AddFreePort(*node, 25, 10);
    node->SetRect(0, 0, 200, 100);
    // The port stood at 25/100 of the width and 10/50 of the height, so on the 200 by 100 box it
    // belongs at 0.25 * 200 = 50 and 0.2 * 100 = 20.
    EXPECT_EQ(port->GetPosition(), XPoint(50, 20));
    node->Release();
}

TEST(XNodeFig, FreePortOfARotatedShapeDoesNotJumpWhenResized)
{
    XTestNode* node = NewNode(0, 0, 100, 50);
    XPortFig* port = AddFreePort(*node, 25, 10);
    node->Rotate(30);
    node->SetRect(0, 0, 200, 100);
    // Untransformed, still a quarter of the width and a fifth of the height in.
    EXPECT_NEAR(port->GetPosition().x, 50, 1e-9);
    EXPECT_NEAR(port->GetPosition().y, 20, 1e-9);
    // The right untransformed position is not enough: with a stale transform the port would still
    // be drawn away from the turned shape, so both have to be equal.
    EXPECT_EQ(port->GetTransform(), node->GetTransform());
    node->Release();
}

TEST(XNodeFig, OverlappingPortsAnswerTheOneAddedLater)
{
    XTestNode* node = NewNode(0, 0, 100, 50);
    // Both ports have the same centre, so distance cannot decide between them and only the order
    // of adding does. The three lookups that follow must all agree on the winner.
    XPortFig* later = AddFreePort(*node, 50, 25);  // on the CENTER port
    EXPECT_EQ(node->PortAt(50, 25), later);
    EXPECT_EQ(node->PortAt(XPoint(50, 25)), later);
    EXPECT_EQ(node->PortDescAt(50, 25), later->GetConnObject());
    node->Release();
}

TEST(XNodeFig, HiddenPortIsFoundButNotOfferedForConnection)
{
    XGridStepScope grid(16);
    XTestNode* node = NewNode(0, 0, 100, 50);
    XPortFig* top = node->GetPorts().GetHead()->item;
    // Above the box but inside the top port's hit square.
    EXPECT_TRUE(node->HitTest(50, -6));
    top->SetVisible(false);
    // PortAt looks at geometry alone and still answers the hidden port, while PortDescAt, which
    // offers a port to connect to, and HitTest both leave it out. The point lies 6 above the box,
    // so without the port nothing of the shape is hit there.
    EXPECT_EQ(node->PortAt(50, -6), top);
    EXPECT_EQ(node->PortDescAt(50, -6), nullptr);
    EXPECT_FALSE(node->HitTest(50, -6));
    node->Release();
}

TEST(XNodeFig, FindPortByDescriptor)
{
    XTestNode* node = NewNode(0, 0, 100, 50);
    for (const XPortFig* port : node->GetPorts()) {
        EXPECT_EQ(node->FindPort(port->GetConnObject()), port);
    }
    // This descriptor belongs to no port of the node, so the lookup must answer null rather than
    // some fallback port.
    XPortDesc stranger("x");
    EXPECT_EQ(node->FindPort(&stranger), nullptr);
    node->Release();
}

TEST(XNodeFig, PointerLightsThePortUnderItOnly)
{
    XGridStepScope grid(16);
    XTestNode* node = NewNode(0, 0, 100, 50);
    XPortFig* top = node->GetPorts().GetHead()->item;
    // The tail is BOTTOM_CENTER, so the entry before it is RIGHT_CENTER at (100, 25).
    XPortFig* right = node->GetPorts().GetTail()->prev->item;
    XMouseEvent overTop(XMouseEvent::Move, 50, 0);
    node->OnMouseEnter(overTop);
    EXPECT_TRUE(node->IsHovered());
    EXPECT_EQ(node->GetHoverPort(), top);
    EXPECT_TRUE(top->IsHighlighted());
    // The controller sends leave and enter on every motion over a shape that follows the pointer.
    EXPECT_TRUE(node->FollowsPointer());
    XMouseEvent overRight(XMouseEvent::Move, 100, 25);
    // Leave comes before enter, as in the controller's sequence. The old port has to lose its
    // light and the new one gain it within this one pair of calls.
    node->OnMouseLeave(overRight);
    node->OnMouseEnter(overRight);
    EXPECT_FALSE(top->IsHighlighted());
    EXPECT_TRUE(right->IsHighlighted());
    XMouseEvent inside(XMouseEvent::Move, 20, 35);
    // This enter comes without a leave before it, and (20, 35) is inside the box but away from the
    // ports. Entering must therefore clear the earlier highlight by itself, even when no new port
    // is found.
    node->OnMouseEnter(inside);
    EXPECT_FALSE(right->IsHighlighted());
    EXPECT_EQ(node->GetHoverPort(), nullptr);
    node->OnMouseEnter(overTop);
    node->OnMouseLeave(overTop);
    EXPECT_FALSE(node->IsHovered());
    EXPECT_FALSE(top->IsHighlighted());
    node->Release();
}

TEST(XNodeFig, PortsAreDrawnAfterTheShapeUnlessSwitchedOffOrPrinting)
{
    XTestNode* node = NewNode(0, 0, 100, 50);
    node->SetText("x");
    XRecordingPainter screen;
    node->Draw(screen);
    // Each of the five ports is drawn with four lines, so the total also shows that no other part
    // of the node uses DrawLine. The later checks for an empty list rest on that.
    EXPECT_EQ(screen.Calls("DrawLine").size(), 5u * 4u);
    const std::string ops = screen.Ops();
    // The first rectangle must come before the first port line, and the last port line before the
    // text. Together the two searches pin the order to shape, ports, text.
    EXPECT_LT(ops.find("DrawRectangle"), ops.find("DrawLine"));
    EXPECT_LT(ops.rfind("DrawLine"), ops.find("DrawText"));

    XRecordingPainter printer;
    // A painter without background stands for printing here. The ports are still switched on in
    // the node at this point, so only the painter's flag can suppress them.
    printer.SetNoBackground(true);
    node->Draw(printer);
    EXPECT_TRUE(printer.Calls("DrawLine").empty());

    node->SetShowPorts(false);
    XRecordingPainter off;
    node->Draw(off);
    EXPECT_TRUE(off.Calls("DrawLine").empty());
    node->Release();
}

TEST(XNodeFig, CloneClonesThePortsButNotTheConnectors)
{
    XTestNode* node = NewNode(10, 20, 100, 50);
    XCountingEdge edge;
    node->AddEdge(&edge);
    // The switch is moved away from its initial state, so a clone that merely kept the
    // constructor's value would fail the check below.
    node->SetShowPorts(false);
    XFig* clone = node->Clone();
    ASSERT_TRUE(clone->IsKindOf(XNodeFig::ClassInfo()));
    auto* copy = static_cast<XNodeFig*>(clone);
    EXPECT_TRUE(copy->GetEdges().IsEmpty());
    EXPECT_FALSE(copy->ShowsPorts());
    ASSERT_EQ(copy->GetPorts().Count(), 5);
    ExpectNear(Positions(*copy), Positions(*node));
    for (const XPortFig* port : copy->GetPorts()) {
        // The const_cast only satisfies the parameter type of Contains. The port must be a
        // different object from those of the original, and a count of one shows that nobody else
        // shares it.
        EXPECT_FALSE(node->GetPorts().Contains(const_cast<XPortFig*>(port)));
        EXPECT_EQ(port->GetRefCount(), 1);
    }
    clone->Release();
    node->Release();
}

TEST(XNodeFig, DyingShapeLetsItsConnectorsGo)
{
    XTestNode* node = NewNode(0, 0, 10, 10);
    // The connector lives on the stack and outlives the node, so it can still be asked after the
    // release.
    XCountingEdge edge;
    node->AddEdge(&edge);
    node->Release();
    // The node is gone by now, so its pointer is only compared as an address and must not be
    // dereferenced.
    EXPECT_EQ(edge.detached, node);
}

TEST(XNodeFig, GroupOfTheShapeIsTheGroupOfItsPorts)
{
    XTestNode* node = NewNode(0, 0, 10, 10);
    XFig group(0, 0, 10, 10);
    // The ports take the node's group as their parent, not the node itself. Setting the parent on
    // the node has to pass it on to each port already in the list.
    node->SetParent(&group);
    for (const XPortFig* port : node->GetPorts()) {
        EXPECT_EQ(port->GetParent(), &group);
    }
    node->SetParent(nullptr);
    node->Release();
}

namespace {

// The node starts with an empty box and no Initialize call, so whatever ports it ends up with came
// from the record. A failed read releases the half-filled node and returns null; on success the
// caller owns one reference. References are resolved only after the whole record has been read.
XTestNode* ReadNode(const XByteArray& bytes, XReadContext& context)
{
    auto* node = new XTestNode(0, 0, 0, 0);
    node->IncRef();
    if (!ReadFromBytes(bytes, [&](XDataInputStream& in) { return node->Read(in, context); })) {
        node->Release();
        return nullptr;
    }
    context.ResolveReferences();
    return node;
}

// The offset of the port count in a node's record: after the common part, the flag byte and the ports switch.
int PortCountOffset(const XNodeFig& node)
{
    // The qualified call bypasses the virtual Write and stores just the base class's part, so its
    // length is where the node's own fields start. The 2 added below are the flag byte and the
    // ports switch, one byte each.
    const XByteArray common = Written([&](XDataOutputStream& out) { node.XFig::Write(out); });
    return common.Length() + 2;
}

}  // namespace

TEST(XNodeFig, RecordRoundTripIsByteIdentical)
{
    XTestNode* node = NewNode(10, 20, 100, 50);
    // The rotation, the hidden port and the switched-off ports differ from a new node's state, so
    // a field lost in writing or reading changes the bytes or the checks.
    node->Rotate(15);
    node->GetPorts().GetHead()->item->SetVisible(false);
    node->SetShowPorts(false);
    const XByteArray bytes = Stored(*node);
    XReadContext context;
    XTestNode* copy = ReadNode(bytes, context);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ShowsPorts());
    ASSERT_EQ(copy->GetPorts().Count(), 5);
    for (const XPortFig* port : copy->GetPorts()) {
        EXPECT_EQ(static_cast<XPortDesc*>(port->GetConnObject())->GetOwner(), copy->GetConnObject());
        EXPECT_EQ(port->GetParent(), nullptr);
    }
    // The copy has its own figure ids, so the records cannot match byte for byte there. The id
    // lists, in the order of writing, tell the comparison which bytes may differ.
    EXPECT_TRUE(SameExceptIds(bytes, FigIdsInWriteOrder(*node), Stored(*copy), FigIdsInWriteOrder(*copy)));
    copy->Release();
    node->Release();
}

TEST(XNodeFig, EmptyPortEntryIsNoPort)
{
    XTestNode* node = NewNode(0, 0, 100, 50);
    const XByteArray bytes = Stored(*node);
    const int countOffset = PortCountOffset(*node);
    // Five ports, then one more entry: -1 alone.
    XByteArray patched = PatchedInt32(bytes, countOffset, 6);
    // Appending at the end works because the port list closes the record: the sixth entry is read
    // directly after the fifth port. The entry is consumed but adds nothing, so the count stays at
    // five.
    patched.Append(Written([](XDataOutputStream& out) { out.WriteInt32(-1); }));
    XReadContext context;
    XTestNode* copy = ReadNode(patched, context);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetPorts().Count(), 5);
    copy->Release();
    node->Release();
}

TEST(XNodeFig, AnEntryOfAnotherKindIsRefused)
{
    XTestNode* node = NewNode(0, 0, 100, 50);
    const XByteArray bytes = Stored(*node);
    // The port count is a 32-bit integer, so the type of the first entry starts four bytes after
    // it.
    const int firstPortType = PortCountOffset(*node) + 4;
    // These are values other than the port's own type. Of the negative ones only -1 means an empty
    // entry, so -2 has to be refused too.
    for (int32_t type : {3, 7, 2, 40, -2}) {
        XReadContext context;
        EXPECT_EQ(ReadNode(PatchedInt32(bytes, firstPortType, type), context), nullptr) << "type " << type;
    }
    // A negative count and one of 268435456, far more entries than the record holds, must both end
    // as a failed read.
    for (int32_t count : {-1, 1 << 28}) {
        XReadContext context;
        EXPECT_EQ(ReadNode(PatchedInt32(bytes, PortCountOffset(*node), count), context), nullptr);
    }
    node->Release();
}

TEST(XNodeFig, EveryTruncationIsRefused)
{
    XTestNode* node = NewNode(0, 0, 100, 50);
    const XByteArray bytes = Stored(*node);
    // A stride of 7 is odd, so the cuts fall at changing places within the 4-byte fields as well
    // as between them. The loop starts with an empty record and stops short of the full length,
    // which would be valid.
    for (int len = 0; len < bytes.Length(); len += 7) {
        XReadContext context;
        EXPECT_EQ(ReadNode(Prefix(bytes, len), context), nullptr) << "length " << len;
    }
    node->Release();
}
