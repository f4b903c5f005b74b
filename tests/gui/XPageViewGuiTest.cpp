// A page as the user looks at it in the real main frame: the rulers show the page's millimetres whether or not
// the page fits the window, and the mouse wheel and the navigation keys scroll it.
#include "GuiTestSupport.h"

#include "app/XMainFrame.h"
#include "document/XPage.h"
#include "document/XProject.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XFolderWindow.h"
#include "widgets/XPageScroller.h"
#include "widgets/XPageWindow.h"
#include "widgets/XRulerCtrl.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
constexpr int line = XPageScroller::lineStep;

class PageView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = MainFrame();
        ASSERT_NE(nullptr, frame);
        ASSERT_TRUE(WaitFor([&] { return frame->IsShownOnScreen(); }));
        originalRect = frame->GetRect();
        XDocumentFiles::Prompts discard;
        discard.askSave = [](const wxString&) { return XDocumentFiles::Answer::no; };
        frame->GetDocumentFiles().SetPrompts(discard);
        folder = frame->NewDocument();
        page = folder->GetShownPageWindow();
        ASSERT_NE(nullptr, page);
        ASSERT_TRUE(WaitFor([&] { return page->GetPage()->HasScrollPosition(); }));
    }

    void TearDown() override
    {
        for (XFolderWindow* document : frame->GetDocuments()) {
            EXPECT_TRUE(frame->CloseDocument(document));
        }
        frame->SetSize(originalRect);
        wxTheApp->ProcessIdle();
    }

    // Resizes the frame and waits until the canvas has its new size.
    void ResizeFrame(const wxSize& size)
    {
        const wxSize before = page->GetCanvas()->GetClientSize();
        frame->SetSize(size);
        ASSERT_TRUE(WaitFor([&] {
            frame->Layout();
            return page->GetCanvas()->GetClientSize() != before;
        })) << size.x << "x" << size.y;
        WaitFor([] { return false; }, 100);
    }

    wxPoint View() const
    {
        wxPoint at;
        page->GetViewStart(&at.x, &at.y);
        return at;
    }

    // Labelled ticks of `ruler` as it is now, with their positions.
    static std::vector<XRulerCtrl::Tick> Labels(const XRulerCtrl* ruler)
    {
        std::vector<XRulerCtrl::Tick> labels;
        for (const XRulerCtrl::Tick& tick : XRulerCtrl::ComputeTicks(ruler->GetView())) {
            if (tick.labelled) {
                labels.push_back(tick);
            }
        }
        return labels;
    }

    // Puts the pointer in the middle of the canvas, where the wheel acts.
    void PointAtCanvas()
    {
        wxUIActionSimulator input;
        const wxRect rect = page->GetCanvas()->GetScreenRect();
        input.MouseMove(rect.GetLeftTop() + wxPoint(rect.width / 2, rect.height / 2));
        ASSERT_TRUE(WaitFor([&] { return wxFindWindowAtPoint(wxGetMousePosition()) == page->GetCanvas(); }));
    }

    // Turns the real wheel: buttons 4 and 5 of the X server are its notches away from and toward the user.
    static void Wheel(int button, const char* modifier = nullptr)
    {
        std::string command = "xdotool";
        if (modifier != nullptr) {
            command += std::string(" keydown ") + modifier;
        }
        command += " click " + std::to_string(button);
        if (modifier != nullptr) {
            command += std::string(" keyup ") + modifier;
        }
        CommandOutput(command + " 2>&1");
    }

    XMainFrame* frame = nullptr;
    XFolderWindow* folder = nullptr;
    XPageWindow* page = nullptr;
    wxRect originalRect;
};

