// The stored layer records: base part, page, grid and figure layers.
#include "figures/XLayer.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "figures/XFig.h"
#include "figures/XFigFactory.h"
#include "figures/XFigLayer.h"
#include "figures/XGridLayer.h"
#include "figures/XPageLayer.h"
#include "figures/XReadContext.h"
#include "figures/XRecordTestSupport.h"
#include "figures/kinds/XRectFig.h"

namespace {

// Layers are reference counted, so a smart pointer has to give up its reference through Release
// instead of deleting the object.
struct LayerReleaser
{
    void operator()(XLayer* layer) const { layer->Release(); }
};
template <typename T>
using LayerPtr = std::unique_ptr<T, LayerReleaser>;

// Returns whether the record was accepted. A caller that wants to look up ids passes its own
// context, otherwise a temporary one serves. The last argument receives the number of unread
// bytes, where 0 means the record was used up exactly.
bool ReadLayer(const XByteArray& bytes, XLayer& layer, XReadContext* context = nullptr, int64_t* left = nullptr)
{
    XReadContext own;
    XReadContext& used = context != nullptr ? *context : own;
    return ReadFromBytes(bytes, [&](XDataInputStream& in) { return layer.Read(in, used); }, left);
}

// Restores the process-wide layer counter after a test that moves it.
class XLayerRecord : public ::testing::Test
{
protected:
    // Merely constructing a figure layer advances the counter, so even tests that never set it
    // would otherwise affect later ones.
    void SetUp() override { savedCounter = XFigLayer::GetLayerCounter(); }
    void TearDown() override { XFigLayer::SetLayerCounter(savedCounter); }

    int savedCounter = 1;
};

}  // namespace

