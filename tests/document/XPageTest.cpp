/*
 * Checks a document page by itself, with no window: its layers when new, the geometry and scroll
 * positions it accepts, its stored record, and the conversion of millimetres to pixels. The page
 * tests start from one sound A4 geometry and change a field or two. For storage, a page is written
 * to a byte array, the bytes are cut or patched at counted offsets, and a second page reads them.
 * Pages are reference counted, so the tests keep them in holders that release them at the end.
 */
#include "document/XPage.h"

#include "core/XBuffer.h"
#include "core/XByteArray.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XLayer.h"
#include "figures/XPageLayer.h"
#include "figures/XRecordTestSupport.h"
#include "figures/kinds/XRectFig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// A sound A4 page at 96 dots per inch: 210 mm / 25.4 * 96 is 793.7, taken as 794, and 297 mm gives
// 1122.5, taken as 1123. The scales are pixels per millimetre, about 3.78. The scroll fields keep
// their defaults, so a page made from this has no scroll position yet.
XPage::Geometry A4Geometry()
{
    XPage::Geometry g;
    g.virtualWidth = 794 + XPage::scrollMarginX;
    g.virtualHeight = 1123 + XPage::scrollMarginY;
    g.pageWidth = 794;
    g.pageHeight = 1123;
    g.originX = 209;
    g.originY = 152;
    g.scaleX = 794 / 210.0;
    g.scaleY = 1123 / 297.0;
    return g;
}

// Compares the doubles exactly, so a value that lost precision in storage shows up.
bool SameGeometry(const XPage::Geometry& a, const XPage::Geometry& b)
{
    return a.scrollX == b.scrollX && a.scrollY == b.scrollY && a.virtualWidth == b.virtualWidth
           && a.virtualHeight == b.virtualHeight && a.pageWidth == b.pageWidth && a.pageHeight == b.pageHeight
           && a.originX == b.originX && a.originY == b.originY && a.scaleX == b.scaleX && a.scaleY == b.scaleY;
}

XByteArray Written(const XPage& page)
{
    XByteArray bytes;
    XBuffer buffer(&bytes);
    buffer.Open(XIODevice::WriteOnly);
    XDataOutputStream out(&buffer);
    page.Write(out);
    return bytes;
}

bool ReadInto(XPage& page, const XByteArray& bytes)
{
    XBuffer buffer(bytes);
    buffer.Open(XIODevice::ReadOnly);
    XDataInputStream in(&buffer);
    const bool ok = page.Read(in);
    // A page that returns false must also leave the stream marked as failed, and one that returns
    // true must not.
    EXPECT_EQ(ok, !in.HasFailed());
    return ok;
}

// Pages are shared by reference; a test holds its own.
struct XHeldPage
{
    // Takes a reference for the test, so the page lives until the destructor releases it, also
    // when an ASSERT leaves the test early.
    explicit XHeldPage(XPage* made) : page(made) { page->IncRef(); }
    ~XHeldPage() { page->Release(); }
    // A copy would release the same reference a second time without having taken one.
    XHeldPage(const XHeldPage&) = delete;
    XHeldPage& operator=(const XHeldPage&) = delete;
    XPage* operator->() const { return page; }
    XPage& operator*() const { return *page; }

    XPage* page;
};

// The cast is not checked at run time; it rests on the layer named Page being an XPageLayer.
XPageLayer* PaperOf(const XPage& page)
{
    return static_cast<XPageLayer*>(page.GetDrawing()->FindLayer("Page"));
}
} // namespace

TEST(Page, ABlankPageHasPaperAndACurrentFigureLayerAndWaitsToBeCentred)
{
    XHeldPage page(new XPage("第1页", A4Geometry()));
    EXPECT_EQ(XString("第1页"), page->GetName());
    ASSERT_EQ(2, page->GetDrawing()->GetLayers().Count());
    ASSERT_NE(nullptr, PaperOf(*page));
    EXPECT_EQ(XLayer::FigType, page->GetDrawing()->GetCurrentLayer()->GetLayerType());
    EXPECT_TRUE(SameGeometry(A4Geometry(), page->GetGeometry()));
    EXPECT_FALSE(page->HasScrollPosition());
    page->SetScrollPosition(30, 40);
    EXPECT_TRUE(page->HasScrollPosition());

    // The bare constructor makes a page to read into: it starts with the paper layer alone, and
    // the figure layer arrives with the record, which brings the count to 2 after a read.
    XHeldPage reading(new XPage);
    EXPECT_EQ(1, reading->GetDrawing()->GetLayers().Count());
    EXPECT_TRUE(reading->HasScrollPosition());
}

