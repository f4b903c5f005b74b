/*
 * Tests the rulers beside the page in three stages: the ticks computed from a View, the ruler
 * windows that build such a View from their settings and the parent's scroll position, and the
 * pixels that are finally drawn. ComputeTicks, LabelPosition, LabelStride and Draw are static, so
 * most cases need no window. Tables cover ordinary views as well as extreme scales, origins and
 * lengths, for which the number of ticks must stay bounded. The window tests check which settings
 * are refused and that ticks follow the scrolling page.
 */
#include "widgets/XRulerCornerCtrl.h"
#include "widgets/XRulerCtrl.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
using Tick = XRulerCtrl::Tick;
using View = XRulerCtrl::View;

// The unit keeps the default of View; WithUnit changes it for the few cases that need another.
View MakeView(bool horizontal, int length, int scrollPos, int origin, int pageSize, double scale)
{
    View view;
    view.horizontal = horizontal;
    view.length = length;
    view.scrollPos = scrollPos;
    view.origin = origin;
    view.pageSize = pageSize;
    view.scale = scale;
    return view;
}

// The result points into the vector passed in, so it is valid only as long as that vector. It is
// null when no tick lies exactly at the position.
const Tick* FindTick(const std::vector<Tick>& ticks, int position)
{
    for (const Tick& tick : ticks) {
        if (tick.position == position) {
            return &tick;
        }
    }
    return nullptr;
}

struct TickCase
{
    const char* name;
    View view;
    std::vector<Tick> present;   // each must appear exactly like this
    std::vector<int> absent;     // no tick at these positions
};

void PrintTo(const TickCase& c, std::ostream* os)
{
    *os << c.name;
}

class RulerTicks : public ::testing::TestWithParam<TickCase>
{
};

// A horizontal tick lies at origin + mm × scale - scroll: with origin 100 and scale 4, 10 mm is at
// 140, or at 110 once scrolled by 30. A vertical ruler counts upward from the bottom of the page,
// at origin + page size - scroll - mm × scale: 50 + 200 - 40 = 210 for zero and 170 for 10 mm.
TEST_P(RulerTicks, LieWhereTheMillimetresOfThePageAre)
{
    const TickCase& c = GetParam();
    const std::vector<Tick> ticks = XRulerCtrl::ComputeTicks(c.view);
    for (const Tick& expected : c.present) {
        const Tick* tick = FindTick(ticks, expected.position);
        ASSERT_NE(nullptr, tick) << "no tick at " << expected.position;
        EXPECT_EQ(expected.offset, tick->offset) << "at " << expected.position;
        EXPECT_EQ(expected.labelled, tick->labelled) << "at " << expected.position;
        // The value matters only where a label is written; the zeros given for unlabelled ticks in
        // the table are fillers.
        if (expected.labelled) {
            EXPECT_EQ(expected.value, tick->value) << "at " << expected.position;
        }
    }
    for (int position : c.absent) {
        EXPECT_EQ(nullptr, FindTick(ticks, position)) << "unexpected tick at " << position;
    }
    // Strictly rising positions rule out duplicates too, such as a 5 mm tick drawn again where a
    // 10 mm tick already stands.
    for (size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_LT(ticks[i - 1].position, ticks[i].position) << "ticks sorted and one per position";
    }
}

