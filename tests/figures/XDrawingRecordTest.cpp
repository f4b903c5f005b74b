// The stored drawing: layers with their figures written and read back, and refusal of damaged or hostile input.
#include "figures/XDrawing.h"

#include <gtest/gtest.h>

#include <cstdint>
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
#include "text/XTextTable.h"

namespace {

using DrawingPtr = std::unique_ptr<XDrawing>;

// A rectangle with many properties set by hand, so that one lost in writing or reading has a
// chance to show when the bytes are compared. No reference is taken here; the figure goes on to a
// layer.
XFig* RichFig(double x, double y)
{
    auto* fig = new XRectFig(x, y, 120, 60);
    // Gives the transform a non-zero xy term, which the round trip checks after reading.
    fig->Rotate(-15);
    XArray<double> dashes;
    dashes.Append(6.0);
    dashes.Append(3.0);
    XPen pen(XColour(200, 10, 10), 3.0, XPen::CustomDash, XPen::CapSquare);
    pen.SetDashes(dashes);
    fig->SetPen(pen);
    fig->SetFill(XFill(XColour(250, 240, 200), XColour(0, 0, 128), 2));
    // Two characters of three UTF-8 bytes each and then plain ASCII, so the text's length in bytes
    // differs from its length in characters.
    fig->SetText("\xE6\x96\x87\xE5\xAD\x97 text");
    fig->SetTextColour(XColour(0, 128, 0));
    fig->SetTextAlign(0x200);
    fig->SetFont(XFont(XString("Serif Bold 11")));
    fig->SetShadow(true);
    fig->SetShadowOffset(XPoint(4, 6));
    fig->SetName("shape");
    fig->SetTooltip("a tooltip");
    fig->SetShowTooltip(true);
    return fig;
}

// A page as a canvas makes it, with a grid, a hidden plain layer and two figure layers on top.
DrawingPtr SampleDrawing()
{
    DrawingPtr drawing(new XDrawing());
    auto* page = static_cast<XPageLayer*>(XFigFactory::Instance().CreateLayer(XLayer::PageType));
    // The half in the width must survive: a later test compares it exactly with 794.5, and a size
    // stored as an integer would fail there.
    page->SetPageSize(794.5, 1123);
    page->SetPageOrigin(20, 30);
    page->SetGridLines(false);
    page->SetDotSize(2);
    drawing->AddLayer(page);
    auto* grid = static_cast<XGridLayer*>(XFigFactory::Instance().CreateLayer(XLayer::GridType));
    grid->SetHidden(true);
    drawing->AddLayer(grid);
    XLayer* plain = XFigFactory::Instance().CreateLayer(XLayer::PlainType);
    plain->SetName("notes");
    plain->SetStoredFlag(1);
    drawing->AddLayer(plain);
    XLayer* lower = XFigFactory::Instance().CreateLayer(XLayer::FigType);
    drawing->AddLayer(lower);
    lower->AddFig(RichFig(10, 20));
    lower->AddFig(new XRectFig(300, 40, 50, 50));
    XFig* locked = RichFig(-40, 500);
    // Adds states the other figures lack: a negative x, the lock, and a shadow switched off
    // although its offset is set.
    locked->SetLocked(true);
    locked->SetShadow(false);
    lower->AddFig(locked);
    XLayer* upper = XFigFactory::Instance().CreateLayer(XLayer::FigType);
    drawing->AddLayer(upper);
    upper->AddFig(RichFig(600, 700));
    // Not the last layer, so a reader that ignored the stored name and left the last one current
    // would be noticed.
    drawing->SetCurrentLayer(lower);
    return drawing;
}

// A drawing as a canvas made for loading has it: a page layer alone.
DrawingPtr LoadingDrawing()
{
    DrawingPtr drawing(new XDrawing());
    drawing->AddLayer(new XPageLayer());
    return drawing;
}

// Fills a drawing the caller has prepared. If given, left receives the number of bytes not
// consumed, which is 0 when a whole record was read.
bool ReadDrawing(const XByteArray& bytes, XDrawing& drawing, int64_t* left = nullptr)
{
    return ReadFromBytes(bytes, [&](XDataInputStream& in) { return drawing.Read(in); }, left);
}

// One layer entry: the stored name, the type and the layer's record.
void WriteEntry(XDataOutputStream& out, const char* name, int32_t type, const XLayer& layer)
{
    // Name and type come from the arguments, not from the layer, so a test can write an entry
    // whose head disagrees with the record behind it.
    out.WriteString(name).WriteInt32(type);
    layer.Write(out);
}

// Reports the input as of unknown size, like a pipe.
class XSizelessBuffer : public XBuffer
{
public:
    using XBuffer::XBuffer;
    // Without a size the reader cannot weigh a stored count against the bytes that are left; it
    // finds the end only by running into it.
    int64_t BytesAvailable() const override { return -1; }
};

// Keeps the process-wide layer counter as the test found it.
class XDrawingRecord : public ::testing::Test
{
protected:
    void SetUp() override { savedCounter = XFigLayer::GetLayerCounter(); }
    // Runs after a failed assertion too, so a test that stops halfway does not change the default
    // layer names of the next one.
    void TearDown() override { XFigLayer::SetLayerCounter(savedCounter); }

