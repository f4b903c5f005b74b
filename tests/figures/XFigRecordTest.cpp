// The stored common part of a figure record: layout, round trip, and refusal of damaged records.
#include "figures/XFig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "figures/XConnObject.h"
#include "figures/XFigBounds.h"
#include "figures/XFigFactory.h"
#include "figures/XReadContext.h"
#include "figures/XRecordTestSupport.h"
#include "figures/kinds/XRectFig.h"

namespace {

// Gives a figure up through Release, the reference-counted way out, instead of delete. A figure
// held in a FigPtr must therefore not be released a second time by the test.
struct FigReleaser
{
    void operator()(XFig* fig) const { fig->Release(); }
};
using FigPtr = std::unique_ptr<XFig, FigReleaser>;

// Offsets in the common part.
constexpr int idOffset = 0;
// Each value is an 8-byte double, so the geometry fills bytes 4 to 51, the matrix bytes 52 to 99,
// and the pen starts at 100. Past that point offsets depend on how long the stored pen and fill
// are.
constexpr int geometryOffset = 4;              // x, y, w, h, cx, cy
constexpr int matrixOffset = geometryOffset + 6 * 8;
constexpr int penOffset = matrixOffset + 6 * 8;

FigPtr NewFig()
{
    return FigPtr(new XFig(0, 0, 1, 1));
}

// A figure with every common field away from its default.
FigPtr RichFig()
{
    FigPtr fig(new XFig(10.5, -20.25, 120, 80));
    fig->Rotate(30);
    XArray<double> dashes;
    dashes.Append(4.0);
    dashes.Append(2.5);
    XPen pen(XColour(10, 20, 30), 2.5, XPen::SolidLine);
    // The dashes are stored although the style is solid, so the round trip covers them;
    // ImpossibleTransformsAreRefused later only switches the style to make them count.
    pen.SetDashes(dashes);
    fig->SetPen(pen);
    fig->SetFill(XFill(XColour(200, 100, 50), XColour::Blue(), 3));
    fig->SetAntialias(2);
    fig->SetLocked(true);
    fig->SetShowTooltip(true);
    fig->SetTooltipFixed(true);
    fig->SetName("\xE7\x9F\xA9\xE5\xBD\xA2 A");
    fig->SetTooltip("tip");
    fig->SetText("line one\nline two");
    fig->SetTextColour(XColour(1, 2, 3));
    fig->SetTextAlign(0x100);
    fig->SetFont(XFont(XString("Sans Bold Italic 13")));
    fig->SetTextVisible(false);
    fig->SetShadow(true);
    fig->SetShadowFill(XFill(XColour(9, 9, 9)));
    fig->SetShadowOffset(XPoint(-3.5, 7.25));
    return fig;
}

// Without a context the record is read into a throw-away one; a test that wants to look up ids
// afterwards passes its own. ReadFromBytes reports the unread byte count through left, which is 0
// when the record was used up exactly.
bool ReadFig(const XByteArray& bytes, XFig& fig, XReadContext* context = nullptr, int64_t* left = nullptr)
{
    XReadContext own;
    XReadContext& used = context != nullptr ? *context : own;
    return ReadFromBytes(bytes, [&](XDataInputStream& in) { return fig.Read(in, used); }, left);
}

// Finds the drag-hidden byte by measuring the stored pen and fill of this very figure, since their
// lengths vary, for example with the number of dashes. The 3 skips the single bytes for antialias,
// locked and show-tooltip that come before it.
int DragHiddenOffset(const XFig& fig)
{
    return penOffset + Stored(fig.GetPen()).Length() + Stored(fig.GetFill()).Length() + 3;
}

}  // namespace

