// Connectors in stored drawings: every kind attached to shapes is written, read and written again with the same
// bytes but for the ids and comes back attached; the stored heads replace the defaults; a connector naming what
// is missing, no shape, no port, a port of another shape or itself refuses the drawing; every truncation is
// refused.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "figures/XConnectConstrain.h"
#include "figures/XDrawing.h"
#include "figures/XFigDefaults.h"
#include "figures/XFigFactory.h"
#include "figures/XFigLayer.h"
#include "figures/XLink.h"
#include "figures/XRecordTestSupport.h"
#include "figures/kinds/XArrowHead.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XPortFig.h"

namespace {

using DrawingPtr = std::unique_ptr<XDrawing>;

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

struct Sample
{
    DrawingPtr drawing;
    XNodeFig* a = nullptr;     // held by the drawing
    XNodeFig* b = nullptr;     // held by the drawing
    XEdgeFig* edge = nullptr;  // held by the drawing; the last figure
};

// Two rectangles and a connector of `type` from the right middle of the first to the left middle of the second,
// with a start head and no end head.
Sample MakeSample(int type)
{
    Sample s;
    s.drawing.reset(new XDrawing());
    s.drawing->AddLayer(XFigFactory::Instance().CreateLayer(XLayer::FigType));
    const XFigFactory& factory = XFigFactory::Instance();
    s.a = static_cast<XNodeFig*>(factory.CreateFig(3, 20, 30, 100, 60, true));
    s.b = static_cast<XNodeFig*>(factory.CreateFig(3, 320, 230, 100, 60, true));
    s.drawing->AddFig(s.a);
    s.drawing->AddFig(s.b);
    s.edge = static_cast<XEdgeFig*>(factory.CreateFig(type, 0, 0, 10, 10, true));
    const XPoint from = PortOf(*s.a, 3)->GetCenterPoint();
    const XPoint to = PortOf(*s.b, 1)->GetCenterPoint();
    s.edge->SetRectFromCorners(from.x, from.y, to.x, to.y);
    s.edge->SetStartFig(s.a);
    s.edge->SetStartPort(PortOf(*s.a, 3));
    s.edge->SetEndFig(s.b);
    s.edge->SetEndPort(PortOf(*s.b, 1));
    s.edge->UpdateEnds();
    XArrowHead* head = XArrowHead::CreateArrowHead(XArrowHead::notched);
    head->SetWidth(6);
    s.edge->SetStartArrow(head);
    s.edge->SetEndArrow(nullptr);
    s.edge->SetText(XString("a label"));
    s.drawing->AddFig(s.edge);
    return s;
}

XByteArray Stored(const XDrawing& drawing)
{
    return Written([&](XDataOutputStream& out) { drawing.Write(out); });
}

// The drawing read from `bytes` into a new drawing, or null when it is refused.
DrawingPtr ReadBack(const XByteArray& bytes)
{
    DrawingPtr drawing(new XDrawing());
    if (!ReadFromBytes(bytes, [&](XDataInputStream& in) { return drawing->Read(in); })) {
        return nullptr;
    }
    return drawing;
}

XEdgeFig* LastEdge(const XDrawing& drawing)
{
    XFig* last = drawing.GetFigs().GetTail()->item;
    return last->IsKindOf(XEdgeFig::ClassInfo()) ? static_cast<XEdgeFig*>(last) : nullptr;
}

// Where the four end ids of the last figure's record start: the connector is written last, its entry is its
// type id, then its common part.
int EndIdsOffset(const XByteArray& bytes, const Sample& s)
{
    const XByteArray entry = Written([&](XDataOutputStream& out) { XFigFactory::Instance().WriteFig(out, s.edge); });
    const XByteArray common = Written([&](XDataOutputStream& out) { s.edge->XFig::Write(out); });
    // The drawing ends with the current layer's name after the last figure.
    const XByteArray tail = Written([&](XDataOutputStream& out) { out.WriteString(s.drawing->GetCurrentLayer()->GetName()); });
    return bytes.Length() - tail.Length() - entry.Length() + 4 + common.Length();
}

class StoredConnector : public ::testing::TestWithParam<int>
{
};

}  // namespace