    int savedCounter = 1;
};

}  // namespace

TEST_F(XDrawingRecord, WriteReadWriteGivesTheSameBytes)
{
    DrawingPtr original = SampleDrawing();
    const XByteArray first = Stored(*original);

    DrawingPtr read = LoadingDrawing();
    // Starts at a value no complete read leaves, so the 0 expected below must have been set by the
    // reading.
    int64_t left = -1;
    ASSERT_TRUE(ReadDrawing(first, *read, &left));
    EXPECT_EQ(left, 0);
    const XByteArray second = Stored(*read);
    // The layers and figures read back have ids of their own, so the ids of both drawings are
    // listed in write order and set aside in the comparison.
    EXPECT_TRUE(SameExceptIds(first, IdsInWriteOrder(*original), second, IdsInWriteOrder(*read)));

    // The second pass starts from bytes written by a drawing that was itself read, and must change
    // nothing either.
    DrawingPtr again = LoadingDrawing();
    ASSERT_TRUE(ReadDrawing(second, *again));
    EXPECT_TRUE(SameExceptIds(second, IdsInWriteOrder(*read), Stored(*again), IdsInWriteOrder(*again)));

    // Page, grid, notes and two figure layers. The stored page goes into the page layer that was
    // already there; had it been added as a new one, there would be six.
    ASSERT_EQ(read->GetLayers().Count(), 5);
    EXPECT_EQ(read->GetCurrentLayer()->GetName(), original->GetCurrentLayer()->GetName());
    const XLayer* upper = read->GetLayers().GetTail()->item;
    ASSERT_EQ(upper->GetFigs().Count(), 1);
    const XFig* fig = upper->GetFigs().GetHead()->item;
    EXPECT_EQ(fig->GetText(), "\xE6\x96\x87\xE5\xAD\x97 text");
    EXPECT_TRUE(fig->HasShadow());
    EXPECT_NE(fig->GetTransform().xy, 0.0);
}

TEST_F(XDrawingRecord, StoredPageLayerIsReadIntoTheExistingOne)
{
    const XByteArray bytes = Stored(*SampleDrawing());
    DrawingPtr read = LoadingDrawing();
    // Taken before the reading, so that comparing the pointers afterwards shows the page layer was
    // filled in place and not replaced.
    XLayer* page = read->GetLayers().GetHead()->item;
    ASSERT_TRUE(ReadDrawing(bytes, *read));
    EXPECT_EQ(read->GetLayers().Count(), 5);
    EXPECT_EQ(read->GetLayers().GetHead()->item, page);
    EXPECT_EQ(static_cast<XPageLayer*>(page)->GetPageWidth(), 794.5);
    EXPECT_FALSE(static_cast<XPageLayer*>(page)->HasGridLines());
    int pages = 0;
    for (const XLayer* layer : read->GetLayers()) {
        // The comparison adds 1 for a layer called Page and 0 otherwise.
        pages += layer->GetName() == "Page";
    }
    EXPECT_EQ(pages, 1);
}