TEST(XFigRecord, CommonPartStartsWithIdGeometryAndMatrixAndEndsWithNoConnectionObject)
{
    FigPtr fig = RichFig();
    const XByteArray bytes = Stored(*fig);
    // Builds the expected bytes field by field with the plain stream calls, so a reordered, added
    // or dropped field in the figure's own Write shows up as a difference in the hex dump.
    const XByteArray expectedStart = Written([&](XDataOutputStream& out) {
        out.WriteInt32(fig->GetId());
        const XRect r = fig->GetRect();
        out.WriteDouble(r.x).WriteDouble(r.y).WriteDouble(r.width).WriteDouble(r.height);
        out.WriteDouble(fig->GetCenter().x).WriteDouble(fig->GetCenter().y);
        out.WriteMatrix(fig->GetTransform());
        fig->GetPen().Write(out);
        fig->GetFill().Write(out);
        // The order is antialias, locked, show tooltip, drag hidden, tooltip fixed. Only drag
        // hidden is false here, which is what makes it tell apart from its neighbours.
        out.WriteByte(2).WriteBool(true).WriteBool(true).WriteBool(false).WriteBool(true);
        out.WriteString(fig->GetName()).WriteString(fig->GetTooltip()).WriteString(fig->GetText());
    });
    ASSERT_GT(bytes.Length(), expectedStart.Length());
    EXPECT_EQ(Hex(Prefix(bytes, expectedStart.Length())), Hex(expectedStart));

    const XByteArray expectedEnd = Written([&](XDataOutputStream& out) {
        out.WriteBool(false).WriteBool(true);
        fig->GetShadowFill().Write(out);
        // The closing -1 stands where the kind of a connection object would be and means that
        // there is none.
        out.WriteDouble(-3.5).WriteDouble(7.25).WriteInt32(-1);
    });
    // The end is located by counting back from the last byte, because text colour, alignment and
    // font lie between the two checked parts and are left to the round trip test.
    const int tail = bytes.Length() - expectedEnd.Length();
    EXPECT_EQ(Hex(XByteArray(bytes.Data() + tail, expectedEnd.Length())), Hex(expectedEnd));
}

TEST(XFigRecord, RoundTripKeepsEveryCommonField)
{
    FigPtr original = RichFig();
    const XByteArray bytes = Stored(*original);
    FigPtr copy = NewFig();
    XReadContext context;
    // Starts at a value the reader cannot leave behind, so the 0 expected below proves that the
    // count was really set.
    int64_t left = -1;
    ASSERT_TRUE(ReadFig(bytes, *copy, &context, &left));
    EXPECT_EQ(left, 0);
    // The context files the new figure under the id found in the record, the original's, which is
    // how an object can be found by its stored id.
    EXPECT_EQ(context.FindObject(original->GetId()), copy.get());

    EXPECT_EQ(copy->GetRect().x, 10.5);
    EXPECT_EQ(copy->GetRect().y, -20.25);
    EXPECT_EQ(copy->GetCenter().x, original->GetCenter().x);
    EXPECT_EQ(copy->GetTransform().xy, original->GetTransform().xy);
    EXPECT_EQ(copy->GetPen(), original->GetPen());
    EXPECT_EQ(copy->GetFill(), original->GetFill());
    EXPECT_EQ(copy->GetAntialias(), 2);
    EXPECT_TRUE(copy->IsLocked());
    EXPECT_TRUE(copy->ShowsTooltip());
    EXPECT_TRUE(copy->IsTooltipFixed());
    EXPECT_EQ(copy->GetName(), original->GetName());
    EXPECT_EQ(copy->GetTooltip(), original->GetTooltip());
    EXPECT_EQ(copy->GetText(), original->GetText());
    EXPECT_EQ(copy->GetTextColour(), original->GetTextColour());
    EXPECT_EQ(copy->GetTextAlign(), 0x100);
    EXPECT_EQ(copy->GetFont().GetPointSize(), 13);
    EXPECT_TRUE(copy->GetFont().IsItalic());
    EXPECT_FALSE(copy->IsTextVisible());
    EXPECT_TRUE(copy->HasShadow());
    EXPECT_EQ(copy->GetShadowFill(), original->GetShadowFill());
    EXPECT_EQ(copy->GetShadowOffset().x, -3.5);
    EXPECT_EQ(copy->GetShadowOffset().y, 7.25);
    EXPECT_EQ(copy->GetConnObject(), nullptr);

    // Writing the copy out again also catches fields that are not compared one by one above. The
    // two figures have different ids, so those are excepted from the byte comparison.
    const XByteArray again = Stored(*copy);
    EXPECT_TRUE(SameExceptIds(bytes, {original->GetId()}, again, {copy->GetId()}));
}