// The second number of a tick is its offset from the outer edge: 0 for tens of millimetres, 10 for
// fives, 12 for single ones, so a smaller offset means a longer line. With a scale of 3.78, 10 mm
// falls on 37.8 and is truncated to 37, and -37.8 becomes -37, toward zero. At 0.5 pixels per
// millimetre the single ticks are too close and vanish, while the fives, 2.5 pixels apart, remain:
// 5 mm is at 2.
INSTANTIATE_TEST_SUITE_P(
    Table, RulerTicks,
    ::testing::Values(
        TickCase{"HorizontalFourPixelsPerMmZeroAtPageLeftEdge",
                 MakeView(true, 400, 0, 100, 0, 4.0),
                 {{100, 0, true, 0}, {140, 0, true, 10}, {60, 0, true, -10}, {180, 0, true, 20},
                  {20, 0, true, -20}, {120, 10, false, 0}, {80, 10, false, 0}, {104, 12, false, 0},
                  {96, 12, false, 0}, {136, 12, false, 0}},
                 {101, 102, 138}},
        TickCase{"HorizontalScrolledMovesWithTheCanvas",
                 MakeView(true, 400, 30, 100, 0, 4.0),
                 {{70, 0, true, 0}, {110, 0, true, 10}, {30, 0, true, -10}, {90, 10, false, 0}},
                 {100, 140}},
        TickCase{"VerticalZeroAtPageBottomCountingUpward",
                 MakeView(false, 300, 0, 50, 200, 4.0),
                 {{250, 0, true, 0}, {210, 0, true, 10}, {170, 0, true, 20}, {290, 0, true, -10},
                  {230, 10, false, 0}, {246, 12, false, 0}, {254, 12, false, 0}, {50, 0, true, 50}},
                 {251, 248}},
        TickCase{"VerticalScrolledDown",
                 MakeView(false, 300, 40, 50, 200, 4.0),
                 {{210, 0, true, 0}, {170, 0, true, 10}, {250, 0, true, -10}},
                 {252}},
        TickCase{"VerticalWithoutPageHeightUsesClientHeight",
                 MakeView(false, 300, 0, 0, 0, 4.0),
                 {{300, 0, true, 0}, {260, 0, true, 10}},
                 {}},
        TickCase{"FractionalScaleTruncatesEachPosition",
                 MakeView(true, 200, 0, 0, 0, 3.78),
                 {{0, 0, true, 0}, {37, 0, true, 10}, {75, 0, true, 20}, {113, 0, true, 30},
                  {18, 10, false, 0}, {3, 12, false, 0}, {7, 12, false, 0}, {-37, 0, true, -10}},
                 {38, 76}},
        // A page that fits the window has no scroll range; its ruler still shows every visible millimetre.
        TickCase{"TicksSpanTheVisibleLengthBeyondThePage",
                 MakeView(true, 400, 0, 10, 100, 4.0),
                 {{10, 0, true, 0}, {50, 0, true, 10}, {14, 12, false, 0}, {6, 12, false, 0}, {90, 0, true, 20},
                  {250, 0, true, 60}, {370, 0, true, 90}, {410, 0, true, 100}, {450, 0, true, 110}},
                 {}},
        TickCase{"VerticalTicksSpanATallWindowAboveAndBelowThePage",
                 MakeView(false, 900, 0, 100, 400, 4.0),
                 {{500, 0, true, 0}, {100, 0, true, 100}, {20, 0, true, 120}, {900, 0, true, -100},
                  {940, 0, true, -110}},
                 {}},
        TickCase{"TicksTooDenseToSeeAreLeftOut",
                 MakeView(true, 400, 0, 0, 0, 0.5),
                 {{0, 0, true, 0}, {5, 0, true, 10}, {10, 0, true, 20}, {2, 10, false, 0}},
                 {1, 3, 4}}));

TEST(RulerTicks, LabelsSitBesideTheirTickReadingAlongTheRuler)
{
    const Tick tick{140, 0, true, 10};
    // The label starts 2 pixels after its tick, 140 + 2, at the outer edge of the ruler.
    EXPECT_EQ(wxPoint(142, 0), XRulerCtrl::LabelPosition(tick, true));
    // Vertical labels read upward and end 2 pixels above their tick.
    EXPECT_EQ(wxPoint(0, 138), XRulerCtrl::LabelPosition(tick, false));
}

struct HostileView
{
    const char* name;
    View view;
};

void PrintTo(const HostileView& c, std::ostream* os)
{
    *os << c.name;
}

class RulerHostileInput : public ::testing::TestWithParam<HostileView>
{
};