TEST_F(XDrawingRecord, ReadingAdvancesTheLayerCounterToTheStoredValue)
{
    // Built before the counter is set, because figure layers take their default names from that
    // same counter.
    DrawingPtr original = SampleDrawing();
    XFigLayer::SetLayerCounter(57);
    const XByteArray bytes = Stored(*original);
    // Lowered between writing and reading, so the 57 found afterwards can only come from the
    // stored bytes.
    XFigLayer::SetLayerCounter(3);
    DrawingPtr read = LoadingDrawing();
    ASSERT_TRUE(ReadDrawing(bytes, *read));
    EXPECT_EQ(XFigLayer::GetLayerCounter(), 57);
    // The next layer takes the stored number itself: its name is the text for default layers
    // followed by 57.
    XFigLayer next(nullptr);
    XString expected(XTextTable::Core("layer.def.name"));
    expected.Append("57");
    EXPECT_EQ(next.GetName(), expected);
}

TEST_F(XDrawingRecord, CurrentLayerFollowsTheStoredName)
{
    XLayer notes;
    notes.SetName("notes");
    XLayer other;
    other.SetName("other");
    struct Case
    {
        const char* storedCurrent;
        const char* expectedCurrent;
    };
    // A stored name that fits selects its layer, here the first of the two, so position alone
    // would not find it. A name without a layer and an empty one both leave the last layer read as
    // the current one.
    const Case cases[] = {{"notes", "notes"}, {"missing", "other"}, {"", "other"}};
    for (const Case& c : cases) {
        const XByteArray bytes = Written([&](XDataOutputStream& out) {
            // The order of a stored drawing: the number of layers, the entries, and last the name
            // of the current layer.
            out.WriteInt32(2);
            WriteEntry(out, "notes", XLayer::PlainType, notes);
            WriteEntry(out, "other", XLayer::PlainType, other);
            out.WriteString(c.storedCurrent);
        });
        DrawingPtr read = LoadingDrawing();
        ASSERT_TRUE(ReadDrawing(bytes, *read)) << c.storedCurrent;
        EXPECT_EQ(read->GetCurrentLayer()->GetName(), c.expectedCurrent) << c.storedCurrent;
    }
}

TEST_F(XDrawingRecord, EveryTruncationIsRefusedAndPutsTheCounterBack)
{
    const XByteArray bytes = Stored(*SampleDrawing());
    XFigLayer::SetLayerCounter(9);
    // Takes each proper prefix, from no bytes at all to one byte short of the whole.
    for (int len = 0; len < bytes.Length(); ++len) {
        DrawingPtr read = LoadingDrawing();
        ASSERT_FALSE(ReadDrawing(Prefix(bytes, len), *read)) << "length " << len;
        // Figure layers read before the cut may already have moved the counter; a refused drawing
        // must leave it at 9 all the same.
        ASSERT_EQ(XFigLayer::GetLayerCounter(), 9) << "length " << len;
    }
}