TEST(Page, GeometryReachesThePaperLayerInWholePixels)
{
    XHeldPage page(new XPage);
    XPage::Geometry g = A4Geometry();
    // Fractions are cut off, not rounded: 794.75 becomes 794 and 152.9 becomes 152. The page's own
    // geometry holds the cut width too, so it agrees with the paper layer.
    g.pageWidth = 794.75;
    g.originY = 152.9;
    ASSERT_TRUE(page->SetGeometry(g));
    XPageLayer* paper = PaperOf(*page);
    EXPECT_EQ(794, paper->GetPageWidth());
    EXPECT_EQ(1123, paper->GetPageHeight());
    EXPECT_EQ(209, paper->GetPageX());
    EXPECT_EQ(152, paper->GetPageY());
    EXPECT_EQ(794, page->GetGeometry().pageWidth);
}

TEST(Page, RefusesUnbelievableGeometryAndKeepsWhatItHad)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* what;
        void (*spoil)(XPage::Geometry&, double nan, double inf);
    };
    // Each row spoils one field. The lambdas capture nothing so that they convert to plain
    // function pointers; NaN and infinity come in as arguments.
    const Case cases[] = {
        {"zero width", [](XPage::Geometry& g, double, double) { g.pageWidth = 0; }},
        {"negative height", [](XPage::Geometry& g, double, double) { g.pageHeight = -10; }},
        {"huge width", [](XPage::Geometry& g, double, double) { g.pageWidth = 1e12; }},
        {"nan height", [](XPage::Geometry& g, double n, double) { g.pageHeight = n; }},
        {"infinite origin", [](XPage::Geometry& g, double, double i) { g.originX = -i; }},
        {"nan origin", [](XPage::Geometry& g, double n, double) { g.originY = n; }},
        {"far origin", [](XPage::Geometry& g, double, double) { g.originY = 1e9; }},
        {"negative range", [](XPage::Geometry& g, double, double) { g.virtualWidth = -1; }},
        {"huge range", [](XPage::Geometry& g, double, double) { g.virtualHeight = 2000000000; }},
        {"zero scale", [](XPage::Geometry& g, double, double) { g.scaleX = 0; }},
        {"negative scale", [](XPage::Geometry& g, double, double) { g.scaleY = -3.7; }},
        {"nan scale", [](XPage::Geometry& g, double n, double) { g.scaleX = n; }},
        {"huge scale", [](XPage::Geometry& g, double, double) { g.scaleY = 1e6; }},
    };
    XHeldPage page(new XPage);
    ASSERT_TRUE(page->SetGeometry(A4Geometry()));
    for (const Case& c : cases) {
        XPage::Geometry g = A4Geometry();
        // A second, valid difference from the geometry already held: in the rows that leave the
        // width alone, a page that copied fields before finding the bad one would show 500 in
        // place of 794.
        g.pageWidth = 500;
        c.spoil(g, nan, inf);
        EXPECT_FALSE(XPage::IsUsable(g)) << c.what;
        EXPECT_FALSE(page->SetGeometry(g)) << c.what;
        EXPECT_TRUE(SameGeometry(A4Geometry(), page->GetGeometry())) << c.what;
    }
}

TEST(Page, ScrollPositionsArePutWithinTheRange)
{
    XHeldPage page(new XPage);
    XPage::Geometry g = A4Geometry();
    // Scroll values out of range do not make a geometry unusable. They are pulled to the nearer
    // end, so -50 becomes 0 and 1 << 30 becomes the virtual height.
    g.scrollX = -50;
    g.scrollY = 1 << 30;
    ASSERT_TRUE(page->SetGeometry(g));
    EXPECT_EQ(0, page->GetGeometry().scrollX);
    EXPECT_EQ(g.virtualHeight, page->GetGeometry().scrollY);
    page->SetScrollPosition(100000, -3);
    EXPECT_EQ(g.virtualWidth, page->GetGeometry().scrollX);
    EXPECT_EQ(0, page->GetGeometry().scrollY);
}