TEST(XFigRecord, DragHiddenIsNeitherStoredNorRestored)
{
    FigPtr fig = RichFig();
    fig->SetDragHidden(true);
    const XByteArray bytes = Stored(*fig);
    const int offset = DragHiddenOffset(*fig);
    // The flag is true on the figure, yet its place in the record holds 0: the byte is kept for
    // the layout, not for its value.
    EXPECT_EQ(bytes.Data()[offset], 0);

    FigPtr copy = NewFig();
    copy->SetDragHidden(true);
    // Both ways of ending up hidden are tried at once: the record is patched to say 1, and the
    // target was hidden before reading. Read has to clear the flag whatever either of them says.
    ASSERT_TRUE(ReadFig(Patched(bytes, offset, "\x01", 1), *copy));
    EXPECT_FALSE(copy->IsDragHidden());
}

TEST(XFigRecord, ConnectionObjectIsStoredAfterItsKind)
{
    FigPtr fig = NewFig();
    fig->SetConnObject(new XConnObject("named"));
    const XByteArray bytes = Stored(*fig);
    const XByteArray object = Stored(*fig->GetConnObject());
    // The record ends with a 4-byte kind followed by the object's own record, so the kind sits 4
    // bytes before the object's length counted from the end. A plain XConnObject is kind 0.
    const int kindOffset = bytes.Length() - object.Length() - 4;
    EXPECT_EQ(Hex(XByteArray(bytes.Data() + kindOffset, 4)), "00 00 00 00");
    FigPtr copy = NewFig();
    ASSERT_TRUE(ReadFig(bytes, *copy));
    ASSERT_NE(copy->GetConnObject(), nullptr);
    EXPECT_STREQ(copy->GetConnObject()->GetName().CStr(), "named");
    // The figure is the sole holder of the object it read; a higher count would keep the object
    // alive after the figure is gone.
    EXPECT_EQ(copy->GetConnObject()->GetRefCount(), 1);
}

TEST(XFigRecord, UnknownConnectionObjectKindIsRefused)
{
    const XByteArray bytes = Stored(*NewFig());
    // A figure without a connection object ends with the kind, so the last four bytes can be
    // patched directly. Kinds 0 to 6 are known and -1 means none, which makes 7 and -2 the nearest
    // values on either side that must fail.
    for (int32_t kind : {7, 8, -2, INT32_MAX, INT32_MIN}) {
        FigPtr copy = NewFig();
        EXPECT_FALSE(ReadFig(PatchedInt32(bytes, bytes.Length() - 4, kind), *copy)) << "kind " << kind;
    }
}

TEST(XFigRecord, KnownConnectionObjectKindWithoutItsRecordIsRefused)
{
    const XByteArray bytes = Stored(*NewFig());
    // The kind promises an object but the bytes stop right after it. The read must fail for each
    // known kind and must not leave a half-read object on the figure.
    for (int32_t kind = 0; kind <= 6; ++kind) {
        FigPtr copy = NewFig();
        EXPECT_FALSE(ReadFig(PatchedInt32(bytes, bytes.Length() - 4, kind), *copy)) << "kind " << kind;
        EXPECT_EQ(copy->GetConnObject(), nullptr);
    }
}