TEST_F(XDrawingRecord, HostileInputIsRefused)
{
    XPageLayer page;
    XLayer plain;
    plain.SetName("A");
    XFigLayer figs(nullptr);
    figs.SetName("F");
    struct Case
    {
        const char* what;
        // The writers capture the layers above by reference, so those must be declared before the
        // table and outlive it.
        std::function<void(XDataOutputStream&)> write;
    };
    const Case cases[] = {
        {"huge layer count", [](XDataOutputStream& out) { out.WriteInt32(0x7fffffff).WriteInt32(0); }},
        {"negative layer count", [](XDataOutputStream& out) { out.WriteInt32(-1).WriteString(""); }},
        {"count beyond the layers",
         [&](XDataOutputStream& out) {
             // Two layers announced, one written. The empty string that follows is taken for the
             // name of the second, and the input ends before its type.
             out.WriteInt32(2);
             WriteEntry(out, "A", XLayer::PlainType, plain);
             out.WriteString("");
         }},
        {"huge layer name",
         [](XDataOutputStream& out) {
             // The length claims 0x7fffffff bytes while 26 follow, so it has to be refused against
             // what is really there.
             out.WriteInt32(1).WriteInt32(0x7fffffff);
             out.WriteBytes("abcdefghijklmnopqrstuvwxyz", 26);
         }},
        {"negative layer name length",
         [](XDataOutputStream& out) {
             out.WriteInt32(1).WriteInt32(-3);
             out.WriteBytes("abcdefghijklmnopqrstuvwxyz", 26);
         }},
        {"layer type 4", [&](XDataOutputStream& out) { out.WriteInt32(1); WriteEntry(out, "A", 4, plain); }},
        {"layer type -1", [&](XDataOutputStream& out) { out.WriteInt32(1); WriteEntry(out, "A", -1, plain); }},
        // The existing page layer would read its own record well; the stored type says it is another kind.
        {"page stored as a figure layer",
         [&](XDataOutputStream& out) {
             out.WriteInt32(1);
             WriteEntry(out, "Page", XLayer::FigType, page);
             out.WriteString("");
         }},
        {"record names another layer",
         [&](XDataOutputStream& out) {
             // The head says B while the record carries the name A; the type is right, so the name
             // alone causes the refusal.
             out.WriteInt32(1);
             WriteEntry(out, "B", XLayer::PlainType, plain);
             out.WriteString("");
         }},
        {"record names the page layer",
         [&](XDataOutputStream& out) {
             // The same disagreement for the page, whose record would otherwise go into the layer
             // that already exists.
             out.WriteInt32(1);
             WriteEntry(out, "B", XLayer::PageType, page);
             out.WriteString("");
         }},
        {"huge figure count",
         [&](XDataOutputStream& out) {
             out.WriteInt32(1).WriteString("F").WriteInt32(XLayer::FigType);
             // The qualified call writes the base part only, without the figure section XFigLayer
             // would add, so that the numbers after it can be chosen freely.
             figs.XLayer::Write(out);
             // The second number is the figure count. It promises 0x7fffffff figures, with nothing
             // behind it but one more integer and an empty string.
             out.WriteInt32(1).WriteInt32(0x7fffffff).WriteInt32(-1);
             out.WriteString("");
         }},
        {"negative figure count",
         [&](XDataOutputStream& out) {
             out.WriteInt32(1).WriteString("F").WriteInt32(XLayer::FigType);
             figs.XLayer::Write(out);
             out.WriteInt32(1).WriteInt32(-2).WriteInt32(-1);
             out.WriteString("");
         }},
        {"link connector figure",
         [&](XDataOutputStream& out) {
             out.WriteInt32(1).WriteString("F").WriteInt32(XLayer::FigType);
             figs.XLayer::Write(out);
             // One figure of type 34, followed by a complete record of a base figure, so the
             // refusal rests on the type and not on missing bytes.
             out.WriteInt32(1).WriteInt32(1).WriteInt32(34);
             XFig(0, 0, 10, 10).Write(out);
             out.WriteString("");
         }},
    };
    for (const Case& c : cases) {
        DrawingPtr read = LoadingDrawing();
        EXPECT_FALSE(ReadDrawing(Written(c.write), *read)) << c.what;
    }
}

TEST_F(XDrawingRecord, HugeCountsOnInputOfUnknownSizeStopAtItsEnd)
{
    const XByteArray bytes = Written([](XDataOutputStream& out) {
        // Three real layers follow this count. As the input's size is unknown, the reader takes
        // them and must stop when the fourth is not there, not go on through the count.
        out.WriteInt32(0x7fffffff);
        for (const char* name : {"L", "M", "N"}) {
            XLayer layer;
            layer.SetName(name);
            WriteEntry(out, name, XLayer::PlainType, layer);
        }
    });
    XSizelessBuffer buffer(bytes);
    ASSERT_TRUE(buffer.Open(XIODevice::ReadOnly));
    XDataInputStream in(&buffer);
    DrawingPtr read = LoadingDrawing();
    EXPECT_FALSE(read->Read(in));
    // The stream itself has to be marked as failed, besides the false that Read returns.
    EXPECT_TRUE(in.HasFailed());
}