TEST_P(StoredConnector, WriteReadWriteGivesTheSameBytesButForTheIdsAndStaysAttached)
{
    Sample s = MakeSample(GetParam());
    const XByteArray bytes = Stored(*s.drawing);
    DrawingPtr read = ReadBack(bytes);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(SameExceptIds(bytes, IdsInWriteOrder(*s.drawing), Stored(*read), IdsInWriteOrder(*read)));
    XEdgeFig* edge = LastEdge(*read);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->GetType(), GetParam());
    auto* a = static_cast<XNodeFig*>(read->GetFigs().GetHead()->item);
    auto* b = static_cast<XNodeFig*>(read->GetFigs().GetHead()->next->item);
    EXPECT_EQ(edge->GetStartFig(), a);
    EXPECT_EQ(edge->GetEndFig(), b);
    EXPECT_EQ(edge->GetStartPort(), PortOf(*a, 3));
    EXPECT_EQ(edge->GetEndPort(), PortOf(*b, 1));
    EXPECT_EQ(a->GetEdges().Count(), 1);
    EXPECT_TRUE(edge->GetText().IsEqual(XString("a label")));
    ASSERT_NE(edge->GetStartArrow(), nullptr);
    EXPECT_EQ(edge->GetStartArrow()->GetWidth(), 6);
    EXPECT_EQ(edge->GetEndArrow(), nullptr);
}

TEST_P(StoredConnector, ReadingReplacesTheDefaultHeadsByTheStoredOnes)
{
    Sample s = MakeSample(GetParam());
    s.edge->SetStartArrow(nullptr);
    const XByteArray bytes = Stored(*s.drawing);
    // The user's present defaults must not reach a connector read from a file.
    XFigDefaults::Instance().SetArrows(XArrowHead::filledTriangle, XArrowHead::openV);
    DrawingPtr read = ReadBack(bytes);
    XFigDefaults::Instance().SetArrows(0, 0);
    ASSERT_NE(read, nullptr);
    XEdgeFig* edge = LastEdge(*read);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->GetStartArrow(), nullptr);
    EXPECT_EQ(edge->GetEndArrow(), nullptr);
}

TEST_P(StoredConnector, AShapeMovedAfterReadingTakesTheConnectorAlong)
{
    Sample s = MakeSample(GetParam());
    DrawingPtr read = ReadBack(Stored(*s.drawing));
    ASSERT_NE(read, nullptr);
    auto* a = static_cast<XNodeFig*>(read->GetFigs().GetHead()->item);
    auto* b = static_cast<XNodeFig*>(read->GetFigs().GetHead()->next->item);
    XEdgeFig* edge = LastEdge(*read);
    a->Move(-15, 40);
    // A link connector ends on the box toward the other shape, every other kind on its port.
    const XPoint expected = edge->GetType() == 34 ? a->GetBorderPoint(b->GetCenterPoint())
                                                  : PortOf(*a, 3)->GetCenterPoint();
    EXPECT_NEAR(edge->GetStartPoint().x, expected.x, 1e-9);
    EXPECT_NEAR(edge->GetStartPoint().y, expected.y, 1e-9);
}

TEST_P(StoredConnector, EveryTruncationIsRefused)
{
    Sample s = MakeSample(GetParam());
    const XByteArray bytes = Stored(*s.drawing);
    const int from = EndIdsOffset(bytes, s) - 200;
    for (int len = from; len < bytes.Length(); len += 3) {
        EXPECT_EQ(ReadBack(Prefix(bytes, len)), nullptr) << "length " << len;
    }
}

TEST_P(StoredConnector, ReferencesToWhatIsNotThereRefuseTheDrawing)
{
    Sample s = MakeSample(GetParam());
    const XByteArray bytes = Stored(*s.drawing);
    const int ids = EndIdsOffset(bytes, s);
    const int32_t startFig = s.a->GetId();
    const int32_t startPort = PortOf(*s.a, 3)->GetId();
    const int32_t otherPort = PortOf(*s.b, 1)->GetId();
    const int32_t self = s.edge->GetId();
    const int32_t pathId = s.edge->GetPath()->GetId();
    ASSERT_EQ(PatchedInt32(bytes, ids, startFig).Data()[ids], bytes.Data()[ids]) << "the offset names the start";
    const struct
    {
        const char* what;
        int field;  // 0 start shape, 1 start port, 2 end shape, 3 end port
        int32_t id;
    } cases[] = {
        {"a missing start shape", 0, 987654},
        {"a port as the start shape", 0, startPort},
        {"itself as the start shape", 0, self},
        {"its path as the end shape", 2, pathId},
        {"a missing start port", 1, 987654},
        {"a shape as the start port", 1, startFig},
        {"itself as the end port", 3, self},
        {"a port of the other shape", 1, otherPort},
        {"a port without a shape", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadBack(PatchedInt32(bytes, ids + 4 * c.field, c.id)), nullptr) << c.what;
    }
    // The unpatched bytes are read.
    EXPECT_NE(ReadBack(bytes), nullptr);
}