TEST(XFigRecord, NonFiniteGeometryIsRefused)
{
    FigPtr fig = RichFig();
    const XByteArray bytes = Stored(*fig);
    // Counted from the end: 4 bytes for the missing connection object's kind, and before them the
    // two 8-byte doubles of the shadow offset.
    const int shadowOffset = bytes.Length() - 4 - 16;
    struct Field
    {
        const char* name;
        int offset;
    };
    const Field fields[] = {
        {"x", geometryOffset},       {"y", geometryOffset + 8},   {"w", geometryOffset + 16},
        {"h", geometryOffset + 24},  {"cx", geometryOffset + 32}, {"cy", geometryOffset + 40},
        {"xx", matrixOffset},        {"yx", matrixOffset + 8},    {"xy", matrixOffset + 16},
        {"yy", matrixOffset + 24},   {"x0", matrixOffset + 32},   {"y0", matrixOffset + 40},
        {"shadow x", shadowOffset},  {"shadow y", shadowOffset + 8},
    };
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (const Field& field : fields) {
        for (double value : bad) {
            // A fresh target for each of the 14 fields times 3 values, so nothing left over from
            // an earlier refused read can influence the next one.
            FigPtr copy = NewFig();
            EXPECT_FALSE(ReadFig(PatchedDouble(bytes, field.offset, value), *copy))
                << field.name << " = " << value;
        }
    }
}

// Values no document of this program holds, field by field.
TEST(XFigRecord, GeometryBeyondTheBoundsIsRefused)
{
    FigPtr fig = RichFig();
    const XByteArray bytes = Stored(*fig);
    const int shadowOffset = bytes.Length() - 4 - 16;
    // The very next double above the limit. Using it shows that the limit is applied exactly, not
    // only against values that are wildly too large.
    const double beyond = std::nextafter(XFigBounds::maxCoordinate, std::numeric_limits<double>::infinity());
    const double beyondLinear = std::nextafter(XFigBounds::maxLinear, std::numeric_limits<double>::infinity());
    struct Case
    {
        const char* field;
        int offset;
        double value;
    };
    // The four linear matrix entries have a far lower limit than the coordinates: 1e5 is already
    // refused for xy, while coordinates above two million are accepted by the extreme geometry
    // test below. Negative values are included because the limit is on the magnitude.
    const Case cases[] = {
        {"x", geometryOffset, -1e300},         {"x", geometryOffset, beyond},
        {"y", geometryOffset + 8, -beyond},    {"w", geometryOffset + 16, 1e15},
        {"w", geometryOffset + 16, -beyond},   {"h", geometryOffset + 24, beyond},
        {"cx", geometryOffset + 32, 1e12},     {"cy", geometryOffset + 40, -beyond},
        {"xx", matrixOffset, -beyondLinear},   {"yx", matrixOffset + 8, 1e10},
        {"xy", matrixOffset + 16, 1e5},        {"yy", matrixOffset + 24, 262144},
        {"x0", matrixOffset + 32, 1e12},       {"y0", matrixOffset + 40, -beyond},
        {"shadow x", shadowOffset, beyond},    {"shadow y", shadowOffset + 8, -1e9},
    };
    for (const Case& c : cases) {
        FigPtr copy = NewFig();
        EXPECT_FALSE(ReadFig(PatchedDouble(bytes, c.offset, c.value), *copy)) << c.field << " = " << c.value;
    }
}