// Each series walks only the ticks that can be seen, and a series closer than 2 pixels is left out, so no view
// yields more ticks than three per visible pixel.
TEST_P(RulerHostileInput, StaysBoundedByTheVisibleLength)
{
    const View& view = GetParam().view;
    const std::vector<Tick> ticks = XRulerCtrl::ComputeTicks(view);
    // For a length of 500 this allows 3 × (508 + two label margins). The max keeps a negative
    // length from lowering the sum, which would become enormous in size_t if it fell below zero.
    const size_t bound = 3 * size_t(std::max(0, view.length) + 2 * XRulerCtrl::labelMargin + 8);
    EXPECT_LE(ticks.size(), bound);
    for (const Tick& tick : ticks) {
        // Ticks may lie a little outside the ruler, because the label of a tick beyond the edge
        // can still reach into the visible part.
        EXPECT_GE(tick.position, -XRulerCtrl::labelMargin);
        EXPECT_LE(tick.position, view.length + XRulerCtrl::labelMargin);
    }
}

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// Works on its own copy of the view, so it can wrap MakeView directly inside a table.
View WithUnit(View view, double unit)
{
    view.unit = unit;
    return view;
}

// At 2 pixels per millimetre the single ticks are just far enough apart to be drawn, which gives
// the fullest ruler. The far views combine INT_MIN and INT_MAX so that origin minus scroll
// position overflows an int; the positions have to be computed in a wider type. With a tiny or
// huge scale or unit, a loop over millimetres must not run far beyond the visible range.
INSTANTIATE_TEST_SUITE_P(
    Table, RulerHostileInput,
    ::testing::Values(HostileView{"ZeroScale", MakeView(true, 500, 0, 0, 0, 0.0)},
                      HostileView{"NaNScale", MakeView(false, 500, 0, 0, 0, nan)},
                      HostileView{"InfiniteScale", MakeView(true, 500, 0, 0, 0, inf)},
                      HostileView{"NegativeScale", MakeView(true, 500, 0, 0, 0, -4.0)},
                      HostileView{"TinyScale", MakeView(true, 500, 0, 0, 0, 1e-300)},
                      HostileView{"HugeScale", MakeView(false, 500, 0, 0, 0, 1e300)},
                      HostileView{"DensestDrawnScale", MakeView(true, 500, 0, 0, 0, 2.0)},
                      HostileView{"FarOrigin", MakeView(true, 500, INT_MIN, INT_MAX, 0, 4.0)},
                      HostileView{"FarScrolledVertical", MakeView(false, 500, INT_MAX, INT_MIN, INT_MAX, 4.0)},
                      HostileView{"NegativeLength", MakeView(true, -10, 0, 0, 0, 4.0)},
                      HostileView{"ZeroUnit", WithUnit(MakeView(true, 500, 0, 0, 0, 4.0), 0.0)},
                      HostileView{"NaNUnit", WithUnit(MakeView(true, 500, 0, 0, 0, 4.0), nan)},
                      HostileView{"HugeUnit", WithUnit(MakeView(true, 500, 0, 0, 0, 4.0), 1e300)}));

// Stricter than the bound above: a scale that is zero, negative or not finite must give no ticks
// at all.
TEST(RulerHostileInput, UnusableScaleDrawsNoTicks)
{
    for (double scale : {0.0, -1.0, nan, inf}) {
        EXPECT_TRUE(XRulerCtrl::ComputeTicks(MakeView(true, 500, 0, 0, 0, scale)).empty()) << scale;
    }
}

class RulerWindow : public ::testing::Test
{
protected:
    // The rulers in these tests are children of the frame and are deleted with it, so the tests do
    // not delete them.
    void SetUp() override { frame = new wxFrame(nullptr, wxID_ANY, "rulers"); }
    void TearDown() override { frame->Destroy(); }

    wxFrame* frame = nullptr;  // destroyed by the test
};

TEST_F(RulerWindow, RefusesScalesThatWouldDivideByZero)
{
    XRulerCtrl* ruler = new XRulerCtrl(true, frame);
    ruler->SetScale(4.0, 3.0);
    for (double bad : {0.0, -2.0, nan, inf, -inf}) {
        // Both axes are bad here, so both must keep the 4.0 and 3.0 set before.
        ruler->SetScale(bad, bad);
        EXPECT_EQ(4.0, ruler->GetScaleX()) << bad;
        EXPECT_EQ(3.0, ruler->GetScaleY()) << bad;
    }
    // The axes are judged separately: the NaN is ignored and x stays 4.0, while the good 5.0 is
    // taken for y.
    ruler->SetScale(nan, 5.0);
    EXPECT_EQ(4.0, ruler->GetScaleX());
    EXPECT_EQ(5.0, ruler->GetScaleY());
    // A horizontal ruler measures along x, so its scale is the x scale.
    EXPECT_EQ(4.0, ruler->GetScale());

    EXPECT_FALSE(ruler->SetUnit(0.0));
    EXPECT_FALSE(ruler->SetUnit(nan));
    EXPECT_EQ(1.0, ruler->GetUnit());
}

