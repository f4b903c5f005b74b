// Every closed kind through its file record, its clone and its geometry undo: write, read, write gives the same
// bytes but for the ids; a damaged record is refused without a trace.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "figures/XClosedKinds.h"
#include "figures/XFigHolder.h"
#include "figures/XGeomState.h"
#include "figures/XReadContext.h"
#include "figures/XRecordTestSupport.h"
#include "figures/kinds/XCrossFig.h"
#include "figures/kinds/XPolygonFig.h"
#include "figures/kinds/XRoundRectFig.h"
#include "figures/kinds/XTextFig.h"

namespace {

// The entry the factory writes: type id and record.
XByteArray Entry(const XFig& fig)
{
    return Written([&](XDataOutputStream& out) { XFigFactory::Instance().WriteFig(out, &fig); });
}

// The figure read back from an entry, with its references resolved; null when it is refused.
XHeldFig<XFig> ReadEntry(const XByteArray& bytes)
{
    XReadContext context;
    XFig* fig = nullptr;
    if (!ReadFromBytes(bytes, [&](XDataInputStream& in) { return XFigFactory::Instance().ReadFig(in, context, fig); })) {
        EXPECT_EQ(fig, nullptr);
        return XHeldFig<XFig>();
    }
    context.ResolveReferences();
    return HoldFig(fig);
}

class ClosedKind : public ::testing::TestWithParam<int>
{
protected:
    XHeldFig<XFig> Make() const
    {
        const int type = GetParam();
        return HoldFig(MakeDressedFig(type, 40, 30, 120, 90, type));
    }
};

}  // namespace

TEST_P(ClosedKind, WriteReadWriteGivesTheSameBytesButForTheIds)
{
    XHeldFig<XFig> fig = Make();
    ASSERT_NE(fig, nullptr);
    EXPECT_EQ(fig->GetType(), GetParam());
    const XByteArray bytes = Entry(*fig);
    XHeldFig<XFig> copy = ReadEntry(bytes);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetClassInfo(), fig->GetClassInfo());
    EXPECT_TRUE(SameExceptIds(bytes, FigIdsInWriteOrder(*fig), Entry(*copy), FigIdsInWriteOrder(*copy)));
    if (fig->IsKindOf(XNodeFig::ClassInfo())) {
        // Each port's descriptor belongs to the shape's container again.
        const auto* node = static_cast<const XNodeFig*>(copy.get());
        EXPECT_FALSE(node->GetPorts().IsEmpty());
        for (const XPortFig* port : node->GetPorts()) {
            EXPECT_EQ(static_cast<const XPortDesc*>(port->GetConnObject())->GetOwner(), copy->GetConnObject());
        }
    }
}

TEST_P(ClosedKind, EveryTruncationIsRefused)
{
    XHeldFig<XFig> fig = Make();
    const XByteArray bytes = Entry(*fig);
    for (int len = 0; len < bytes.Length(); len += 11) {
        EXPECT_EQ(ReadEntry(Prefix(bytes, len)), nullptr) << "length " << len;
    }
    EXPECT_EQ(ReadEntry(Prefix(bytes, bytes.Length() - 1)), nullptr);
}

TEST_P(ClosedKind, CloneIsTheSameShapeWithItsOwnPorts)
{
    XHeldFig<XFig> fig = Make();
    XHeldFig<XFig> clone = HoldFig(fig->Clone());
    EXPECT_EQ(clone->GetClassInfo(), fig->GetClassInfo());
    EXPECT_EQ(clone->GetType(), fig->GetType());
    EXPECT_EQ(clone->GetRect(), fig->GetRect());
    EXPECT_EQ(clone->GetTransform(), fig->GetTransform());
    EXPECT_EQ(clone->GetControlHandleCount(), fig->GetControlHandleCount());
    for (int i = 0; i < fig->GetControlHandleCount(); ++i) {
        EXPECT_EQ(clone->GetControlHandle(i), fig->GetControlHandle(i));
    }
    if (fig->IsKindOf(XNodeFig::ClassInfo())) {
        const auto& ports = static_cast<const XNodeFig*>(fig.get())->GetPorts();
        const auto& cloned = static_cast<const XNodeFig*>(clone.get())->GetPorts();
        ASSERT_EQ(cloned.Count(), ports.Count());
        auto a = ports.begin();
        for (const XPortFig* port : cloned) {
            EXPECT_NE(port, *a);
            EXPECT_EQ(port->GetCenterPoint(), (*a)->GetCenterPoint());
            ++a;
        }
    }
    if (fig->IsKindOf(XPolygonFig::ClassInfo())) {
        // The clone's vertices are its own once either changes.
        const XPoint first = static_cast<XPolygonFig*>(fig.get())->GetVertices()[0];
        clone->Move(10, 0);
        EXPECT_EQ(static_cast<XPolygonFig*>(fig.get())->GetVertices()[0], first);
    }
}

