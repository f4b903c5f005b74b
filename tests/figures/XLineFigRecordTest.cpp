// The stored records of lines and block arrows: layout, write -> read -> write unchanged, and refusal of damaged
// or hostile records, read through the factory as a layer reads them.
#include "figures/kinds/XLineFig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "figures/XFigBounds.h"
#include "figures/XFigFactory.h"
#include "figures/XReadContext.h"
#include "figures/XRecordTestSupport.h"
#include "figures/kinds/XArrowFig.h"

namespace {

// Lets unique_ptr give a figure up through Release instead of delete, so a failed ASSERT that
// leaves a test early still lets go of it.
struct FigReleaser
{
    void operator()(XFig* fig) const { fig->Release(); }
};
using FigPtr = std::unique_ptr<XFig, FigReleaser>;

// The entry a layer writes for `fig`: its type id, then its record.
XByteArray Entry(const XFig& fig)
{
    return Written([&](XDataOutputStream& out) { XFigFactory::Instance().WriteFig(out, &fig); });
}

// Reads one entry; `fig` receives what was made (null when refused).
bool ReadEntry(const XByteArray& bytes, FigPtr& fig, int64_t* left = nullptr)
{
    // Whatever the factory produced is handed to `fig` even when reading failed. Callers can thus
    // check that a refusal yields null, and a figure made in spite of it would still be released.
    // `left`, when given, is passed on to ReadFromBytes.
    XReadContext context;
    XFig* read = nullptr;
    const bool ok = ReadFromBytes(
        bytes, [&](XDataInputStream& in) { return XFigFactory::Instance().ReadFig(in, context, read); }, left);
    fig.reset(read);
    return ok;
}

// The common part of the record alone.
XByteArray CommonPart(const XFig& fig)
{
    // The qualified call bypasses virtual dispatch, so a line or arrow writes just the base
    // class's share and none of its own fields.
    return Written([&](XDataOutputStream& out) { fig.XFig::Write(out); });
}

// Makes an arrow from a box. As the layout test below shows for type 27, a 100 x 40 box at the
// origin gives the ends (0, 20) and (100, 20), halfway down the box, and a head size of 40.
FigPtr MakeArrow(int type, double x, double y, double w, double h)
{
    FigPtr fig(XFigFactory::Instance().CreateFig(type, x, y, w, h, false));
    fig->Initialize(0);
    return fig;
}

std::vector<XPoint> OutlineOf(const XFig& fig)
{
    // The cast is unchecked, so the figure must really be an XArrowFig. The points are copied into
    // a vector for its element-wise comparison.
    const XArray<XPoint>& outline = static_cast<const XArrowFig&>(fig).GetOutline();
    return std::vector<XPoint>(outline.Data(), outline.Data() + outline.Count());
}

const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();
// The smallest double above the bound. Refusing it while accepting the bound itself shows that the
// limit is inclusive and exact.
const double beyond = std::nextafter(XFigBounds::maxCoordinate, inf);

}  // namespace

TEST(XLineFigRecord, LineAppendsItsEndPointsToTheCommonPart)
{
    // Drawn from right to left on purpose: the record must keep start before end, 110.5 ahead of
    // 10, and not the sorted corners of the box. The line's own part is four doubles, 32 bytes,
    // which the patching tests below count on.
    const XLineFig line(110.5, -20, 10, 70.25);
    const XByteArray expected = Written([&](XDataOutputStream& out) {
        out.WriteInt32(XLineFig::lineType);
        // Each CommonPart temporary lives until the end of this statement, so the pointer from
        // Data() is still valid while the bytes are written.
        out.WriteBytes(CommonPart(line).Data(), CommonPart(line).Length());
        out.WriteDouble(110.5).WriteDouble(-20).WriteDouble(10).WriteDouble(70.25);
    });
    EXPECT_EQ(Hex(Entry(line)), Hex(expected));
}

TEST(XLineFigRecord, ArrowAppendsItsHeadSizeToTheLinePart)
{
    FigPtr arrow = MakeArrow(27, 0, 0, 100, 40);
    const XByteArray expected = Written([&](XDataOutputStream& out) {
        out.WriteInt32(27);
        out.WriteBytes(CommonPart(*arrow).Data(), CommonPart(*arrow).Length());
        // Start, end and head size make five doubles, 40 bytes, with the head size in the last 8.
        out.WriteDouble(0).WriteDouble(20).WriteDouble(100).WriteDouble(20).WriteDouble(40);
    });
    EXPECT_EQ(Hex(Entry(*arrow)), Hex(expected));
}

