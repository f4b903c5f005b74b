#include "widgets/XPageWindow.h"

#include "document/XPage.h"
#include "editing/XCanvasController.h"
#include "editing/XCmdManager.h"
#include "editing/XEditContext.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XRulerCornerCtrl.h"
#include "widgets/XRulerCtrl.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <memory>

namespace
{
XPage::Geometry TallGeometry()
{
    XPage::Geometry g;
    g.virtualWidth = 4000;
    g.virtualHeight = 4000;
    g.pageWidth = 300;
    g.pageHeight = 2000;
    g.originX = 1200;
    g.originY = 400;
    g.scaleX = 3.5;
    g.scaleY = 4.5;
    return g;
}

// Lets the toolkit size and show what was just made.
void Settle()
{
    for (int i = 0; i < 20; ++i) {
        wxYield();
        wxMilliSleep(5);
    }
}

// A page window filling a frame of its own, showing a page the test holds.
class PageWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page = new XPage("第1页", TallGeometry());
        page->IncRef();
        frame = new wxFrame(nullptr, wxID_ANY, "page", wxDefaultPosition, wxSize(700, 500));
        window = new XPageWindow(frame, page, &history);
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(window, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        frame->Layout();
        Settle();
    }
    void TearDown() override
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
        page->Release();
    }

    int ViewX() const
    {
        int x = 0;
        int y = 0;
        window->GetViewStart(&x, &y);
        return x;
    }
    int ViewY() const
    {
        int x = 0;
        int y = 0;
        window->GetViewStart(&x, &y);
        return y;
    }

    XCmdManager history;
    XPage* page = nullptr;           // one reference held by the test
    wxFrame* frame = nullptr;        // destroyed by TearDown
    XPageWindow* window = nullptr;   // child of the frame
};

TEST_F(PageWindow, IsRegisteredWithTheToolkitUnderItsOwnName)
{
    wxClassInfo* info = wxClassInfo::FindClass("XPageWindow");
    ASSERT_NE(nullptr, info);
    EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxScrolledWindow)));
    EXPECT_TRUE(window->IsKindOf(info));
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("XPageWindow"));
    EXPECT_NE(nullptr, dynamic_cast<XPageWindow*>(made.get()));
}

TEST_F(PageWindow, HoldsCornerRulersAndCanvasTwoByTwoWithTheCanvasScrolledByThePage)
{
    const wxRect corner = window->GetCorner()->GetRect();
    const wxRect top = window->GetHorizontalRuler()->GetRect();
    const wxRect left = window->GetVerticalRuler()->GetRect();
    const wxRect canvas = window->GetCanvas()->GetRect();
    EXPECT_EQ(wxPoint(0, 0), corner.GetPosition());
    EXPECT_EQ(wxPoint(corner.GetRight() + 1, 0), top.GetPosition());
    EXPECT_EQ(wxPoint(0, corner.GetBottom() + 1), left.GetPosition());
    EXPECT_EQ(wxPoint(top.x, left.y), canvas.GetPosition());
    EXPECT_EQ(window->GetClientSize().x, canvas.GetRight() + 1);
    EXPECT_EQ(window->GetClientSize().y, canvas.GetBottom() + 1);
    EXPECT_GE(corner.height, 20);
    EXPECT_TRUE(window->GetHorizontalRuler()->IsHorizontal());
    EXPECT_FALSE(window->GetVerticalRuler()->IsHorizontal());
    EXPECT_EQ(window->GetCanvas(), window->GetTargetWindow());
    EXPECT_TRUE(window->HasFlag(wxHSCROLL));
    EXPECT_TRUE(window->HasFlag(wxVSCROLL));
}

TEST_F(PageWindow, EditsThePagesDrawingInTheDocumentsHistoryAndHoldsThePage)
{
    XCanvasController* controller = window->GetCanvas()->GetController();
    ASSERT_NE(nullptr, controller);
    EXPECT_EQ(page->GetDrawing(), controller->GetDrawing());
    EXPECT_EQ(&history, controller->GetHistory());
    EXPECT_EQ(window->GetCanvas(), controller->GetView());
    EXPECT_EQ(page, window->GetPage());
    EXPECT_EQ(2, page->GetRefCount());
}

TEST_F(PageWindow, ShowsThePagesGeometryOnTheRulersAndScrollBars)
{
    XRulerCtrl* top = window->GetHorizontalRuler();
    XRulerCtrl* left = window->GetVerticalRuler();
    EXPECT_EQ(1200, top->GetOriginX());
    EXPECT_EQ(400, left->GetOriginY());
    EXPECT_EQ(300, top->GetPageWidth());
    EXPECT_EQ(2000, left->GetPageHeight());
    EXPECT_DOUBLE_EQ(3.5, top->GetScale());
    EXPECT_DOUBLE_EQ(4.5, left->GetScale());
    EXPECT_EQ(wxSize(4000, 4000), window->GetCanvas()->GetVirtualSize());
}

TEST_F(PageWindow, ANewPageIsCentredHorizontallyWithItsTopEdgeAtTheTopWhenFirstShown)
{
    const int canvasWidth = window->GetCanvas()->GetClientSize().x;
    EXPECT_EQ(1200 - (canvasWidth - 300) / 2, ViewX());
    EXPECT_EQ(400, ViewY());
    EXPECT_TRUE(page->HasScrollPosition());
    EXPECT_EQ(ViewX(), page->GetGeometry().scrollX);
    EXPECT_EQ(400, page->GetGeometry().scrollY);
}

TEST_F(PageWindow, ScrollingWritesThePositionBackToThePage)
{
    window->Scroll(310, 820);
    EXPECT_EQ(310, ViewX());
    EXPECT_EQ(310, page->GetGeometry().scrollX);
    EXPECT_EQ(820, page->GetGeometry().scrollY);
}

TEST_F(PageWindow, AStoredScrollPositionWaitsUntilThePageIsOnTheScreen)
{
    XPage* stored = new XPage;
    XPage::Geometry g = TallGeometry();
    g.scrollX = 250;
    g.scrollY = 900;
    ASSERT_TRUE(stored->SetGeometry(g));
    stored->IncRef();

    XPageWindow* hidden = new XPageWindow(frame, stored, &history);
    hidden->Hide();
    Settle();
    // Not yet on the screen: the page keeps what it had.
    EXPECT_EQ(250, stored->GetGeometry().scrollX);
    EXPECT_EQ(900, stored->GetGeometry().scrollY);

    window->Hide();
    frame->GetSizer()->Replace(window, hidden);
    hidden->Show();
    frame->Layout();
    int x = -1;
    int y = -1;
    for (int i = 0; i < 200 && (x != 250 || y != 900); ++i) {
        wxYield();
        wxMilliSleep(10);
        hidden->GetViewStart(&x, &y);
    }
    EXPECT_EQ(250, x);
    EXPECT_EQ(900, y);
    stored->Release();
}
} // namespace