TEST_F(XLayerRecord, BasePartLayout)
{
    XLayer layer;
    layer.SetName("L");
    layer.SetHidden(true);
    // The flag is an integer in memory but is stored as a bool, and comes back as 1.
    layer.SetStoredFlag(1);
    const XByteArray expected = Written([&](XDataOutputStream& out) {
        out.WriteInt32(layer.GetId()).WriteString("L").WriteBool(true).WriteBool(true);
    });
    EXPECT_EQ(Hex(Stored(layer)), Hex(expected));

    XLayer copy;
    XReadContext context;
    // Starts at -1 so that the 0 expected below can only come from the read.
    int64_t left = -1;
    ASSERT_TRUE(ReadLayer(expected, copy, &context, &left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(copy.GetName(), "L");
    EXPECT_TRUE(copy.IsHidden());
    EXPECT_EQ(copy.GetStoredFlag(), 1);
    // The layer is registered under the id in the record, which is the original's.
    EXPECT_EQ(context.FindObject(layer.GetId()), &copy);
}

TEST_F(XLayerRecord, PageLayerRoundTrip)
{
    XPageLayer layer;
    layer.SetGridColour(XColour(1, 2, 3));
    layer.SetDeskColour(XColour(4, 5, 6));
    layer.SetGridLines(false);
    layer.SetDotSize(3);
    // Fractional sizes and a negative origin show that the geometry is stored as doubles, without
    // rounding or clamping.
    layer.SetPageSize(210.7, 297.9);
    layer.SetPageOrigin(-5.5, 12);
    const XByteArray bytes = Stored(layer);
    const XByteArray expectedTail = Written([](XDataOutputStream& out) {
        XColour(1, 2, 3).Write(out);
        XColour(4, 5, 6).Write(out);
        out.WriteBool(false).WriteInt32(3).WriteDouble(210.7).WriteDouble(297.9).WriteDouble(-5.5).WriteDouble(12);
    });
    // Only the end of the record is compared, located by the length of the expected tail; the base
    // part in front has its own test.
    EXPECT_EQ(Hex(XByteArray(bytes.Data() + bytes.Length() - expectedTail.Length(), expectedTail.Length())),
              Hex(expectedTail));

    XPageLayer copy;
    ASSERT_TRUE(ReadLayer(bytes, copy));
    EXPECT_EQ(copy.GetGridColour(), XColour(1, 2, 3));
    EXPECT_EQ(copy.GetDeskColour(), XColour(4, 5, 6));
    EXPECT_FALSE(copy.HasGridLines());
    EXPECT_EQ(copy.GetDotSize(), 3);
    EXPECT_EQ(copy.GetPageWidth(), 210.7);
    EXPECT_EQ(copy.GetPageHeight(), 297.9);
    EXPECT_EQ(copy.GetPageX(), -5.5);
    EXPECT_EQ(copy.GetPageY(), 12);
}

TEST_F(XLayerRecord, PageLayerRefusesNonFinitePageGeometry)
{
    XPageLayer layer;
    const XByteArray bytes = Stored(layer);
    // The last 32 bytes are four doubles in the order of the names below, so x, field 2, starts 16
    // bytes before the end.
    const int sizeOffset = bytes.Length() - 32;
    const char* names[] = {"width", "height", "x", "y"};
    for (int field = 0; field < 4; ++field) {
        for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
            XPageLayer copy;
            EXPECT_FALSE(ReadLayer(PatchedDouble(bytes, sizeOffset + 8 * field, value), copy))
                << names[field] << " = " << value;
        }
    }
}

TEST_F(XLayerRecord, GridLayerRoundTrip)
{
    XGridLayer layer;
    layer.SetGridColour(XColour(7, 8, 9));
    // The fourth colour component is set as well, so a record that kept only three would fail.
    layer.SetBackground(XColour(10, 11, 12, 13));
    layer.SetGridLines(false);
    layer.SetDotSize(2);
    XGridLayer copy;
    int64_t left = -1;
    ASSERT_TRUE(ReadLayer(Stored(layer), copy, nullptr, &left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(copy.GetGridColour(), XColour(7, 8, 9));
    EXPECT_EQ(copy.GetBackground(), XColour(10, 11, 12, 13));
    EXPECT_FALSE(copy.HasGridLines());
    EXPECT_EQ(copy.GetDotSize(), 2);
}

TEST_F(XLayerRecord, FigLayerStoresCounterAndFiguresBottomToTop)
{
    XFigLayer layer(nullptr);
    layer.SetName("L");
    // AddFig makes the layer the owner of both figures; the raw pointers stay usable as long as
    // the layer lives.
    XFig* lower = new XRectFig(1, 2, 3, 4);
    XFig* upper = new XRectFig(5, 6, 7, 8);
    lower->SetName("lower");
    upper->SetName("upper");
    layer.AddFig(lower);
    layer.AddFig(upper);
    // Set after the layer is constructed, because construction advances the counter; writing
    // stores the value current at that moment.
    XFigLayer::SetLayerCounter(42);
    const XByteArray bytes = Stored(layer);
    // The qualified call writes the base part alone. After it come the counter, the number of
    // figures, and for each figure its type number and record.
    const XByteArray expectedStart = Written([&](XDataOutputStream& out) {
        layer.XLayer::Write(out);
        out.WriteInt32(42).WriteInt32(2).WriteInt32(XFig::rectType);
        lower->Write(out);
        out.WriteInt32(XFig::rectType);
        upper->Write(out);
    });
    EXPECT_EQ(Hex(bytes), Hex(expectedStart));

    // A different value makes the effect of the read visible: constructing the copy moves it on
    // from 5, and only the record can bring it to 42.
    XFigLayer::SetLayerCounter(5);
    XFigLayer copy(nullptr);
    XReadContext context;
    ASSERT_TRUE(ReadLayer(bytes, copy, &context));
    EXPECT_EQ(XFigLayer::GetLayerCounter(), 42);
    ASSERT_EQ(copy.GetFigs().Count(), 2);
    EXPECT_EQ(copy.GetFigs().GetHead()->item->GetName(), "lower");
    EXPECT_EQ(copy.GetFigs().GetTail()->item->GetName(), "upper");
    // The layer's reference must be the only one left; an extra one kept by the reader would mean
    // the figure is never freed.
    EXPECT_EQ(copy.GetFigs().GetHead()->item->GetRefCount(), 1);
    EXPECT_EQ(context.FindObject(upper->GetId()), copy.GetFigs().GetTail()->item);
}

TEST_F(XLayerRecord, FigLayerSkipsEmptyEntries)
{
    XFigLayer layer(nullptr);
    layer.SetName("L");
    const XByteArray bytes = Written([&](XDataOutputStream& out) {
        layer.XLayer::Write(out);
        // A type of -1 marks an empty entry with no record behind it. Such entries still count, so
        // three entries give one figure here.
        out.WriteInt32(3).WriteInt32(3).WriteInt32(-1).WriteInt32(XFig::rectType);
        XRectFig(0, 0, 5, 5).Write(out);
        out.WriteInt32(-1);
    });
    XFigLayer copy(nullptr);
    int64_t left = -1;
    ASSERT_TRUE(ReadLayer(bytes, copy, nullptr, &left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(copy.GetFigs().Count(), 1);
}

TEST_F(XLayerRecord, FigLayerRefusesImpossibleCountsCountersAndTypes)
{
    XFigLayer layer(nullptr);
    layer.SetName("L");
    // The data after the header is always one valid rectangle, so each case below is refused
    // because of the header value it changes.
    auto withHeader = [&](int32_t counter, int32_t count, int32_t type) {
        return Written([&](XDataOutputStream& out) {
            layer.XLayer::Write(out);
            out.WriteInt32(counter).WriteInt32(count).WriteInt32(type);
            XRectFig(0, 0, 5, 5).Write(out);
        });
    };
    struct Case
    {
        const char* what;
        int32_t counter;
        int32_t count;
        int32_t type;
    };
    const Case cases[] = {
        {"huge figure count", 2, 0x7fffffff, XFig::rectType},
        {"count beyond the input", 2, 100000, XFig::rectType},
        {"negative count", 2, -1, XFig::rectType},
        {"most negative count", 2, INT32_MIN, XFig::rectType},
        {"link connector type", 2, 1, 34},
        {"type without a kind", 2, 1, 99},
        {"zero counter", 0, 1, XFig::rectType},
        {"negative counter", -4, 1, XFig::rectType},
    };
    for (const Case& c : cases) {
        const int before = XFigLayer::GetLayerCounter();
        XFigLayer copy(nullptr);
        EXPECT_FALSE(ReadLayer(withHeader(c.counter, c.count, c.type), copy)) << c.what;
        EXPECT_EQ(copy.GetFigs().Count(), 0) << c.what;
        // The count before was taken ahead of constructing the copy, which adds 1. Finding before
        // + 1 therefore means that the refused counter was not taken over. The other rows carry
        // the valid counter 2, for which nothing is claimed.
        if (c.counter < 1) {
            EXPECT_EQ(XFigLayer::GetLayerCounter(), before + 1) << c.what;
        }
    }
    // The unchanged header must be accepted, or the refusals above would prove nothing.
    XFigLayer copy(nullptr);
    EXPECT_TRUE(ReadLayer(withHeader(2, 1, XFig::rectType), copy));
}

TEST_F(XLayerRecord, LayerNamesInGbkAreReadAsUtf8)
{
    XLayer layer;
    // Two GBK characters of two bytes each, then an ASCII digit. The literal is split because a
    // hex escape takes in every hex digit that follows, so the 2 would become part of it.
    layer.SetName("\xCD\xBC\xB2\xE3" "2");
    XLayer copy;
    ASSERT_TRUE(ReadLayer(Stored(layer), copy));
    EXPECT_STREQ(copy.GetName().CStr(), "\xE5\x9B\xBE\xE5\xB1\x82" "2");  // 图层2
}

TEST_F(XLayerRecord, CounterAtTheLargestValueStartsOverInsteadOfOverflowing)
{
    // Constructing the next layer would step past the largest int, which is undefined for signed
    // numbers. It restarts at 1 because a record with a counter of 0 is refused.
    XFigLayer::SetLayerCounter(std::numeric_limits<int>::max());
    XFigLayer last(nullptr);
    EXPECT_EQ(XFigLayer::GetLayerCounter(), 1);
}

TEST_F(XLayerRecord, EveryTruncationOfEachLayerTypeIsRefused)
{
    XPageLayer page;
    XGridLayer grid;
    XFigLayer figs(nullptr);
    figs.AddFig(new XRectFig(0, 0, 10, 10));
    XLayer* layers[] = {&page, &grid, &figs};
    for (XLayer* layer : layers) {
        const XByteArray bytes = Stored(*layer);
        // Every shorter length is tried, from the empty input up to one byte short, so a missing
        // check on any single field shows up. The full length is left out because it reads
        // successfully.
        for (int len = 0; len < bytes.Length(); ++len) {
            // Each length gets a new layer, so whatever a failed read filled in cannot affect the
            // next attempt.
            LayerPtr<XLayer> copy(XFigFactory::Instance().CreateLayer(layer->GetLayerType()));
            ASSERT_NE(copy, nullptr);
            EXPECT_FALSE(ReadLayer(Prefix(bytes, len), *copy)) << "type " << layer->GetLayerType() << " length "
                                                               << len;
        }
    }
}