TEST_F(RulerWindow, RefusesNegativePageSizes)
{
    XRulerCtrl* ruler = new XRulerCtrl(false, frame);
    ruler->SetPageSize(800, 1100);
    // Here the pair is refused as a whole, unlike in SetScale: the height of 500 would be
    // acceptable alone but is dropped with the negative width.
    ruler->SetPageSize(-1, 500);
    EXPECT_EQ(800, ruler->GetPageWidth());
    EXPECT_EQ(1100, ruler->GetPageHeight());
    // Zero is a legal size. ComputeTicks then puts the zero of a vertical ruler at the bottom of
    // the window instead of the page.
    ruler->SetPageSize(0, 0);
    EXPECT_EQ(0, ruler->GetPageHeight());
}

TEST_F(RulerWindow, TakesThePageGeometryTheCanvasPassesOn)
{
    XRulerCtrl* horizontal = new XRulerCtrl(true, frame);
    XRulerCtrl* vertical = new XRulerCtrl(false, frame);
    // The calls go through the XPageRuler interface, as the canvas knows the rulers. The casts
    // give both list elements one type, without which the loop could not deduce it.
    for (XPageRuler* ruler : {static_cast<XPageRuler*>(horizontal), static_cast<XPageRuler*>(vertical)}) {
        ruler->SetPageSize(794, 1123);
        ruler->SetScale(3.78, 3.79);
        ruler->Repaint();
        // Repaint and ScrollBy only have to be callable through the interface; nothing below
        // checks an effect of theirs.
        ruler->ScrollBy(-20, 0);
    }
    static_cast<XPageRuler*>(horizontal)->SetOrigin(200, 0);
    static_cast<XPageRuler*>(vertical)->SetOrigin(0, 150);

    const View h = horizontal->GetView();
    EXPECT_TRUE(h.horizontal);
    EXPECT_EQ(200, h.origin);
    EXPECT_EQ(3.78, h.scale);
    // Both rulers received the same sizes and scales, and each View must pick its own axis: the
    // vertical one takes the height 1123 and the y scale 3.79.
    const View v = vertical->GetView();
    EXPECT_FALSE(v.horizontal);
    EXPECT_EQ(150, v.origin);
    EXPECT_EQ(1123, v.pageSize);
    EXPECT_EQ(3.79, v.scale);
}

TEST_F(RulerWindow, IsRegisteredUnderItsOwnNameWithTheCorner)
{
    XRulerCtrl* ruler = new XRulerCtrl(true, frame);
    XRulerCornerCtrl* corner = new XRulerCornerCtrl(frame);
    EXPECT_EQ(wxString("XRulerCtrl"), ruler->GetClassInfo()->GetClassName());
    EXPECT_EQ(wxString("XRulerCornerCtrl"), corner->GetClassInfo()->GetClassName());
    EXPECT_EQ("panel", ruler->GetName());
    wxObject* made = wxCreateDynamicObject("XRulerCtrl");
    EXPECT_NE(nullptr, wxDynamicCast(made, XRulerCtrl));
    // Created without a parent, so no window owns it and the test has to delete it.
    delete made;
}