TEST_F(XDrawingRecord, GbkLayerNamesAreReadAsUtf8)
{
    XLayer layer;
    // Two characters of two bytes each in GBK. The 7 is a literal of its own because a hex escape
    // takes every hex digit that follows, so \xE3 and 7 in one literal would be read as \xE37.
    layer.SetName("\xCD\xBC\xB2\xE3" "7");
    const XByteArray bytes = Written([&](XDataOutputStream& out) {
        out.WriteInt32(1);
        WriteEntry(out, "\xCD\xBC\xB2\xE3" "7", XLayer::PlainType, layer);
        out.WriteString("\xCD\xBC\xB2\xE3" "7");
    });
    DrawingPtr read = LoadingDrawing();
    ASSERT_TRUE(ReadDrawing(bytes, *read));
    // The same name in UTF-8, where the two characters take six bytes instead of four.
    const XLayer* found = read->FindLayer("\xE5\x9B\xBE\xE5\xB1\x82" "7");
    ASSERT_NE(found, nullptr);
    // The current layer's name was stored in GBK as well, so it must be converted in the same way
    // before it can match.
    EXPECT_EQ(read->GetCurrentLayer(), found);
}

TEST_F(XDrawingRecord, EmptyDrawingRoundTrip)
{
    XDrawing empty;
    const XByteArray bytes = Stored(empty);
    // The layer count 0 in four bytes, then the empty name of the current layer: a length of 1 in
    // four bytes, high byte first, and the closing zero it counts. That makes 4 + 4 + 1 = 9 bytes.
    EXPECT_EQ(Hex(bytes), "00 00 00 00 00 00 00 01 00");
    XDrawing read;
    int64_t left = -1;
    ASSERT_TRUE(ReadDrawing(bytes, read, &left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(read.GetLayers().Count(), 0);
}

// Damaged copies of a valid drawing: single bytes, extreme integers and non-finite doubles at pseudo-random
// places. Reading may succeed or fail but must neither crash nor hang; whatever it read must write again.
TEST_F(XDrawingRecord, DamagedDrawingsNeverCrashTheReader)
{
    const XByteArray bytes = Stored(*SampleDrawing());
    // A fixed seed, so each run draws the same numbers and a reported variant can be repeated.
    uint32_t state = 12345;
    auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, and the small remainders
        // taken below would show it; 24 bits are left.
        return state >> 8;
    };
    // These land on counts, lengths, types or anything else. 34 is the figure type that the test
    // of hostile input expects to be refused.
    const int32_t extremes[] = {0, -1, 1, 34, 0x7fffffff, INT32_MIN, 0x10000, 64};
    for (int variant = 0; variant < 3000; ++variant) {
        XByteArray damaged(bytes.Data(), bytes.Length());
        const int changes = 1 + int(next() % 3);
        for (int i = 0; i < changes; ++i) {
            const int pos = int(next() % uint32_t(bytes.Length()));
            switch (next() % 4) {
            // Shares its branch with case 1, so about half of the changes hit a single byte, a
            // quarter an integer and a quarter a double.
            case 0:
            case 1: {
                const char value = char(next());
                damaged.Replace(pos, 1, &value, 1);
                break;
            }
            case 2:
                // A place too near the end is skipped: with 100 bytes, 96 is the last position
                // where four fit. The variant then has one change fewer.
                if (pos + 4 <= damaged.Length()) {
                    damaged = PatchedInt32(damaged, pos, extremes[next() % 8]);
                }
                break;
            default:
                if (pos + 8 <= damaged.Length()) {
                    damaged = PatchedDouble(damaged, pos, std::numeric_limits<double>::quiet_NaN());
                }
                break;
            }
        }
        // Every fifth variant, 600 of the 3000, is also cut short, to a length between 0 and one
        // byte less than the whole.
        if (variant % 5 == 0) {
            damaged = Prefix(damaged, int(next() % uint32_t(damaged.Length())));
        }
        DrawingPtr read = LoadingDrawing();
        // Success is a valid outcome, as a changed letter or colour still makes a drawing. Such a
        // drawing must then be writable with whatever odd values it took in.
        if (ReadDrawing(damaged, *read)) {
            const XByteArray rewritten = Written([&](XDataOutputStream& out) { read->Write(out); });
            EXPECT_GT(rewritten.Length(), 0) << "variant " << variant;
        }
    }
}
