// The stored record of the polyline: layout, write -> read -> write unchanged, and refusal of damaged or hostile
// records (counts, coordinates), read through the factory as a layer reads them.
#include "figures/kinds/XPolylineFig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "figures/XFigBounds.h"
#include "figures/XFigFactory.h"
#include "figures/XReadContext.h"
#include "figures/XRecordTestSupport.h"
#include "figures/kinds/XPolylineGeomState.h"

namespace {

// Lets unique_ptr give up a figure through Release instead of delete. unique_ptr skips its deleter
// for a null pointer, so a FigPtr left empty by a refused read needs no extra check.
struct FigReleaser
{
    void operator()(XFig* fig) const { fig->Release(); }
};
using FigPtr = std::unique_ptr<XFig, FigReleaser>;
using Points = std::vector<XPoint>;

// The entry a layer writes for `fig`: its type id, then its record.
XByteArray Entry(const XFig& fig)
{
    return Written([&](XDataOutputStream& out) { XFigFactory::Instance().WriteFig(out, &fig); });
}

// Reads one entry; `fig` receives what was made (null when refused).
bool ReadEntry(const XByteArray& bytes, FigPtr& fig, int64_t* left = nullptr)
{
    // The raw pointer starts null and is handed to `fig` whatever the outcome, so a figure left
    // behind by a failed read would be released and would also show up in the callers' null
    // checks.
    XReadContext context;
    XFig* read = nullptr;
    const bool ok = ReadFromBytes(
        bytes, [&](XDataInputStream& in) { return XFigFactory::Instance().ReadFig(in, context, read); }, left);
    fig.reset(read);
    return ok;
}

// The qualified call XFig::Write bypasses virtual dispatch, so only the base class fields are
// written, even though `fig` is a polyline.
XByteArray CommonPart(const XFig& fig)
{
    return Written([&](XDataOutputStream& out) { fig.XFig::Write(out); });
}

FigPtr MakePolyline(const Points& points)
{
    auto* fig = new XPolylineFig();
    XArray<XPoint> list;
    for (const XPoint& p : points) {
        list.Append(p);
    }
    // The state carries an empty box and an identity transform, and only the vertices matter here.
    // OnChildChanged must follow, because it derives the real box from the vertices.
    const XPolylineGeomState state(0, 0, 0, 0, 0, 0, XMatrix(), list);
    fig->RestoreGeometry(&state);
    fig->OnChildChanged();
    return FigPtr(fig);
}

Points VerticesOf(const XFig& fig)
{
    // The local array keeps the storage alive while both pointers into it are used to build the
    // vector.
    const XArray<XPoint> points = fig.GetPoints();
    return Points(points.Data(), points.Data() + points.Count());
}

const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();
// The first double above the limit. It must be refused, while maxCoordinate itself is accepted, so
// the two together pin the comparison to exactly the bound.
const double beyond = std::nextafter(XFigBounds::maxCoordinate, inf);

}  // namespace

TEST(XPolylineFigRecord, AppendsTheVertexCountAndTheVerticesToTheCommonPart)
{
    FigPtr fig = MakePolyline({{0, 0.5}, {100, 0.5}, {100, -30.25}});
    // The expected bytes are put together by hand: a 4-byte type, the common part, a 4-byte count,
    // then x and y as 8-byte doubles for each vertex. Three vertices therefore end the entry with
    // 4 + 48 bytes, and the tests below that patch records rely on that tail.
    const XByteArray expected = Written([&](XDataOutputStream& out) {
        out.WriteInt32(XPolylineFig::polylineType);
        out.WriteBytes(CommonPart(*fig).Data(), CommonPart(*fig).Length());
        out.WriteInt32(3);
        out.WriteDouble(0).WriteDouble(0.5).WriteDouble(100).WriteDouble(0.5).WriteDouble(100).WriteDouble(-30.25);
    });
    EXPECT_EQ(Hex(Entry(*fig)), Hex(expected));
}

