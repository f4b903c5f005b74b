/*
 * Tests the page window as a whole, with real windows in a real frame: its layout, the geometry it
 * passes to canvas and rulers, its stored form and its modified state. The fixture makes a new
 * frame and page for each test. Most checks start from the geometry of an A4 page, change a field
 * or two and compare what the window reports afterwards. Written and ReadInto carry a page through
 * a byte array, so records can also be cut short or altered before they are read back.
 */
#include "widgets/XPageWindow.h"

#include "core/XBuffer.h"
#include "core/XByteArray.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "editing/XCanvasController.h"
#include "editing/XCmdManager.h"
#include "editing/XCommand.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XLayer.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XRulerCornerCtrl.h"
#include "widgets/XRulerCtrl.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <cmath>
#include <limits>
#include <memory>

namespace
{
// A command without effect: the modified state depends on which command is newest in the history,
// so the tests need distinct command objects but no work from them.
class XNothingCmd : public XCommand
{
public:
    XNothingCmd() : XCommand(nullptr, "Nothing") {}
    void Redo() override {}
    void Undo() override {}
};

// 794 × 1123 pixels stand for 210 × 297 mm, so both scales come to about 3.78 pixels per
// millimetre. The scroll positions keep the defaults of Geometry.
XPageWindow::Geometry A4Geometry()
{
    XPageWindow::Geometry g;
    g.virtualWidth = 794 + XPageWindow::scrollMarginX;
    g.virtualHeight = 1123 + XPageWindow::scrollMarginY;
    g.pageWidth = 794;
    g.pageHeight = 1123;
    g.originX = 209;
    g.originY = 152;
    g.scaleX = 794 / 210.0;
    g.scaleY = 1123 / 297.0;
    return g;
}

// Compares doubles exactly on purpose: the values are expected to be stored and handed back, not
// recalculated. A NaN in any compared field makes the result false, even for two identical copies.
bool SameGeometry(const XPageWindow::Geometry& a, const XPageWindow::Geometry& b)
{
    return a.scrollX == b.scrollX && a.scrollY == b.scrollY && a.virtualWidth == b.virtualWidth
           && a.virtualHeight == b.virtualHeight && a.pageWidth == b.pageWidth && a.pageHeight == b.pageHeight
           && a.originX == b.originX && a.originY == b.originY && a.scaleX == b.scaleX && a.scaleY == b.scaleY;
}

// A page window filling a frame of its own.
class PageWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "page", wxDefaultPosition, wxSize(700, 500));
        page = NewPage(true);
        frame->Show();
    }
    void TearDown() override
    {
        // Destroying a top-level window is deferred by wxWidgets until idle time. The ProcessIdle
        // call carries it out here, so frame and pages do not live on into the next test.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // May be called again within a test. The second call replaces the sizer, and passing true to
    // SetSizer deletes the old one, but the earlier page stays a child of the frame and can still
    // be used for comparison.
    XPageWindow* NewPage(bool withFigureLayer)
    {
        XPageWindow* made = new XPageWindow(frame, withFigureLayer);
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(made, 1, wxEXPAND);
        frame->SetSizer(sizer, true);
        // Gives the page its size at once; otherwise it would have to wait for a size event.
        frame->Layout();
        return made;
    }

    // The buffer writes into the local array through its pointer and is closed before the array is
    // returned.
    XByteArray Written(XPageWindow* from)
    {
        XByteArray bytes;
        XBuffer buffer(&bytes);
        buffer.Open(XIODevice::WriteOnly);
        XDataOutputStream out(&buffer);
        from->Write(out);
        buffer.Close();
        return bytes;
    }

    // Returns the result of Read itself, so a test can expect failure as well as success.
    bool ReadInto(XPageWindow* into, const XByteArray& bytes)
    {
        XBuffer buffer(bytes);
        buffer.Open(XIODevice::ReadOnly);
        XDataInputStream in(&buffer);
        return into->Read(in);
    }

    wxFrame* frame = nullptr;     // destroyed by TearDown
    XPageWindow* page = nullptr;  // child of the frame
};

TEST_F(PageWindow, IsRegisteredWithTheToolkitUnderItsOwnName)
{
    wxClassInfo* info = wxClassInfo::FindClass("XPageWindow");
    ASSERT_NE(nullptr, info);
    EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxScrolledWindow)));
    EXPECT_TRUE(page->IsKindOf(info));
    // Dynamic creation uses the default constructor, so the object has no parent that would delete
    // it and the unique_ptr has to own it.
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("XPageWindow"));
    EXPECT_NE(nullptr, dynamic_cast<XPageWindow*>(made.get()));
}