// The page window scrolls the canvas and the rulers read its scroll position, so ticks move with the canvas.
TEST_F(RulerWindow, FollowsTheScrollPositionOfItsPageWindow)
{
    wxScrolledWindow* page = new wxScrolledWindow(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 300),
                                                  wxHSCROLL | wxVSCROLL);
    XRulerCtrl* horizontal = new XRulerCtrl(true, page);
    XRulerCtrl* vertical = new XRulerCtrl(false, page);
    // The grid fills row by row: corner and horizontal ruler, then vertical ruler and canvas. Only
    // the second column and row grow, so spare room goes to the canvas and the rulers keep their
    // thickness.
    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 2, 0, 0);
    grid->AddGrowableCol(1);
    grid->AddGrowableRow(1);
    grid->Add(new XRulerCornerCtrl(page), 0, wxEXPAND);
    grid->Add(horizontal, 1, wxEXPAND);
    grid->Add(vertical, 1, wxEXPAND);
    grid->Add(new wxWindow(page, wxID_ANY), 1, wxEXPAND);
    page->SetSizer(grid);
    frame->SetClientSize(420, 320);
    frame->Show();
    // One pixel per scroll unit, so the Scroll call below moves by 30 and 20 pixels. The range of
    // 1200 × 1000 is larger than the window, which leaves room for that movement.
    page->SetScrollbars(1, 1, 1200, 1000, 0, 0);
    horizontal->SetOrigin(200, 0);
    vertical->SetOrigin(0, 150);
    horizontal->SetScale(4.0, 4.0);
    vertical->SetScale(4.0, 4.0);
    vertical->SetPageSize(400, 600);

    page->Scroll(30, 20);
    // The rulers have no scroll bars of their own here; they must report the position of the page
    // window that contains them.
    EXPECT_EQ(30, horizontal->GetScrollPos(wxHORIZONTAL));
    EXPECT_EQ(20, vertical->GetScrollPos(wxVERTICAL));
    EXPECT_GE(horizontal->GetScrollRange(wxHORIZONTAL), 1000);

    const View h = horizontal->GetView();
    EXPECT_EQ(30, h.scrollPos);
    const std::vector<Tick> hTicks = XRulerCtrl::ComputeTicks(h);
    // Origin 200 less the 30 pixels scrolled puts zero at 170.
    const Tick* zero = FindTick(hTicks, 170);
    ASSERT_NE(nullptr, zero);
    EXPECT_TRUE(zero->labelled);
    EXPECT_EQ(0, zero->value);

    // The vertical ruler's zero is the page's bottom edge: 150 + 600 - 20.
    const std::vector<Tick> vTicks = XRulerCtrl::ComputeTicks(vertical->GetView());
    // Zero lies at 730, and 10 mm at 4 pixels each is 40 pixels further up, at 690.
    const Tick* ten = FindTick(vTicks, 730 - 40);
    ASSERT_NE(nullptr, ten);
    EXPECT_EQ(10, ten->value);
}

TEST_F(RulerWindow, IsThickEnoughForTheLongestTicksAndALabel)
{
    XRulerCtrl* ruler = new XRulerCtrl(true, frame);
    // The thickness is the height of a horizontal ruler and the width of a vertical one.
    EXPECT_GE(ruler->GetBestSize().y, 20);
    XRulerCtrl* vertical = new XRulerCtrl(false, frame);
    EXPECT_GE(vertical->GetBestSize().x, 20);
}

// Renders a ruler off-screen and reports which pixels are dark.
class RulerPicture
{
public:
    RulerPicture(const wxSize& size, const View& view) : bitmap(size.x, size.y, 24)
    {
        wxMemoryDC dc(bitmap);
        XRulerCtrl::Draw(dc, size, view);
        // The bitmap must be released from the device context before it is converted, since a
        // bitmap still selected for drawing may not be read reliably.
        dc.SelectObject(wxNullBitmap);
        image = bitmap.ConvertToImage();
    }

    bool IsDark(int x, int y) const
    {
        // All three channels must be below half, so coloured pixels and the pale edges of smoothed
        // text do not count as dark.
        return image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 && image.GetBlue(x, y) < 128;
    }

    int DarkIn(const wxRect& r) const
    {
        int count = 0;
        // Clipping comes first because wxImage must not be asked for pixels outside its size. An
        // empty intersection has height 0, so GetBottom() + 1 equals y and the loops count
        // nothing.
        const wxRect area = r.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
        for (int y = area.y; y < area.GetBottom() + 1; ++y) {
            for (int x = area.x; x < area.GetRight() + 1; ++x) {
                count += IsDark(x, y) ? 1 : 0;
            }
        }
        return count;
    }

    wxBitmap bitmap;
    wxImage image;
};