TEST(Page, WritingAndReadingRestoresNameGeometryAndDrawing)
{
    XPage::Geometry g = A4Geometry();
    g.scrollX = 120;
    g.scrollY = 64;
    XHeldPage page(new XPage("第1页", g));
    page->GetDrawing()->AddFig(new XRectFig(10, 20, 30, 40));
    const XByteArray bytes = Written(*page);

    XHeldPage read(new XPage);
    ASSERT_TRUE(ReadInto(*read, bytes));
    EXPECT_EQ(XString("第1页"), read->GetName());
    EXPECT_TRUE(SameGeometry(g, read->GetGeometry()));
    EXPECT_EQ(2, read->GetDrawing()->GetLayers().Count());
    EXPECT_EQ(1, read->GetDrawing()->GetFigs().Count());
    // Figures get new ids on reading, so the ids are left out of the comparison. The other bytes
    // catch a field that the checks above do not look at.
    EXPECT_TRUE(SameExceptIds(bytes, IdsInWriteOrder(*page->GetDrawing()), Written(*read),
                              IdsInWriteOrder(*read->GetDrawing())));
}

TEST(Page, ReadsANameStoredInTheChineseCodePage)
{
    XHeldPage page(new XPage("ab", A4Geometry()));
    const XByteArray bytes = Written(*page);
    // The name "ab" (length 3 with its zero byte) becomes 第1页 in GBK: B5 DA 31 D2 B3.
    const char gbk[] = {0, 0, 0, 6, '\xB5', '\xDA', '1', '\xD2', '\xB3', 0};
    XByteArray legacy(gbk, int(sizeof gbk));
    // Skips the old name, 4 length bytes and 3 for "ab" with its zero byte; the rest of the record
    // follows the longer name unchanged.
    legacy.Append(bytes.Data() + 4 + 3, bytes.Length() - 4 - 3);

    XHeldPage read(new XPage);
    ASSERT_TRUE(ReadInto(*read, legacy));
    EXPECT_EQ(XString("第1页"), read->GetName());
}

TEST(Page, DamagedRecordsAreRefused)
{
    XHeldPage page(new XPage("one", A4Geometry()));
    const XByteArray bytes = Written(*page);
    // Cuts the record at each length from 0 to one byte short of whole, with a new target each
    // time.
    for (int length = 0; length < bytes.Length(); ++length) {
        XHeldPage target(new XPage);
        EXPECT_FALSE(ReadInto(*target, XByteArray(bytes.Data(), length))) << length;
    }

    // A scale that is not a number, in an otherwise sound record.
    XByteArray spoilt = bytes;
    // Offset 56: 4 bytes of name length, 4 for "one" with its zero byte, four 32-bit integers and
    // four doubles. A name of another length would move it.
    const int scaleAt = 4 + 4 + 4 * 4 + 4 * 8;
    const char notANumber[8] = {'\x7f', '\xf8', 0, 0, 0, 0, 0, 0};
    spoilt.Replace(scaleAt, 8, notANumber, 8);
    XHeldPage target(new XPage);
    EXPECT_FALSE(ReadInto(*target, spoilt));
}

TEST(Page, MillimetresBecomeScreenPixelsAtTheResolutionSet)
{
    struct Case
    {
        wxSize dpi;
        double widthMm;
        double heightMm;
        wxSize pixels;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 25.4 mm is one inch, so the second row gives the resolution back, a different one for each
    // axis. A size that is NaN, negative or far too large comes out as 0 pixels.
    const Case cases[] = {
        {wxSize(96, 96), 210, 297, wxSize(794, 1123)},
        {wxSize(72, 144), 25.4, 25.4, wxSize(72, 144)},
        {wxSize(0, -5), 25.4, 25.4, wxSize(96, 96)},  // no resolution: the fallback
        {wxSize(96, 96), nan, -4, wxSize(0, 0)},
        {wxSize(96, 96), 1e12, 0, wxSize(0, 0)},
    };
    for (const Case& c : cases) {
        XPage::SetDotsPerInch(c.dpi);
        EXPECT_EQ(c.pixels, XPage::MmToPixels(c.widthMm, c.heightMm)) << c.dpi.x << " " << c.widthMm;
    }
    // The resolution is static and shared by the process, so the usual value is put back for tests
    // that run later.
    XPage::SetDotsPerInch(wxSize(96, 96));
}