TEST_F(PageWindow, HoldsCornerRulersAndCanvasTwoByTwoWithTheCanvasScrolledByThePage)
{
    const wxRect corner = page->GetCorner()->GetRect();
    const wxRect top = page->GetHorizontalRuler()->GetRect();
    const wxRect left = page->GetVerticalRuler()->GetRect();
    const wxRect canvas = page->GetCanvas()->GetRect();
    EXPECT_EQ(wxPoint(0, 0), corner.GetPosition());
    // wxRect::GetRight and GetBottom name the last column and row inside the rectangle, so the
    // neighbour begins one pixel further on. The same + 1 turns the canvas edge into a size
    // comparable with the client area.
    EXPECT_EQ(wxPoint(corner.GetRight() + 1, 0), top.GetPosition());
    EXPECT_EQ(wxPoint(0, corner.GetBottom() + 1), left.GetPosition());
    EXPECT_EQ(wxPoint(top.x, left.y), canvas.GetPosition());
    EXPECT_EQ(page->GetClientSize().x, canvas.GetRight() + 1);
    EXPECT_EQ(page->GetClientSize().y, canvas.GetBottom() + 1);
    EXPECT_GE(corner.height, 20);
    EXPECT_TRUE(page->GetHorizontalRuler()->IsHorizontal());
    EXPECT_FALSE(page->GetVerticalRuler()->IsHorizontal());
    // The page is the scrolled window, but the canvas is the target that moves, so the rulers are
    // not shifted along with it.
    EXPECT_EQ(page->GetCanvas(), page->GetTargetWindow());
    EXPECT_TRUE(page->HasFlag(wxHSCROLL));
    EXPECT_TRUE(page->HasFlag(wxVSCROLL));
    ASSERT_NE(nullptr, page->GetController());
    EXPECT_EQ(page->GetCanvas()->GetController(), page->GetController());
    EXPECT_EQ(XProjectMember::PageMember, page->GetMemberType());
}

TEST_F(PageWindow, GeometryReachesTheCanvasAndTheRulers)
{
    ASSERT_TRUE(page->SetGeometry(A4Geometry()));
    EXPECT_EQ(XPoint(794, 1123), page->GetCanvas()->GetPageSize());
    EXPECT_EQ(XPoint(209, 152), page->GetCanvas()->GetPageOrigin());
    XRulerCtrl* top = page->GetHorizontalRuler();
    XRulerCtrl* left = page->GetVerticalRuler();
    EXPECT_EQ(209, top->GetOriginX());
    EXPECT_EQ(152, left->GetOriginY());
    EXPECT_EQ(1123, left->GetPageHeight());
    EXPECT_DOUBLE_EQ(794 / 210.0, top->GetScale());
    EXPECT_DOUBLE_EQ(1123 / 297.0, left->GetScale());
    // Spelled out as 400 and 300 although A4Geometry uses the margin constants, so a change to
    // those constants shows up here.
    EXPECT_EQ(wxSize(794 + 400, 1123 + 300), page->GetCanvas()->GetVirtualSize());
    EXPECT_TRUE(SameGeometry(A4Geometry(), page->GetGeometry()));
}

TEST_F(PageWindow, RefusesUnbelievableGeometryAndKeepsWhatItHad)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* what;
        // A plain function pointer accepts only lambdas without captures, which is why NaN and
        // infinity come in as arguments.
        void (*spoil)(XPageWindow::Geometry&, double nan, double inf);
    };
    const Case cases[] = {
        {"zero width", [](XPageWindow::Geometry& g, double, double) { g.pageWidth = 0; }},
        {"negative height", [](XPageWindow::Geometry& g, double, double) { g.pageHeight = -10; }},
        {"huge width", [](XPageWindow::Geometry& g, double, double) { g.pageWidth = 1e12; }},
        {"nan height", [](XPageWindow::Geometry& g, double n, double) { g.pageHeight = n; }},
        {"infinite origin", [](XPageWindow::Geometry& g, double, double i) { g.originX = -i; }},
        {"nan origin", [](XPageWindow::Geometry& g, double n, double) { g.originY = n; }},
        {"far origin", [](XPageWindow::Geometry& g, double, double) { g.originY = 1e9; }},
        {"negative range", [](XPageWindow::Geometry& g, double, double) { g.virtualWidth = -1; }},
        {"huge range", [](XPageWindow::Geometry& g, double, double) { g.virtualHeight = 2000000000; }},
        {"zero scale", [](XPageWindow::Geometry& g, double, double) { g.scaleX = 0; }},
        {"negative scale", [](XPageWindow::Geometry& g, double, double) { g.scaleY = -3.7; }},
        {"nan scale", [](XPageWindow::Geometry& g, double n, double) { g.scaleX = n; }},
        {"huge scale", [](XPageWindow::Geometry& g, double, double) { g.scaleY = 1e6; }},
    };
    ASSERT_TRUE(page->SetGeometry(A4Geometry()));
    for (const Case& c : cases) {
        // Starting from a usable geometry leaves the spoilt field as the only ground for refusal.
        XPageWindow::Geometry g = A4Geometry();
        // A usable width that differs from the present 794. If SetGeometry applied some fields
        // before noticing the bad one, the comparison below would reveal it. The cases that spoil
        // the width overwrite this value.
        g.pageWidth = 500;
        c.spoil(g, nan, inf);
        EXPECT_FALSE(XPageWindow::IsUsable(g)) << c.what;
        EXPECT_FALSE(page->SetGeometry(g)) << c.what;
        EXPECT_TRUE(SameGeometry(A4Geometry(), page->GetGeometry())) << c.what;
    }
}