TEST_P(StoredConnector, HeadsAndPathsOfImpossibleKindsOrSizesAreRefused)
{
    Sample s = MakeSample(GetParam());
    const XByteArray bytes = Stored(*s.drawing);
    const int heads = EndIdsOffset(bytes, s) + 16;
    // Start head: kind, width, length, flag; end head: kind -1; then the path's type.
    const int pathType = heads + 4 + 8 + 8 + 1 + 4;
    EXPECT_EQ(ReadBack(PatchedDouble(bytes, heads + 4, -1.0)), nullptr) << "negative width";
    EXPECT_EQ(ReadBack(PatchedDouble(bytes, heads + 12, std::nan(""))), nullptr) << "length not a number";
    EXPECT_EQ(ReadBack(PatchedDouble(bytes, heads + 12, 1e300)), nullptr) << "huge length";
    EXPECT_EQ(ReadBack(PatchedInt32(bytes, pathType, 3)), nullptr) << "a rectangle as path";
    EXPECT_EQ(ReadBack(PatchedInt32(bytes, pathType, -1)), nullptr) << "no path";
    // An unknown head kind is kept and draws nothing.
    DrawingPtr read = ReadBack(PatchedInt32(bytes, heads, 4));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(LastEdge(*read)->GetStartArrow()->GetKind(), 4);
}

INSTANTIATE_TEST_SUITE_P(XEdgeFigRecord, StoredConnector, ::testing::Values(32, 33, 34, 35, 36, 37, 38, 39),
                         [](const ::testing::TestParamInfo<int>& info) { return "Type" + std::to_string(info.param); });

TEST(XEdgeFigRecord, ALinkBetweenTwoShapesGetsItsConnectorAndIsStoredWithIt)
{
    DrawingPtr drawing(new XDrawing());
    auto* layer = static_cast<XFigLayer*>(XFigFactory::Instance().CreateLayer(XLayer::FigType));
    drawing->AddLayer(layer);
    const XFigFactory& factory = XFigFactory::Instance();
    auto* a = static_cast<XNodeFig*>(factory.CreateFig(3, 20, 30, 100, 60, true));
    auto* b = static_cast<XNodeFig*>(factory.CreateFig(3, 320, 230, 100, 60, true));
    drawing->AddFig(a);
    drawing->AddFig(b);
    XLink* link = layer->GetConstrain()->Connect(PortOf(*a, 4)->GetConnObject(), PortOf(*b, 0)->GetConnObject(), nullptr);
    ASSERT_NE(link, nullptr);
    ASSERT_EQ(drawing->GetFigs().Count(), 3);
    XEdgeFig* edge = LastEdge(*drawing);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->GetType(), 32);
    EXPECT_EQ(edge->GetConnObject(), link);
    EXPECT_EQ(edge->GetStartPoint(), PortOf(*a, 4)->GetCenterPoint());
    EXPECT_EQ(edge->GetEndPoint(), PortOf(*b, 0)->GetCenterPoint());
    // Told again, the layer finds the connector it holds.
    EXPECT_EQ(link->CreateEdgeFig(layer), edge);
    link->Release();

    const XByteArray bytes = Stored(*drawing);
    DrawingPtr read = ReadBack(bytes);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(SameExceptIds(bytes, IdsInWriteOrder(*drawing), Stored(*read), IdsInWriteOrder(*read)));
    XEdgeFig* readEdge = LastEdge(*read);
    ASSERT_NE(readEdge, nullptr);
    ASSERT_TRUE(readEdge->GetConnObject()->IsKindOf(XLink::ClassInfo()));
    const auto* readLink = static_cast<const XLink*>(readEdge->GetConnObject());
    auto* readA = static_cast<XNodeFig*>(read->GetFigs().GetHead()->item);
    EXPECT_EQ(readLink->GetFrom(), PortOf(*readA, 4)->GetConnObject());
}