TEST(XPolylineFigRecord, IsWrittenAgainUnchangedAfterReading)
{
    struct Case
    {
        const char* what;
        std::function<FigPtr()> make;
    };
    const Case cases[] = {
        {"new, with no vertices", [] { return FigPtr(new XPolylineFig()); }},
        {"drawn like a box",
         [] {
             FigPtr fig(XFigFactory::Instance().CreateFig(XPolylineFig::polylineType, 0, 0, 0, 0, true));
             fig->SetRectFromCorners(10, 10, 150, 90);
             // Setting the corners changes the vertices but not the box, so the refit on the next
             // line has to come before the figure is written or compared.
             fig->OnChildChanged();
             return fig;
         }},
        {"a vertex dragged, rotated, with text and shadow",
         [] {
             FigPtr fig = MakePolyline({{0, 0}, {50, 0}, {50, 80}, {120, 80}});
             fig->MovePoint(2, 70.125, 95);
             fig->Rotate(21);
             fig->SetText("route");
             fig->SetShadow(true);
             return fig;
         }},
        {"resized and moved",
         [] {
             FigPtr fig = MakePolyline({{0, 0}, {100, 0}, {100, 30}});
             // The box of 100 by 30 becomes 300 by 11 at (-40, 7), so the vertices turn into (-40,
             // 7), (260, 7), (260, 18). The move then shifts them by quarters and halves, which
             // doubles hold exactly.
             fig->SetRect(-40, 7, 300, 11);
             fig->Move(0.5, -0.25);
             return fig;
         }},
        {"a slanted segment and a repeated vertex", [] { return MakePolyline({{0, 0}, {0, 0}, {30, 40}, {30, 90}}); }},
        {"one vertex", [] { return MakePolyline({{3, 4}}); }},
    };
    for (const Case& c : cases) {
        FigPtr fig = c.make();
        const XByteArray bytes = Entry(*fig);
        FigPtr copy;
        int64_t left = -1;
        ASSERT_TRUE(ReadEntry(bytes, copy, &left)) << c.what;
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(left, 0) << c.what;
        EXPECT_EQ(copy->GetClassInfo(), XPolylineFig::ClassInfo()) << c.what;
        EXPECT_EQ(VerticesOf(*copy), VerticesOf(*fig)) << c.what;
        EXPECT_EQ(copy->GetRect(), fig->GetRect()) << c.what;
        EXPECT_EQ(copy->GetTransform(), fig->GetTransform()) << c.what;
        // Writing the copy again also covers fields that have no comparison above, such as the
        // text and the shadow. The ids are passed for both entries because they are the one
        // difference allowed.
        EXPECT_TRUE(SameExceptIds(bytes, {fig->GetId()}, Entry(*copy), {copy->GetId()})) << c.what;
    }
}

// Counts that are negative, beyond the largest list, or larger than the bytes that follow are refused before
// any vertex is read (so before the list is allocated); so is any vertex outside the bounds.
TEST(XPolylineFigRecord, HostileRecordsAreRefused)
{
    FigPtr fig = MakePolyline({{0, 0}, {100, 0}, {100, 30}});
    const XByteArray bytes = Entry(*fig);
    // Offsets are counted back from the end, so they hold whatever the length of the common part:
    // three vertices of 16 bytes, preceded by the 4-byte count.
    const int countAt = bytes.Length() - 4 - 3 * 16;
    const int firstVertexAt = countAt + 4;
    struct Case
    {
        std::string what;
        XByteArray damaged;
    };
    // Each count targets a different limit. The largest permitted count passes a range check, so
    // only comparing it with the 48 bytes that follow can refuse it; likewise a count of 4 needs
    // 64 bytes.
    std::vector<Case> cases = {
        {"count -1", PatchedInt32(bytes, countAt, -1)},
        {"count of the smallest int", PatchedInt32(bytes, countAt, std::numeric_limits<int32_t>::min())},
        {"count of the largest int", PatchedInt32(bytes, countAt, std::numeric_limits<int32_t>::max())},
        {"count one beyond the largest list", PatchedInt32(bytes, countAt, XPolylineFig::maxPointCount + 1)},
        {"count of the largest list with three vertices stored",
         PatchedInt32(bytes, countAt, XPolylineFig::maxPointCount)},
        {"count one more than stored", PatchedInt32(bytes, countAt, 4)},
    };
    const double values[] = {notANumber, inf, -inf, beyond, -beyond, 1e300, -1e300};
    // Even numbers are x and odd ones y, so coordinate 3 is the y of the second vertex, 24 bytes
    // after the first vertex starts. Every position is tried with every bad value, so a check that
    // covers only one axis or only the first vertex fails here.
    for (int coordinate = 0; coordinate < 6; ++coordinate) {
        for (double value : values) {
            cases.push_back({"coordinate " + std::to_string(coordinate) + " = " + std::to_string(value),
                             PatchedDouble(bytes, firstVertexAt + 8 * coordinate, value)});
        }
    }
    for (const Case& c : cases) {
        FigPtr copy;
        EXPECT_FALSE(ReadEntry(c.damaged, copy)) << c.what;
        EXPECT_EQ(copy, nullptr) << c.what;
    }
}

