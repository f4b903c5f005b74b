// The outlook bar: where captions and the open bar's window go for every number of bars and height, and that a
// caption press opens its bar.
#include "widgets/XOutBar.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include <vector>

namespace
{
// One row of the layout table. Captions up to and including the open bar's are stacked from the
// top, starting at -1 and 22 pixels apart; the others are stacked against the bottom edge, and the
// open bar's window gets the room between. With three bars, bar 1 open and height 200, the
// captions are at -1, 21 and 200 - 22 = 178, and the window runs from 43 to 178, a height of 135.
struct GeometryCase
{
    const char* name;
    int count;
    int selected;
    wxSize client;
    std::vector<int> captionTops;  // one per bar
    int contentTop;
    int contentHeight;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in messages,
// not its raw bytes.
void PrintTo(const GeometryCase& c, std::ostream* os)
{
    *os << c.name;
}

class OutBarGeometry : public ::testing::TestWithParam<GeometryCase>
{
};

TEST_P(OutBarGeometry, CaptionsAndContentShareTheHeight)
{
    const GeometryCase& c = GetParam();
    // CaptionRect and ContentRect work from their arguments alone, so the table needs no window.
    for (int i = 0; i < c.count; ++i) {
        // Adds the bar's index to each failure message from this round of the loop.
        SCOPED_TRACE(i);
        const wxRect caption = XOutBar::CaptionRect(i, c.selected, c.count, c.client);
        EXPECT_EQ(c.captionTops[i], caption.y);
        EXPECT_EQ(XOutBar::captionHeight, caption.height);
        EXPECT_EQ(0, caption.x);
        EXPECT_EQ(c.client.x, caption.width);
    }
    const wxRect content = XOutBar::ContentRect(c.selected, c.count, c.client);
    EXPECT_EQ(c.contentTop, content.y);
    EXPECT_EQ(c.contentHeight, content.height);
    EXPECT_EQ(c.client.x, content.width);
    // No caption ever covers another.
    for (int i = 1; i < c.count; ++i) {
        // GetBottom is the last row inside the rectangle, so the check lets neighbouring captions
        // share that one row but no more.
        EXPECT_GE(XOutBar::CaptionRect(i, c.selected, c.count, c.client).y,
                  XOutBar::CaptionRect(i - 1, c.selected, c.count, c.client).GetBottom());
    }
}

// The last three rows are too low for any content. The height is then held at 0 and the lower
// captions stay stacked below the open one, even past the client area: at height 30 they are still
// at -1, 21 and 43, as at height 65.
INSTANTIATE_TEST_SUITE_P(
    Table, OutBarGeometry,
    ::testing::Values(
        GeometryCase{"middle of three open", 3, 1, wxSize(225, 200), {-1, 21, 178}, 43, 135},
        GeometryCase{"first of three open", 3, 0, wxSize(225, 200), {-1, 156, 178}, 21, 135},
        GeometryCase{"last of three open", 3, 2, wxSize(225, 200), {-1, 21, 43}, 65, 135},
        GeometryCase{"one bar", 1, 0, wxSize(100, 300), {-1}, 21, 279},
        GeometryCase{"four bars, second open", 4, 1, wxSize(225, 400), {-1, 21, 356, 378}, 43, 313},
        GeometryCase{"just the captions", 3, 0, wxSize(225, 65), {-1, 21, 43}, 21, 0},
        GeometryCase{"lower than the captions", 3, 0, wxSize(225, 30), {-1, 21, 43}, 21, 0},
        GeometryCase{"no height at all", 4, 1, wxSize(225, 0), {-1, 21, 43, 65}, 43, 0}),
    [](const ::testing::TestParamInfo<GeometryCase>& info) {
        // Test names may hold only letters, digits and underscores, so "one bar" becomes
        // "one_bar". The cast is needed because isalnum is undefined for negative char values.
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

// A frame holding an outlook bar of three bars, each a plain window.
struct BarHost
{
    BarHost()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "bars", wxDefaultPosition, wxSize(300, 400));
        // A frame sizes its only child to its client area; the panel takes that, the bar keeps its own size.
        bar = new XOutBar(new wxPanel(frame));
        for (const char* caption : {"one", "two", "three"}) {
            // The bar's window is created as a child of the outlook bar before it is handed to
            // AddBar.
            windows.push_back(new wxWindow(bar, wxID_ANY));
            bar->AddBar(caption, windows.back());
        }
        frame->Show();
        // The same size, 225 by 200, as the first rows of the table, so their numbers hold for the
        // real windows too.
        Resize(200);
    }
    // Sets the bar's height and waits until its size handler has laid the bars out again.
    void Resize(int height)
    {
        const wxSize size(225, height);
        bar->SetSize(wxRect(wxPoint(0, 0), size));
        // Index -1 asks for the open bar's window. The wait ends when that window has the computed
        // rectangle or after 100 rounds of 10 ms; on a timeout nothing is reported here, and the
        // test's own checks then fail. The 3 is the number of bars added above and must change
        // with it.
        for (int i = 0; i < 100 && bar->GetBarWindow(-1)->GetRect() != XOutBar::ContentRect(bar->GetSelected(), 3, size);
             ++i) {
            wxYield();
            wxMilliSleep(10);
        }
    }
    // Destroying the frame takes the panel, the bar and the bars' windows with it, so the pointers
    // below own nothing.
    ~BarHost() { frame->Destroy(); }

    wxFrame* frame;
    XOutBar* bar;
    std::vector<wxWindow*> windows;
};

}  // namespace

TEST(OutBar, TheBarAddedLastIsOpenAndFillsTheRoomBetweenTheCaptions)
{
    BarHost host;
    EXPECT_EQ(3, host.bar->GetBarCount());
    EXPECT_EQ(2, host.bar->GetSelected());
    EXPECT_EQ(host.windows[2], host.bar->GetBarWindow(-1));
    // An index outside the bars, below or above, gives the open bar's window.
    EXPECT_EQ(host.windows[2], host.bar->GetBarWindow(7));
    EXPECT_EQ(host.windows[0], host.bar->GetBarWindow(0));
    EXPECT_TRUE(host.windows[2]->IsShown());
    EXPECT_FALSE(host.windows[0]->IsShown());
    // With the last of three bars open all captions are above the window: 21 + 2 * 22 = 65, and
    // 200 - 65 = 135.
    EXPECT_EQ(wxRect(0, 65, 225, 135), host.windows[2]->GetRect());

    host.bar->SelectBar(1);
    // Selecting a bar lays the windows out at once, so no wait is needed here as it is after a
    // resize.
    EXPECT_EQ(wxRect(0, 43, 225, 135), host.windows[1]->GetRect());
    EXPECT_TRUE(host.windows[1]->IsShown());
    EXPECT_FALSE(host.windows[2]->IsShown());

    // Resizing keeps the open window between the captions.
    host.Resize(300);
    // The last caption moves down to 300 - 22 = 278, which leaves 278 - 43 = 235 for the window.
    EXPECT_EQ(wxRect(0, 43, 225, 235), host.windows[1]->GetRect());

    // Out of range is clamped.
    host.bar->SelectBar(99);
    EXPECT_EQ(2, host.bar->GetSelected());
    host.bar->SelectBar(-4);
    EXPECT_EQ(0, host.bar->GetSelected());
}

TEST(OutBar, WithoutBarsThereIsNoWindowAndNothingToOpen)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bars");
    XOutBar* bar = new XOutBar(frame);
    EXPECT_EQ(nullptr, bar->GetBarWindow(0));
    bar->SelectBar(0);
    // Without bars the selection stays at -1; clamping to a range must not turn it into 0.
    EXPECT_EQ(-1, bar->GetSelected());
    EXPECT_EQ(-1, bar->CaptionAt(wxPoint(5, 5)));
    frame->Destroy();
}

TEST(OutBar, APressedCaptionOpensItsBarWhereverTheButtonIsReleased)
{
    BarHost host;
    // Bar 2 is open, so the captions start at -1, 21 and 43 and the window at 65. Heights 5 and 30
    // hit the first two captions, and 100 lies in the window.
    EXPECT_EQ(0, host.bar->CaptionAt(wxPoint(10, 5)));
    EXPECT_EQ(1, host.bar->CaptionAt(wxPoint(10, 30)));
    EXPECT_EQ(-1, host.bar->CaptionAt(wxPoint(10, 100)));

    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetPosition(wxPoint(10, 30));
    host.bar->GetEventHandler()->ProcessEvent(down);
    wxMouseEvent up(wxEVT_LEFT_UP);
    // The release is well away from the caption that was pressed. The bar opens all the same, and
    // the mouse must not stay captured.
    up.SetPosition(wxPoint(10, 150));
    host.bar->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(1, host.bar->GetSelected());
    EXPECT_FALSE(host.bar->HasCapture());

    // A press outside every caption opens nothing.
    down.SetPosition(wxPoint(10, 100));
    host.bar->GetEventHandler()->ProcessEvent(down);
    host.bar->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(1, host.bar->GetSelected());
}