// Takes each figure through write, read and write again. The getters are compared first, so that a
// failure names the property that was lost, and then the two byte sequences.
TEST(XLineFigRecord, EveryKindIsWrittenAgainUnchangedAfterReading)
{
    struct Case
    {
        const char* what;
        std::function<FigPtr()> make;
    };
    const Case cases[] = {
        {"line", [] { return FigPtr(new XLineFig(10, 20, 110, 70)); }},
        {"line drawn backwards, rotated, with text and shadow",
         [] {
             FigPtr fig(new XLineFig(300.125, 40, -12.5, -7));
             fig->Rotate(33);
             fig->SetText("a line");
             fig->SetShadow(true);
             fig->SetPen(XPen(XColour::Blue(), 3, XPen::Dash));
             return fig;
         }},
        {"line drawn by a drag",
         [] {
             FigPtr fig(XFigFactory::Instance().CreateFig(0, 40, 40, 0, 0, true));
             // This moves the end but leaves the bounding box as it was; OnChildChanged then
             // refits the box. Without that call the figure would be written with a box that does
             // not match its ends.
             fig->SetRectFromCorners(40, 40, 5, 90);
             fig->OnChildChanged();
             return fig;
         }},
        {"45° single arrow", [] { return MakeArrow(24, 10, 30, 100, 40); }},
        {"60° single arrow", [] { return MakeArrow(25, 10, 30, 100, 40); }},
        {"fancy arrow with text",
         [] {
             FigPtr fig = MakeArrow(26, 10, 30, 100, 40);
             fig->SetText("fancy");
             return fig;
         }},
        {"45° double arrow", [] { return MakeArrow(27, 10, 30, 100, 40); }},
        {"60° double arrow", [] { return MakeArrow(28, 10, 30, 100, 40); }},
        {"arrow with an end dragged",
         [] {
             FigPtr fig = MakeArrow(24, 0, 0, 100, 40);
             fig->MovePoint(1, 130, 95.5);
             return fig;
         }},
        {"arrow resized, moved and rotated",
         [] {
             FigPtr fig = MakeArrow(28, 0, 0, 100, 40);
             fig->SetRect(5, 5, 300, 100);
             fig->Move(-2, 3);
             fig->Rotate(-60);
             return fig;
         }},
        {"arrow made from right to left",
         [] {
             FigPtr fig(new XArrowFig(25, 100, 20, 0, 20));
             fig->Initialize(0);
             return fig;
         }},
        {"arrow made at a point", [] { return FigPtr(XFigFactory::Instance().CreateFig(24, 9, 9, 0, 0, true)); }},
    };
    for (const Case& c : cases) {
        FigPtr fig = c.make();
        const XByteArray bytes = Entry(*fig);
        FigPtr copy;
        // Starts at -1 so that a count that was not filled in cannot pass for 0. Zero left means
        // the reader consumed the whole entry, which matters because a layer's next entry would
        // start right there.
        int64_t left = -1;
        ASSERT_TRUE(ReadEntry(bytes, copy, &left)) << c.what;
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(left, 0) << c.what;
        EXPECT_EQ(copy->GetClassInfo(), fig->GetClassInfo()) << c.what;
        EXPECT_EQ(copy->GetType(), fig->GetType()) << c.what;
        EXPECT_EQ(copy->GetPoint(0), fig->GetPoint(0)) << c.what;
        EXPECT_EQ(copy->GetPoint(1), fig->GetPoint(1)) << c.what;
        EXPECT_EQ(copy->GetRect(), fig->GetRect()) << c.what;
        EXPECT_EQ(copy->GetTransform(), fig->GetTransform()) << c.what;
        // Both casts below rely on the class check above: head size and outline exist only on
        // arrows.
        if (fig->IsKindOf(XArrowFig::ClassInfo())) {
            EXPECT_EQ(static_cast<XArrowFig&>(*copy).GetHeadSize(), static_cast<XArrowFig&>(*fig).GetHeadSize());
            EXPECT_EQ(OutlineOf(*copy), OutlineOf(*fig)) << c.what;
        }
        // The copy may carry an id of its own, so each side is compared with its own figure's id
        // allowed for; all other bytes must agree.
        EXPECT_TRUE(SameExceptIds(bytes, {fig->GetId()}, Entry(*copy), {copy->GetId()})) << c.what;
    }
}