TEST_P(ClosedKind, UndoOfAResizeAndAMoveGivesTheSameRecord)
{
    XHeldFig<XFig> fig = Make();
    // A resize clears the text figure's fitting: start from a sized box, as undo never gives it back.
    fig->SetRect(fig->GetRect().x, fig->GetRect().y, fig->GetRect().width, fig->GetRect().height);
    const XByteArray before = Entry(*fig);
    std::unique_ptr<XGeomState> saved(fig->SaveGeometry());
    fig->SetRect(10, 10, 300, 200);
    fig->Move(7, -4);
    for (int i = 0; i < fig->GetControlHandleCount(); ++i) {
        fig->MoveControlHandle(i, 0, 0);
    }
    fig->RestoreGeometry(saved.get());
    EXPECT_EQ(Hex(Entry(*fig)), Hex(before));
}

INSTANTIATE_TEST_SUITE_P(XClosedKindRecord, ClosedKind, ::testing::ValuesIn(ClosedKindTypes()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Type" + std::to_string(info.param); });

namespace {

// The offset of the vertex count in a polygon entry with `extra` doubles after the vertices.
int VertexCountOffset(const XByteArray& bytes, const XPolygonFig& fig, int extra)
{
    return bytes.Length() - extra * 8 - fig.GetVertices().Count() * 16 - 4;
}

// The offset just after the node part of a polygon entry (type id, node record).
int NodePartEnd(const XPolygonFig& fig)
{
    return 4 + Written([&](XDataOutputStream& out) { fig.XNodeFig::Write(out); }).Length();
}

}  // namespace

TEST(XClosedKindRecord, PolygonWithAnotherVertexCountIsRefused)
{
    XHeldFig<XPolygonFig> fig = MakeFig<XPolygonFig>(11, 0, 0, 100, 100);
    const XByteArray bytes = Entry(*fig);
    const int at = VertexCountOffset(bytes, *fig, 0);
    ASSERT_NE(ReadEntry(bytes), nullptr);
    for (int32_t count : {4, 6, 0, -1, 3, 1 << 28}) {
        EXPECT_EQ(ReadEntry(PatchedInt32(bytes, at, count)), nullptr) << "count " << count;
    }
}

TEST(XClosedKindRecord, VertexPortNamingNoVertexIsRefused)
{
    XHeldFig<XPolygonFig> fig = MakeFig<XPolygonFig>(9, 0, 0, 100, 100);
    const XByteArray bytes = Entry(*fig);
    // The last port (the centre) ends with its anchor and its vertex index.
    const int anchorAt = NodePartEnd(*fig) - 8;
    const XByteArray onVertex = PatchedInt32(bytes, anchorAt, int32_t(XPortAnchor::VERTEX));
    EXPECT_NE(ReadEntry(PatchedInt32(onVertex, anchorAt + 4, 2)), nullptr);
    for (int32_t index : {3, -1, 1 << 30}) {
        EXPECT_EQ(ReadEntry(PatchedInt32(onVertex, anchorAt + 4, index)), nullptr) << "index " << index;
    }
}

TEST(XClosedKindRecord, ImpossibleNumbersAreRefused)
{
    const double nan = std::nan("");
    struct Case
    {
        const char* what;
        int type;
        int fromEnd;  // bytes from the end of the entry to the patched double
    };
    const Case cases[] = {
        {"vertex of a pentagon", 11, 8},
        {"vertex of a cross", 20, 16 + 8},
        {"bar width of a cross", 20, 16},
        {"bar height of a cross", 20, 8},
        {"offset of a parallelogram", 29, 8},
        {"radius of a rounded rectangle", 22, 8},
        {"text bounds", 4, 8},
    };
    for (const Case& c : cases) {
        XHeldFig<XFig> fig = HoldFig(MakeDressedFig(c.type, 0, 0, 100, 100, 0));
        const XByteArray bytes = Entry(*fig);
        ASSERT_NE(ReadEntry(bytes), nullptr) << c.what;
        for (double value : {nan, 1e300, -1e300}) {
            EXPECT_EQ(ReadEntry(PatchedDouble(bytes, bytes.Length() - c.fromEnd, value)), nullptr) << c.what;
        }
    }
    XHeldFig<XFig> rounded = HoldFig(MakeDressedFig(22, 0, 0, 100, 100, 0));
    const XByteArray bytes = Entry(*rounded);
    EXPECT_EQ(ReadEntry(PatchedDouble(bytes, bytes.Length() - 8, -1)), nullptr);
}