TEST(RulerDrawing, HorizontalTicksAndLabelsLandOnTheirPixels)
{
    const View view = MakeView(true, 300, 0, 100, 0, 4.0);
    RulerPicture picture(wxSize(300, 22), view);
    // Full-height line for the 10 mm tick, short ones for 5 and 1 mm, nothing between.
    EXPECT_TRUE(picture.IsDark(140, 2));
    // The 5 mm tick begins at offset 10 and the 1 mm ticks at 12. A row below the offset must be
    // dark and a row above it light, which checks the tick's length as well as its position.
    EXPECT_TRUE(picture.IsDark(120, 15));
    EXPECT_FALSE(picture.IsDark(120, 5));
    EXPECT_TRUE(picture.IsDark(124, 18));
    EXPECT_FALSE(picture.IsDark(124, 8));
    EXPECT_FALSE(picture.IsDark(122, 18));
    // The bottom border.
    EXPECT_TRUE(picture.IsDark(5, 21));
    // "10" right of its tick, within the top rows.
    EXPECT_GT(picture.DarkIn(wxRect(142, 0, 14, 10)), 4);
}

TEST(RulerDrawing, VerticalLabelsReadUpwardAboveTheirTick)
{
    // Zero at 250; "10" belongs to the tick at 210 and lies above it, in the label column.
    const View view = MakeView(false, 300, 0, 50, 200, 4.0);
    RulerPicture picture(wxSize(22, 300), view);
    EXPECT_TRUE(picture.IsDark(3, 210));
    EXPECT_TRUE(picture.IsDark(15, 230));
    EXPECT_FALSE(picture.IsDark(5, 230));
    EXPECT_TRUE(picture.IsDark(21, 5));
    // The box covers rows 193 to 208 and so ends just where the label should, 2 pixels above the
    // tick at 210.
    EXPECT_GT(picture.DarkIn(wxRect(0, 193, 10, 16)), 4);
    // Below the tick, down to the 5 mm tick, the label column stays empty.
    EXPECT_EQ(0, picture.DarkIn(wxRect(0, 212, 9, 16)));
}

TEST(RulerDrawing, CornerShowsItsEdgesAndDottedCross)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "corner");
    XRulerCornerCtrl* corner = new XRulerCornerCtrl(frame);
    wxBitmap bitmap(21, 21, 24);
    {
        // The device context lives in an inner block so that it lets go of the bitmap before the
        // conversion to an image.
        wxMemoryDC dc(bitmap);
        corner->Draw(dc, wxSize(21, 21));
    }
    const wxImage image = bitmap.ConvertToImage();
    // In a square of 21 pixels the last column and row are number 20: the right and bottom edges
    // are black and the inside is white.
    EXPECT_EQ(0, image.GetRed(20, 3));
    EXPECT_EQ(0, image.GetBlue(3, 20));
    EXPECT_EQ(255, image.GetRed(3, 3));
    bool blue = false;
    // Column 10 is the middle of the 21. The line is dotted, so a given row may fall in a gap; one
    // clearly blue pixel anywhere in the column is enough.
    for (int y = 0; y < 19; ++y) {
        blue = blue || (image.GetBlue(10, y) > 200 && image.GetRed(10, y) < 100);
    }
    EXPECT_TRUE(blue);
    frame->Destroy();
}
} // namespace

TEST(RulerTicks, ZoomedOutOnlyEverySecondFifthOrTenthLabelIsWrittenSoThatNoneOverlap)
{
    // The stride is the first of 1, 2, 5, 10, 20, 50 at which labels fit with a small gap. For a
    // spacing of 9.4 and a width of 18, two steps give 18.8, which is too tight, so the answer is
    // 5 with 47 pixels. A spacing of 18.9 is likewise too tight for 18 but enough for 12. Zero,
    // negative and NaN spacings must give 1, so the search ends and callers never step by zero.
    const struct
    {
        double spacing;  // pixels between labelled ticks
        int width;       // of the widest label
        int stride;
    } cases[] = {
        {37.8, 18, 1}, {75.6, 30, 1}, {18.9, 18, 2}, {18.9, 12, 1}, {9.4, 18, 5}, {3.8, 18, 10},
        {3.8, 40, 20}, {0.5, 18, 50}, {0.0, 18, 1}, {-5.0, 18, 1}, {NAN, 18, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.stride, XRulerCtrl::LabelStride(c.spacing, c.width)) << c.spacing << " " << c.width;
    }
}