// The transforms fuzzing found (with the dashed pen that made the first one hang a stroke) and transforms that
// cannot be inverted.
TEST(XFigRecord, ImpossibleTransformsAreRefused)
{
    struct Case
    {
        const char* what;
        XMatrix transform;
    };
    // Size and invertibility are separate conditions. The first case has determinant 1 and fails
    // only for its size; (2, 1, 4, 2) has small entries but determinant 2 * 2 - 1 * 4 = 0. The
    // last has determinant 1e-14, not zero but too close to it.
    const Case cases[] = {
        {"stretched until a dashed stroke never ends", XMatrix(1, 1e10, 0, 1, 0, 0)},
        {"moved beyond the toolkit's range", XMatrix(1, 0, 0, 1, 1e12, 0)},
        {"scaled until the font size turns negative", XMatrix(1, 0, 0, 262144, 0, 0)},
        {"collapsed to a point", XMatrix(0, 0, 0, 0, 10, 10)},
        {"collapsed onto a line", XMatrix(2, 1, 4, 2, 0, 0)},
        {"shrunk 10^7 times each way", XMatrix(1e-7, 0, 0, 1e-7, 0, 0)},
    };
    for (const Case& c : cases) {
        FigPtr fig = RichFig();
        XPen dashed = fig->GetPen();
        dashed.SetStyle(XPen::Dash);
        // Guards the setup: if changing the style dropped the dashes, the case would no longer
        // cover the dashed stroke it is meant for.
        ASSERT_GT(dashed.GetDashes().Count(), 0);
        fig->SetPen(dashed);
        fig->SetTransform(c.transform);
        FigPtr copy = NewFig();
        // The transform is put on the figure directly and written out as it is; the refusal has to
        // come from Read.
        EXPECT_FALSE(ReadFig(Stored(*fig), *copy)) << c.what;
    }
}

// Geometry the program makes at the edges of what it allows: figures at the far corners of the largest page
// (2^20 pixels wide and tall, its origin within ±2^20), moved, rotated, sheared and scaled up and down as a group
// scales its members; each is read and written again unchanged.
TEST(XFigRecord, BelievableExtremeGeometryIsReadAndWrittenAgainUnchanged)
{
    const double page = 1 << 20;
    // A page whose origin is at 2^20 and which is 2^20 wide ends at 2^21 = 2097152, the farthest
    // corner a figure can touch.
    const double far = 2 * page;
    // A group scaling its members by `s` about (px, py), after their own transform.
    auto scaleAbout = [](XFig& fig, double s, double px, double py) {
        // The translation keeps (px, py) fixed: with s = 60 it is px - 60 * px = -59 * px, so px
        // goes to 60 * px - 59 * px = px. The figure's own transform comes first in the product,
        // the group's scaling after it.
        fig.SetTransform(fig.GetTransform().Multiply(XMatrix(s, 0, 0, s, px - s * px, py - s * py)));
    };
    struct Case
    {
        const char* what;
        std::function<FigPtr()> make;
    };
    const Case cases[] = {
        {"rotated at the far corner",
         [&] {
             FigPtr fig(new XFig(far - 300, far - 200, 300, 200));
             fig->Rotate(137);
             return fig;
         }},
        {"turned half round and scaled up 60 times about the far corner",
         [&] {
             FigPtr fig(new XFig(far - 300, far - 200, 300, 200));
             fig->Rotate(180);
             // The half turn leaves a translation of 2 * far - 300 in x. Scaling makes it 60 * (2
             // * far - 300) - 59 * far = 61 * far - 18000, about 1.28e8, so the coordinate limit
             // must leave room well beyond the page itself.
             scaleAbout(*fig, 60, far, far);
             return fig;
         }},
        {"rotated and shrunk 10^4 times about the near corner",
         [&] {
             FigPtr fig(new XFig(-page, -page, page, page));
             fig->Rotate(45);
             // The determinant becomes 1e-8 and must still count as invertible, against the 1e-14
             // refused above. Tightening that threshold has to stay between the two.
             scaleAbout(*fig, 1e-4, -page, -page);
             return fig;
         }},
        {"as large as the page, sheared and moved from corner to corner",
         [&] {
             FigPtr fig(new XFig(-page, -page, page, page));
             fig->Shear(0.5, 0.25);
             // Moves the box from the corner at -2^20 to the one ending at 2^21, with the shear's
             // translation rebuilt for the new place.
             fig->Move(2 * page, 2 * page);
             return fig;
         }},
        {"rotated about a centre at the opposite corner",
         [&] {
             FigPtr fig(new XFig(far - 10, -page, 10, 10));
             // The turn is made about this centre, three page widths from the figure in each
             // direction, so the matrix carries a large translation: -3 * page in x and page in y.
             fig->SetCenter(-page, far);
             fig->Rotate(-90);
             return fig;
         }},
        {"scaled up as far as a transform may be",
         [&] {
             FigPtr fig(new XFig(0, 0, 2, 1));
             // Exactly the limit, which is still allowed; the bounds test above refuses the next
             // double after it.
             scaleAbout(*fig, XFigBounds::maxLinear, 0, 0);
             return fig;
         }},
    };
    for (const Case& c : cases) {
        FigPtr fig = c.make();
        fig->SetShadow(true);
        fig->SetShadowOffset(XPoint(-400, 300));
        const XByteArray bytes = Stored(*fig);
        FigPtr copy = NewFig();
        ASSERT_TRUE(ReadFig(bytes, *copy)) << c.what;
        EXPECT_EQ(copy->GetTransform(), fig->GetTransform()) << c.what;
        EXPECT_EQ(copy->GetRect(), fig->GetRect()) << c.what;
        EXPECT_EQ(copy->GetCenter(), fig->GetCenter()) << c.what;
        // The byte comparison is the strict one: a value changed in its last bit by reading or
        // writing would show here.
        EXPECT_TRUE(SameExceptIds(bytes, {fig->GetId()}, Stored(*copy), {copy->GetId()})) << c.what;
    }
}