TEST_F(PageWindow, ScrollPositionsArePutWithinTheRange)
{
    XPageWindow::Geometry g = A4Geometry();
    // Scroll positions outside the range are corrected, unlike the other fields, where a bad value
    // makes SetGeometry refuse the whole geometry.
    g.scrollX = -50;
    g.scrollY = 1 << 30;
    ASSERT_TRUE(page->SetGeometry(g));
    int x = -1;
    int y = -1;
    page->GetViewStart(&x, &y);
    EXPECT_EQ(0, x);
    EXPECT_GE(y, 0);
    // A loose limit: the furthest position also depends on the height of the visible area, which
    // the test does not fix.
    EXPECT_LE(y, g.virtualHeight);
}

TEST_F(PageWindow, StartsWithThePageCentredHorizontallyAndItsTopEdgeAtTheTop)
{
    XPageWindow::Geometry g = A4Geometry();
    g.pageWidth = 300;
    g.originX = 1200;
    g.originY = 400;
    // A range of 4000 leaves room around the page, so that the centred position is not cut off at
    // either end.
    g.virtualWidth = 4000;
    g.virtualHeight = 4000;
    ASSERT_TRUE(page->SetGeometry(g));
    page->ScrollToPage();
    const int canvasWidth = page->GetCanvas()->GetSize().x;
    int x = 0;
    int y = 0;
    page->GetViewStart(&x, &y);
    // The free width is split evenly on both sides of the page. With a canvas 700 wide, 200 pixels
    // stay free on the left and the view starts at 1200 - 200 = 1000.
    EXPECT_EQ(1200 - (canvasWidth - 300) / 2, x);
    EXPECT_EQ(400, y);
}

TEST_F(PageWindow, WritingAndReadingRestoresNameGeometryAndDrawing)
{
    XPageWindow::Geometry g = A4Geometry();
    // Fractions are chosen to show what the record keeps of them: 794.75 is expected back as 794
    // and 209.5 as 209, truncated and not rounded, while the scales must return exactly.
    g.pageWidth = 794.75;
    g.originX = 209.5;
    g.scrollX = 120;
    g.scrollY = 64;
    ASSERT_TRUE(page->SetGeometry(g));
    page->SetPageName("第1页");
    XFig* fig = new XFig(10, 20, 30, 40);
    page->GetController()->AddFig(fig);
    const XByteArray bytes = Written(page);

    // Built with the opposite flag to the writing page, so equal layer counts afterwards come from
    // the record and not from equal construction.
    XPageWindow* read = NewPage(false);
    ASSERT_TRUE(ReadInto(read, bytes));
    EXPECT_EQ(XString("第1页"), read->GetPageName());
    XPageWindow::Geometry expected = g;
    expected.pageWidth = 794;
    expected.originX = 209;
    EXPECT_TRUE(SameGeometry(expected, read->GetGeometry()));
    EXPECT_EQ(page->GetController()->GetDrawing()->GetLayers().Count(),
              read->GetController()->GetDrawing()->GetLayers().Count());
    EXPECT_EQ(1, read->GetController()->GetFigs().Count());
}

TEST_F(PageWindow, ReadsANameStoredInTheChineseCodePage)
{
    ASSERT_TRUE(page->SetGeometry(A4Geometry()));
    page->SetPageName("ab");
    const XByteArray bytes = Written(page);
    // The name "ab" (length 3 with its zero byte) becomes 第1页 in GBK: B5 DA 31 D2 B3.
    const char gbk[] = {0, 0, 0, 6, '\xB5', '\xDA', '1', '\xD2', '\xB3', 0};
    // The array is no string literal, so sizeof counts just what is listed: 4 bytes of length, 5
    // of name and the zero byte, 10 in all. The stored length of 6 includes that zero byte.
    XByteArray legacy(gbk, int(sizeof gbk));
    // Skips the old length field (4 bytes) and "ab" with its zero byte (3 bytes), then takes over
    // the rest of the record unchanged.
    legacy.Append(bytes.Data() + 4 + 3, bytes.Length() - 4 - 3);

    XPageWindow* read = NewPage(false);
    ASSERT_TRUE(ReadInto(read, legacy));
    EXPECT_EQ(XString("第1页"), read->GetPageName());
}