TEST(XLineFigRecord, EndPointsAndHeadSizesOutsideTheBoundsAreRefused)
{
    struct Case
    {
        const char* field;
        int type;
        int fromEnd;  // offset of the double, counted back from the end of the entry
    };
    // Offsets follow from the tail of the entry. A line ends in x1, y1, x2, y2, at 32, 24, 16 and
    // 8 bytes from the end. An arrow has the head size behind them, which moves each end
    // coordinate 8 further away: x1 at 40, y2 at 16.
    const Case fields[] = {
        {"line x1", 0, 32},  {"line y1", 0, 24},  {"line x2", 0, 16},  {"line y2", 0, 8},
        {"arrow x1", 24, 40}, {"arrow y2", 27, 16}, {"head size", 24, 8}, {"head size", 28, 8},
    };
    // NaN needs its own case: every ordered comparison with it is false, so a check written as
    // "greater than the bound" would let it through.
    const double values[] = {notANumber, inf, -inf, beyond, -beyond, 1e300};
    for (const Case& field : fields) {
        FigPtr fig = field.type == 0 ? FigPtr(new XLineFig(0, 0, 100, 50)) : MakeArrow(field.type, 0, 0, 100, 40);
        const XByteArray bytes = Entry(*fig);
        for (double value : values) {
            FigPtr copy;
            EXPECT_FALSE(ReadEntry(PatchedDouble(bytes, bytes.Length() - field.fromEnd, value), copy))
                << field.field << " = " << value;
            EXPECT_EQ(copy, nullptr);
        }
    }
}

TEST(XLineFigRecord, CoordinatesAtTheBoundsAreRead)
{
    // Each end at one bound; the box (its width too) stays within them.
    const double m = XFigBounds::maxCoordinate;
    // The first line is exactly m wide and the last m - 1 high, so neither the ends nor the size
    // of the box crosses the bound.
    const XLineFig lines[] = {{-m, 0, 0, 1}, {0, -m, 1, 0}, {m, 0, 0, 1}, {0, 1, 1, m}};
    for (const XLineFig& line : lines) {
        FigPtr copy;
        ASSERT_TRUE(ReadEntry(Entry(line), copy));
        EXPECT_EQ(copy->GetPoint(0), line.GetPoint(0));
        EXPECT_EQ(copy->GetPoint(1), line.GetPoint(1));
    }
}

// Each end within the bounds but the two so far apart that the box would not be: the record written after
// reading it would be refused, so it is refused now.
TEST(XLineFigRecord, EndsFartherApartThanTheBoundsAreRefused)
{
    const double m = XFigBounds::maxCoordinate;
    struct Case
    {
        int type;
        XPoint start;
        XPoint end;
        bool read;
    };
    // The distance decides: -m to m is 2m and refused, -m/2 to m/2 is m and read. For the arrows,
    // 1 - m to 1 is exactly m and read, while m to -1 is m + 1 and refused.
    const Case cases[] = {
        {0, {-m, 0}, {m, 0}, false},      {0, {0, m}, {0, -m}, false},     {0, {-m / 2, 0}, {m / 2, 0}, true},
        {24, {-m, 20}, {m, 20}, false},   {27, {5, 1 - m}, {5, 1}, true},    {28, {m, 0}, {-1, 0}, false},
    };
    for (const Case& c : cases) {
        // A small valid figure is written and its ends are then overwritten in the bytes. The
        // common part therefore still describes the small figure, and a refusal must come from the
        // patched ends.
        FigPtr fig = c.type == 0 ? FigPtr(new XLineFig(0, 0, 1, 1)) : MakeArrow(c.type, 0, 0, 1, 1);
        XByteArray bytes = Entry(*fig);
        // Position of the start's x: 32 bytes before the end for a line, 40 for an arrow. The four
        // patches cover start and end and leave an arrow's head size as written.
        const int endsAt = bytes.Length() - (c.type == 0 ? 32 : 40);
        bytes = PatchedDouble(bytes, endsAt, c.start.x);
        bytes = PatchedDouble(bytes, endsAt + 8, c.start.y);
        bytes = PatchedDouble(bytes, endsAt + 16, c.end.x);
        bytes = PatchedDouble(bytes, endsAt + 24, c.end.y);
        FigPtr copy;
        ASSERT_EQ(ReadEntry(bytes, copy), c.read) << "type " << c.type << " from (" << c.start.x << ", "
                                                  << c.start.y << ") to (" << c.end.x << ", " << c.end.y << ")";
        if (c.read) {
            // What was accepted must also be readable after being written again, the very property
            // the refusals protect.
            FigPtr again;
            EXPECT_TRUE(ReadEntry(Entry(*copy), again));
        }
    }
}

TEST(XLineFigRecord, EveryTruncationIsRefused)
{
    for (int type : {0, 24, 26, 27}) {
        FigPtr fig = type == 0 ? FigPtr(new XLineFig(0, 0, 100, 50)) : MakeArrow(type, 0, 0, 100, 40);
        const XByteArray bytes = Entry(*fig);
        // Runs from the empty entry to one byte short of the full one, so cuts fall inside the
        // type id, the common part and the kind's own doubles. The full length is left out because
        // it is a valid entry.
        for (int len = 0; len < bytes.Length(); ++len) {
            FigPtr copy;
            EXPECT_FALSE(ReadEntry(Prefix(bytes, len), copy)) << "type " << type << ", length " << len;
            EXPECT_EQ(copy, nullptr);
        }
    }
}