TEST(XFigRecord, EveryTruncationIsRefused)
{
    const XByteArray bytes = Stored(*RichFig());
    // Runs from the empty input to one byte short of the whole record. No field is optional, so
    // stopping at any of these points must fail rather than fall back to defaults.
    for (int len = 0; len < bytes.Length(); ++len) {
        FigPtr copy = NewFig();
        EXPECT_FALSE(ReadFig(Prefix(bytes, len), *copy)) << "length " << len;
    }
}

TEST(XFigRecord, HostileStringLengthsFailWithoutReadingFurther)
{
    FigPtr fig = NewFig();
    fig->SetName("n");
    const XByteArray bytes = Stored(*fig);
    // The name follows two single bytes, drag hidden and tooltip fixed.
    const int nameOffset = DragHiddenOffset(*fig) + 2;
    // A string is a 4-byte big-endian length that counts the terminating zero, then the bytes: "n"
    // has length 2. The check pins the offset before it is patched.
    ASSERT_EQ(Hex(XByteArray(bytes.Data() + nameOffset, 6)), "00 00 00 02 6E 00");
    // Two lengths far beyond the bytes that remain and two negative ones. None may be used as a
    // size for allocating or skipping.
    for (int32_t length : {0x7fffffff, -1, INT32_MIN, 0x10000}) {
        FigPtr copy = NewFig();
        EXPECT_FALSE(ReadFig(PatchedInt32(bytes, nameOffset, length), *copy)) << "length " << length;
    }
}

TEST(XFigRecord, GbkTextsAreReadAsUtf8)
{
    FigPtr fig = NewFig();
    // These bytes are not valid UTF-8. Two GBK characters of two bytes each come back as two UTF-8
    // characters of three bytes each.
    fig->SetName("\xBE\xD8\xD0\xCE");
    fig->SetTooltip("\xB5\xD8\xD0\xCE");
    fig->SetText("\xCE\xC4\xD7\xD6");
    FigPtr copy = NewFig();
    ASSERT_TRUE(ReadFig(Stored(*fig), *copy));
    EXPECT_STREQ(copy->GetName().CStr(), "\xE7\x9F\xA9\xE5\xBD\xA2");     // 矩形
    EXPECT_STREQ(copy->GetTooltip().CStr(), "\xE5\x9C\xB0\xE5\xBD\xA2");  // 地形
    EXPECT_STREQ(copy->GetText().CStr(), "\xE6\x96\x87\xE5\xAD\x97");     // 文字
}