// Wide, the page fits across the window and there is no horizontal scroll range; narrow, it scrolls. Both rulers
// show labelled ticks over their whole length either way, the page's zero edge where the paper is.
TEST_F(PageView, RulersShowTheMillimetresAtEveryFrameSize)
{
    const XPage::Geometry g = page->GetPage()->GetGeometry();
    for (const wxSize& size : {wxSize(1550, 1150), wxSize(700, 520)}) {
        ResizeFrame(size);
        const int width = page->GetCanvas()->GetClientSize().x;
        SCOPED_TRACE(std::to_string(size.x) + " wide, canvas " + std::to_string(width));
        const wxPoint view = View();
        for (const XRulerCtrl* ruler : {page->GetHorizontalRuler(), page->GetVerticalRuler()}) {
            const bool horizontal = ruler->IsHorizontal();
            const std::vector<XRulerCtrl::Tick> labels = Labels(ruler);
            const int length = horizontal ? ruler->GetClientSize().x : ruler->GetClientSize().y;
            const double tenMillimetres = 10 * (horizontal ? g.scaleX : g.scaleY);
            ASSERT_GE(int(labels.size()), int(length / tenMillimetres) - 1) << (horizontal ? "horizontal" : "vertical");
            // Labels reach both ends of the ruler.
            EXPECT_LT(labels.front().position, tenMillimetres);
            EXPECT_GT(labels.back().position, length - tenMillimetres);
            // Millimetre 0 is the paper's left edge, or its bottom edge on the vertical ruler.
            const int zero = horizontal ? int(g.originX) - view.x : int(g.originY + g.pageHeight) - view.y;
            for (const XRulerCtrl::Tick& tick : labels) {
                EXPECT_NEAR(zero + (horizontal ? 1 : -1) * tick.value * (horizontal ? g.scaleX : g.scaleY),
                            tick.position, 1.0)
                    << tick.value;
            }
        }
        if (size.x > 1000) {
            EXPECT_LE(g.virtualWidth, width) << "the page fits across the window";
        } else {
            EXPECT_GT(g.virtualWidth, width);
        }
    }
}

TEST_F(PageView, TheWheelScrollsDownUpAndWithShiftSideways)
{
    ResizeFrame(wxSize(700, 520));
    page->Scroll(100, 200);
    ASSERT_EQ(wxPoint(100, 200), View());
    PointAtCanvas();

    Wheel(5);
    ASSERT_TRUE(WaitFor([&] { return View() != wxPoint(100, 200); }));
    const int notch = View().y - 200;
    EXPECT_GE(notch, line);
    EXPECT_EQ(100, View().x);
    Wheel(4);
    ASSERT_TRUE(WaitFor([&] { return View() == wxPoint(100, 200); })) << View().x << "," << View().y;

    Wheel(5, "shift");
    ASSERT_TRUE(WaitFor([&] { return View() == wxPoint(100 + notch, 200); })) << View().x << "," << View().y;
    Wheel(4, "shift");
    ASSERT_TRUE(WaitFor([&] { return View() == wxPoint(100, 200); })) << View().x << "," << View().y;

    // Ctrl+wheel zooms about the pointer instead of scrolling; a notch back comes back to the view it left.
    Wheel(5, "ctrl");
    ASSERT_TRUE(WaitFor([&] { return page->GetZoom() == 0.75; }));
    Wheel(4, "ctrl");
    ASSERT_TRUE(WaitFor([&] { return page->GetZoom() == 1.0; }));
    EXPECT_NEAR(100, View().x, 1);
    EXPECT_NEAR(200, View().y, 1);

    // The page remembers where it was scrolled to.
    const XPage::Geometry g = page->GetPage()->GetGeometry();
    EXPECT_EQ(View(), wxPoint(g.scrollX, g.scrollY));
}

TEST_F(PageView, TheNavigationKeysScrollThePageShownOnceItsTabIsSelected)
{
    ResizeFrame(wxSize(700, 520));
    page->Scroll(100, 200);
    // Selecting the document's tab gives its page the keyboard.
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == page->GetCanvas(); }));

    const int visible = page->GetCanvas()->GetClientSize().y;
    const int bottom = page->GetScrollLines(wxVERTICAL) - visible;
    struct Step
    {
        int key;
        wxPoint view;
    };
    const Step steps[] = {
        {WXK_DOWN, wxPoint(100, 200 + line)},
        {WXK_UP, wxPoint(100, 200)},
        {WXK_RIGHT, wxPoint(100 + line, 200)},
        {WXK_LEFT, wxPoint(100, 200)},
        {WXK_PAGEDOWN, wxPoint(100, 200 + visible - line)},
        {WXK_PAGEUP, wxPoint(100, 200)},
        {WXK_END, wxPoint(100, bottom)},
        {WXK_HOME, wxPoint(100, 0)},
    };
    wxUIActionSimulator input;
    for (const Step& step : steps) {
        input.Char(step.key);
        EXPECT_TRUE(WaitFor([&] { return View() == step.view; }))
            << step.key << ": " << View().x << "," << View().y << " instead of " << step.view.x << ","
            << step.view.y;
    }
    const XPage::Geometry g = page->GetPage()->GetGeometry();
    EXPECT_EQ(wxPoint(100, 0), wxPoint(g.scrollX, g.scrollY));
}
} // namespace