TEST_F(PageWindow, ReadingADamagedRecordFailsAndLeavesTheGeometryAlone)
{
    ASSERT_TRUE(page->SetGeometry(A4Geometry()));
    const XByteArray bytes = Written(page);
    XPageWindow* target = NewPage(false);
    XPageWindow::Geometry before = A4Geometry();
    // Differs from the 209 in the record, so a Read that stored some fields before failing would
    // be noticed.
    before.originX = 40;
    ASSERT_TRUE(target->SetGeometry(before));

    // Every truncation of the fixed part.
    const int fixedPart = 4 + 1 + 4 * 4 + 6 * 8;
    // The fixed part is the length field, the zero byte of an empty name, four 4-byte integers and
    // six doubles: 4 + 1 + 16 + 48 = 69 bytes. Lengths 0 to 68 must therefore all fail, including
    // a cut in the middle of a number.
    for (int length = 0; length < fixedPart; ++length) {
        EXPECT_FALSE(ReadInto(target, XByteArray(bytes.Data(), length))) << length;
        EXPECT_TRUE(SameGeometry(before, target->GetGeometry())) << length;
    }

    // A scale that is not a number, in an otherwise sound record.
    XByteArray spoilt = bytes;
    // Offset 53: behind the name, the four integers and the first four doubles, where the scales
    // begin.
    const int scaleAt = 4 + 1 + 4 * 4 + 4 * 8;
    const char notANumber[8] = {'\x7f', '\xf8', 0, 0, 0, 0, 0, 0};
    spoilt.Replace(scaleAt, 8, notANumber, 8);
    EXPECT_FALSE(ReadInto(target, spoilt));
    EXPECT_TRUE(SameGeometry(before, target->GetGeometry()));
}

TEST_F(PageWindow, IsModifiedWhenTheNewestCommandDiffersFromTheOneAtTheLastSave)
{
    EXPECT_FALSE(page->IsModified());  // no history yet
    XCmdManager history;
    // The history is a local object while the page lives until TearDown, so the controller must be
    // detached from it at the end of the test.
    page->GetController()->SetCmdManager(&history);
    EXPECT_FALSE(page->IsModified());

    struct Step
    {
        const char* what;
        void (*act)(XCmdManager&, XPageWindow&);
        bool modified;
    };
    // The steps share one history and one page and build on each other, so their order matters. A
    // save is represented by SetModified(false), which makes the newest command the reference;
    // undoing it differs from the reference and redoing it matches again.
    const Step steps[] = {
        {"first command", [](XCmdManager& h, XPageWindow&) { h.Add(new XNothingCmd); }, true},
        {"write alone, as a save that fails", [](XCmdManager&, XPageWindow& p) {
             // Writing must not count as saving, because the file may still fail to reach the
             // disk. Only SetModified(false) clears the state.
             XBuffer buffer;
             buffer.Open(XIODevice::WriteOnly);
             XDataOutputStream out(&buffer);
             p.Write(out);
         }, true},
        {"saved", [](XCmdManager&, XPageWindow& p) { p.SetModified(false); }, false},
        {"undo past the save", [](XCmdManager& h, XPageWindow&) { h.Undo(); }, true},
        {"redo to the save", [](XCmdManager& h, XPageWindow&) { h.Redo(); }, false},
        {"marked modified", [](XCmdManager&, XPageWindow& p) { p.SetModified(true); }, true},
        {"saved again", [](XCmdManager&, XPageWindow& p) { p.SetModified(false); }, false},
        {"undo and a new command", [](XCmdManager& h, XPageWindow&) {
             // The history is back to one command, as it was at the save, but it is another
             // command. Comparing the number of commands would wrongly report an unmodified page.
             h.Undo();
             h.Add(new XNothingCmd);
         }, true},
    };
    for (const Step& step : steps) {
        step.act(history, *page);
        EXPECT_EQ(step.modified, page->IsModified()) << step.what;
    }
    // The checks in the loop are EXPECTs, which do not leave the test early, so this line is
    // reached even after a mismatch.
    page->GetController()->SetCmdManager(nullptr);
}
} // namespace