TEST(XPolylineFigRecord, FewerVerticesThanStoredLeaveTheRestUnread)
{
    // A count smaller than the list is a shorter, valid polyline; the reader of the layer finds the rest.
    FigPtr fig = MakePolyline({{0, 0}, {100, 0}, {100, 30}});
    const XByteArray bytes = Entry(*fig);
    FigPtr copy;
    int64_t left = -1;
    // With the count patched from 3 to 2, the reader takes 32 of the 48 vertex bytes and leaves
    // 16. The box is fitted to the two vertices read, hence its height of 0 although the stored
    // figure was 30 high.
    ASSERT_TRUE(ReadEntry(PatchedInt32(bytes, bytes.Length() - 4 - 3 * 16, 2), copy, &left));
    EXPECT_EQ(VerticesOf(*copy), (Points{{0, 0}, {100, 0}}));
    EXPECT_EQ(copy->GetRect(), XRect(0, 0, 100, 0));
    EXPECT_EQ(left, 16);
}

TEST(XPolylineFigRecord, VerticesAtTheBoundsAreRead)
{
    const double m = XFigBounds::maxCoordinate;
    // Each list touches the limit but spans no more than m on either axis, so the limit on the
    // size of the box is not what is being tried here.
    for (const Points& points : {Points{{-m, 0}, {0, 0}, {0, 1}}, Points{{0, m}, {1, m}, {1, 0}}}) {
        FigPtr fig = MakePolyline(points);
        FigPtr copy;
        ASSERT_TRUE(ReadEntry(Entry(*fig), copy));
        EXPECT_EQ(VerticesOf(*copy), points);
    }
}

// Every vertex within the bounds but the list so wide or tall that the box would not be: the record written
// after reading it would be refused, so it is refused now.
TEST(XPolylineFigRecord, VerticesFartherApartThanTheBoundsAreRefused)
{
    const double m = XFigBounds::maxCoordinate;
    struct Case
    {
        Points points;
        bool read;
    };
    // The first two lists span 2m on one axis and are refused. The last two span exactly m, the
    // widest extent that is still read.
    const Case cases[] = {
        {{{-m, 0}, {0, 0}, {m, 0}}, false},
        {{{0, m}, {0, 0}, {0, -m}}, false},
        {{{-m / 2, 0}, {0, 0}, {m / 2, 0}}, true},
        {{{0, 0}, {m, 0}, {m, -m}}, true},
    };
    for (const Case& c : cases) {
        // The figure starts with small vertices and the extreme ones are patched into its bytes,
        // so the record reaches the reader without any figure having held them.
        FigPtr fig = MakePolyline({{0, 0}, {1, 0}, {1, 1}});
        XByteArray bytes = Entry(*fig);
        const int firstVertexAt = bytes.Length() - 3 * 16;
        for (int i = 0; i < 3; ++i) {
            bytes = PatchedDouble(bytes, firstVertexAt + 16 * i, c.points[i].x);
            bytes = PatchedDouble(bytes, firstVertexAt + 16 * i + 8, c.points[i].y);
        }
        FigPtr copy;
        ASSERT_EQ(ReadEntry(bytes, copy), c.read)
            << "from (" << c.points[0].x << ", " << c.points[0].y << ") to (" << c.points[2].x << ", "
            << c.points[2].y << ")";
        if (c.read) {
            FigPtr again;
            EXPECT_TRUE(ReadEntry(Entry(*copy), again));
        }
    }
}

TEST(XPolylineFigRecord, EveryTruncationIsRefused)
{
    FigPtr fig = MakePolyline({{0, 0}, {100, 0}, {100, 30}});
    const XByteArray bytes = Entry(*fig);
    // The vertices come last, so losing a single byte already cuts the final y. Shorter prefixes
    // end inside the vertex list, the count or the common part, and the empty one lacks even the
    // type.
    for (int len = 0; len < bytes.Length(); ++len) {
        FigPtr copy;
        EXPECT_FALSE(ReadEntry(Prefix(bytes, len), copy)) << "length " << len;
        EXPECT_EQ(copy, nullptr);
    }
}