// A description is what Pango reads when the text is laid out; any text is one, kept as stored.
TEST(XFigRecord, AnyFontDescriptionIsKeptAndTheRestOfTheRecordReads)
{
    FigPtr fig = NewFig();
    fig->SetName("a");
    fig->SetTooltip("b");
    fig->SetText("c");
    const XByteArray bytes = Stored(*fig);
    // The font follows text colour and alignment, after the three one-letter strings.
    const int fontOffset = DragHiddenOffset(*fig) + 2 + 3 * 6 + 4 + 4;
    const XByteArray font = Written([](XDataOutputStream& out) { out.WriteCString("\x01\x02 not a font"); });
    const int storedFontLength = 4 + fig->GetFont().GetDescription().Length() + 1;
    // The new description differs in length from the old one, so the record is spliced from head,
    // new font and tail instead of being patched in place.
    XByteArray patched(bytes.Data(), fontOffset);
    patched.Append(font);
    patched.Append(bytes.Data() + fontOffset + storedFontLength, bytes.Length() - fontOffset - storedFontLength);
    FigPtr copy = NewFig();
    ASSERT_TRUE(ReadFig(patched, *copy));
    EXPECT_EQ(XString("\x01\x02 not a font"), copy->GetFont().GetDescription());
    EXPECT_STREQ(copy->GetText().CStr(), "c");
}

TEST(XFigFactoryRecord, StoredTypesWithoutAKindOfTheirOwnAreRefused)
{
    // The ids built silently as rectangles would misread every following record.
    for (int type : {7, 21, 31, 40, 99, -2}) {
        EXPECT_EQ(XFigFactory::Instance().CreateStoredFig(type), nullptr) << "type " << type;
    }
    // The positive counterpart: a type with its own kind is built, and the caller owns the result,
    // hence the FigPtr.
    FigPtr rect(XFigFactory::Instance().CreateStoredFig(XFig::rectType));
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->GetType(), XFig::rectType);
}

TEST(XFigFactoryRecord, FigEntryRoundTripAndEmptyEntry)
{
    FigPtr fig(new XRectFig(10.5, -20.25, 120, 80));
    fig->SetName("方框 box");
    const XByteArray bytes = Written([&](XDataOutputStream& out) {
        XFigFactory::Instance().WriteFig(out, fig.get());
        XFigFactory::Instance().WriteFig(out, nullptr);
    });
    XFig* first = nullptr;
    // A made-up non-null pointer that is never followed. It shows that an empty entry sets the
    // result to null instead of leaving it alone.
    XFig* second = reinterpret_cast<XFig*>(1);
    XReadContext context;
    // Both entries come from one stream, so the second read also proves that the first stopped
    // exactly at its end. An empty entry counts as success; only the null result tells it from a
    // figure.
    ASSERT_TRUE(ReadFromBytes(bytes, [&](XDataInputStream& in) {
        return XFigFactory::Instance().ReadFig(in, context, first)
               && XFigFactory::Instance().ReadFig(in, context, second);
    }));
    // Takes ownership before the assertion, which would otherwise leave the test with the figure
    // unreleased.
    FigPtr hold(first);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), fig->GetName());
    EXPECT_EQ(second, nullptr);
}

TEST(XFigFactoryRecord, FigEntryOfUnknownTypeFailsAndYieldsNothing)
{
    const XByteArray bytes = Written([&](XDataOutputStream& out) {
        // An entry is the type followed by the figure's record. The record here is complete, so
        // the type alone can be the cause of the failure.
        out.WriteInt32(34);
        NewFig()->Write(out);
    });
    XFig* fig = reinterpret_cast<XFig*>(1);
    XReadContext context;
    EXPECT_FALSE(ReadFromBytes(bytes, [&](XDataInputStream& in) {
        return XFigFactory::Instance().ReadFig(in, context, fig);
    }));
    // A failed read clears the caller's pointer, so the bogus value set above must be gone.
    EXPECT_EQ(fig, nullptr);
}
