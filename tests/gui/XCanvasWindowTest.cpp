/*
 * Puts a canvas into a real window and checks it from outside: the pixels it paints, the tool and
 * ruler calls it makes, and the figure it keeps while a library shape is dragged over it. Most
 * cases build a host, wait until it is on screen, then act through the canvas, its controller or a
 * simulated mouse. The edit context is shared by the whole program, so the cases that change its
 * grid put it back. They need a display whose pointer can be moved.
 */
#include "GuiTestSupport.h"

#include "app/XMainFrame.h"
#include "document/XPage.h"
#include "editing/XCanvasController.h"
#include "editing/XEditContext.h"
#include "editing/XSelection.h"
#include "editing/XSelectionEvent.h"
#include "editing/XTestTool.h"
#include "editing/XToolStack.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XFigLayer.h"
#include "figures/XPageLayer.h"
#include "figures/kinds/XLineFig.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XPageRuler.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A frame at the top-left corner of the screen holding a page-like scrolled window whose scroll target is the
// canvas, as a page window holds it; the canvas shows a blank page with its paper at (40, 30), 400 × 300.
class XCanvasHost
{
public:
    // The canvas is given the page's drawing, so the page must exist first and outlive the window.
    // Building the host is enough to make its controller the current one; the window need not be
    // shown yet for that.
    XCanvasHost()
    {
        XPage::Geometry g;
        g.virtualWidth = 2000;
        g.virtualHeight = 1500;
        g.pageWidth = 400;
        g.pageHeight = 300;
        g.originX = 40;
        g.originY = 30;
        model = new XPage("page", g);
        model->IncRef();
        frame = new wxFrame(nullptr, wxID_ANY, "canvas test", wxPoint(0, 0), wxSize(640, 480));
        page = new wxScrolledWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL);
        canvas = new XCanvasWindow(page, model->GetDrawing(), nullptr);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(canvas, 1, wxEXPAND);
        page->SetSizer(sizer);
        page->SetTargetWindow(canvas);
        // One pixel to a scroll unit, so that Scroll(20, 0) moves the canvas by 20 pixels and
        // scroll positions can be compared with pixels directly. The range matches the page's
        // virtual size.
        page->SetScrollbars(1, 1, 2000, 1500, 0, 0);
        frame->Show();
    }
    ~XCanvasHost()
    {
        // Deleting the frame takes the scrolled window and the canvas with it. The idle pass then
        // lets the toolkit finish pending work, and the model goes last because the canvas was
        // showing its drawing.
        delete frame;
        wxTheApp->ProcessIdle();
        model->Release();
    }
    XCanvasHost(const XCanvasHost&) = delete;
    XCanvasHost& operator=(const XCanvasHost&) = delete;

    bool WaitShown()
    {
        // Being shown is not enough: until the sizer has run, the canvas may still have its small
        // initial size. More than 300 pixels of the 640 wide frame means the layout has been done.
        return WaitFor([&] { return canvas->IsShownOnScreen() && canvas->GetClientSize().x > 300; });
    }

    XPage* model;              // one reference held; released by the destructor
    wxFrame* frame;            // top-level; deleted by the destructor
    wxScrolledWindow* page;    // owned by the frame
    XCanvasWindow* canvas;     // owned by the page
};

// Records what the canvas tells it.
class XRecordingRuler : public XPageRuler
{
public:
    void SetOrigin(int x, int y) override { calls.push_back("origin " + Pair(x, y)); }
    void SetPageSize(int width, int height) override { calls.push_back("size " + Pair(width, height)); }
    // Scales are kept as whole tenths, cut off rather than rounded: 1.25 is recorded as 12.
    void SetScale(double x, double y) override { calls.push_back("scale " + Pair(int(x * 10), int(y * 10))); }
    void Repaint() override { calls.push_back("repaint"); }
    void ScrollBy(int dx, int dy) override { calls.push_back("scroll " + Pair(dx, dy)); }

    std::vector<std::string> calls;

private:
    static std::string Pair(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }
};

// The screen's pixels inside `rect` (screen coordinates).
wxImage Screenshot(const wxRect& rect)
{
    wxBitmap bitmap(rect.width, rect.height, 24);
    {
        // The inner scope ends the memory DC before the bitmap is converted; a bitmap still
        // selected into a DC may not have all its pixels yet.
        wxScreenDC screen;
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    return bitmap.ConvertToImage();
}

XColour At(const wxImage& image, int x, int y)
{
    return XColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

TEST(CanvasWindow, IsRegisteredWithTheToolkitUnderItsOwnName)
{
    wxClassInfo* info = wxClassInfo::FindClass("XCanvasWindow");
    ASSERT_NE(nullptr, info);
    EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxScrolledWindow)));
    // Made from the name alone, with no parent given, as the toolkit does for classes it knows at
    // run time. The caller owns the result.
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("XCanvasWindow"));
    ASSERT_NE(nullptr, made);
    EXPECT_NE(nullptr, dynamic_cast<XCanvasWindow*>(made.get()));
}

TEST(CanvasWindow, EditsTheDrawingItShowsAndBecomesCurrent)
{
    XCanvasHost host;
    XCanvasController* controller = host.canvas->GetController();
    ASSERT_NE(nullptr, controller);
    EXPECT_EQ(controller, XEditContext::Get().GetCurrentController());
    EXPECT_EQ(host.model->GetDrawing(), controller->GetDrawing());
    EXPECT_EQ(host.canvas, controller->GetView());
    // The drawing is shared, not copied. An additional holder or a reference left behind would
    // raise the count above two.
    EXPECT_EQ(2, host.model->GetDrawing()->GetRefCount());
}

TEST(CanvasWindow, DestroyingItLeavesNoControllerCurrent)
{
    XTestTool::Log log;
    {
        // The inner scope ends the host while the test goes on, so the checks after it see the
        // shared context as the destruction left it.
        XCanvasHost host;
        auto* tool = new XTestTool("tool", &log);
        tool->finished = true;
        host.canvas->GetController()->SetTool(tool);
        ASSERT_EQ(host.canvas->GetController(), XEditContext::Get().GetCurrentController());
    }
    EXPECT_EQ(nullptr, XEditContext::Get().GetCurrentController());
    // The context still has a tool when no canvas is left, and that tool must not point to the
    // destroyed controller.
    EXPECT_EQ(nullptr, XEditContext::Get().GetTool()->GetController());
}

TEST(CanvasWindow, ScrollingMovesEachRulerAlongItsOwnDirection)
{
    XCanvasHost host;
    XRecordingRuler horizontal;
    XRecordingRuler vertical;
    host.canvas->SetRulers(&horizontal, &vertical);
    int scrolls = 0;
    host.canvas->SetScrollWatcher([&scrolls]() { ++scrolls; });

    ASSERT_TRUE(host.WaitShown());
    host.page->Scroll(20, 0);
    EXPECT_EQ(20, host.canvas->GetScrollPos(wxHORIZONTAL));
    // Scrolling right by 20 shifts the content left, hence the minus. The whole record is
    // compared, so attaching the rulers and showing the window must have told them nothing.
    EXPECT_EQ((std::vector<std::string>{"scroll -20,0"}), horizontal.calls);
    // The other ruler is told as well, with a distance of zero, because its own direction did not
    // move.
    EXPECT_EQ((std::vector<std::string>{"scroll 0,0"}), vertical.calls);
    EXPECT_EQ(1, scrolls);
    // The rulers and the counter are declared after the host and so die before it; the canvas has
    // to let go of them first.
    host.canvas->SetRulers(nullptr, nullptr);
    host.canvas->SetScrollWatcher(nullptr);
}

TEST(CanvasWindow, ReportsSelectionChangesToItsParentsAtOnce)
{
    XCanvasHost host;
    const XSelectionEvent* seen = nullptr;
    wxObject* source = nullptr;
    int id = 0;
    // Bound to the frame, two levels above the canvas, so the event must travel up through the
    // scrolled window.
    host.frame->Bind(XEVT_SELECTION_CHANGED, [&](wxCommandEvent& event) {
        seen = static_cast<const XSelectionEvent*>(event.GetClientData());
        source = event.GetEventObject();
        id = event.GetId();
    });
    XSelectionEvent change(host.canvas->GetController(), XList<XFig*>());
    host.canvas->OnSelectionChanged(change);
    // The event carries the address of the caller's object, so it has to be handled before the
    // call returns. Had it been queued, `seen` would still be null here.
    EXPECT_EQ(&change, seen);
    EXPECT_EQ(host.canvas, source);
    EXPECT_EQ(host.canvas->GetId(), id);
}

TEST(CanvasWindow, PaintsDeskShadowPaperGridAndFiguresOnScreen)
{
    XCanvasHost host;
    auto* fig = new XFig(100, 80, 60, 40);
    fig->SetFill(XFill(XColour(255, 0, 0)));
    fig->SetPen(XPen(XColour(0, 0, 255)));
    host.canvas->GetController()->AddFig(fig);
    ASSERT_TRUE(host.WaitShown());
    // The condition never holds, so this just dispatches events for 300 ms, giving the paint time
    // to reach the screen; the false it returns is expected.
    WaitFor([] { return false; }, 300);

    // The canvas is unscrolled and the shot starts at its client corner, so positions in the image
    // are canvas coordinates.
    const wxRect area(host.canvas->GetScreenPosition(), host.canvas->GetClientSize());
    const wxImage shot = Screenshot(area);
    ASSERT_TRUE(shot.IsOk());
    EXPECT_EQ(XPageLayer::defaultDeskColour, At(shot, 10, 10));
    // The paper ends at x = 440, so 443 lies just right of it, at half its height.
    EXPECT_EQ(XPageLayer::paperShadowColour, At(shot, 40 + 400 + 3, 30 + 150));
    EXPECT_EQ(XColour(255, 255, 255), At(shot, 40 + 8, 30 + 8));
    EXPECT_EQ(XColour(255, 0, 0), At(shot, 130, 100));

    // Grid lines cross the paper: along one row some columns are not paper white. The main frame has set the
    // grid step to the screen pixels of 5 mm.
    int gridColumns = 0;
    // Row 230 runs below the figure, which ends at y = 120, and two pixels are left out at both
    // paper edges so that its border is not counted as grid.
    for (int x = 40 + 2; x < 40 + 400 - 2; ++x)
        if (At(shot, x, 30 + 200) != XColour(255, 255, 255))
            ++gridColumns;
    // Two lines fewer are accepted for the trimmed edges and for where the grid starts: a step of
    // 19 gives 21 lines across 400 pixels, so 19 are enough.
    EXPECT_GE(gridColumns, int(400 / XEditContext::Get().GetGridSize()) - 2);
}

TEST(CanvasWindow, SelectedFiguresShowTheirHandlesOverTheFigures)
{
    XCanvasHost host;
    XCanvasController* controller = host.canvas->GetController();
    auto* box = new XFig(100, 80, 60, 40);
    box->SetFill(XFill(XColour(255, 0, 0)));
    auto* locked = new XFig(250, 80, 60, 40);
    locked->SetLocked(true);
    auto* line = new XLineFig(120, 200, 300, 250);
    auto* plain = new XFig(100, 300, 60, 40);
    for (XFig* fig : std::vector<XFig*>{box, locked, line, plain})
        controller->AddFig(fig);
    controller->GetSelection()->Select(box, true);
    // With false the figure joins those already selected, which makes three; `plain` stays out for
    // comparison.
    controller->GetSelection()->Select(locked, false);
    controller->GetSelection()->Select(line, false);
    ASSERT_TRUE(host.WaitShown());

    const XColour green(0, 255, 0);
    const XColour grey(192, 192, 192);
    // The canvas's own paint, caught in a bitmap: what reaches the screen lags behind on a loaded display.
    const wxSize size = host.canvas->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC memory(bitmap);
        // Painting straight into the bitmap needs no wait, and the result cannot be covered by
        // another window.
        controller->PaintWindow(memory);
    }
    const wxImage shot = bitmap.ConvertToImage();
    ASSERT_TRUE(shot.IsOk());
    // Inside the squares of the corners and side middles, off the figures' outlines.
    EXPECT_EQ(green, At(shot, 98, 78));
    // The samples lie two pixels off the handle's centre: the top side's middle is (130, 80), the
    // lower right corner (160, 120) and the line's end (300, 250).
    EXPECT_EQ(green, At(shot, 128, 78));
    EXPECT_EQ(green, At(shot, 162, 122));
    // A locked figure is still marked when selected, but in grey.
    EXPECT_EQ(grey, At(shot, 248, 78));
    EXPECT_EQ(green, At(shot, 302, 252));
    // The handle outline is black, the figure under the handles still red, the unselected figure has none.
    EXPECT_EQ(XColour(0, 0, 0), At(shot, 96, 78));
    EXPECT_EQ(XColour(255, 0, 0), At(shot, 130, 100));
    // The same offset from the corner of `plain`, (100, 300), as the first sample has from that of
    // `box`.
    EXPECT_NE(green, At(shot, 98, 298));

    // Taken off the page, the figure loses its marks with it.
    controller->RemoveFig(box);
    EXPECT_FALSE(controller->GetSelection()->IsSelected(box));
    EXPECT_EQ(2, controller->GetSelection()->GetCount());
    // The removed figure was still alive for the checks above; this gives up the reference left to
    // the test.
    box->Release();
}

TEST(CanvasWindow, ASimulatedClickReachesTheToolsInCanvasCoordinates)
{
    XCanvasHost host;
    ASSERT_TRUE(host.WaitShown());
    // Scrolled both ways by different amounts, so that window and canvas coordinates cannot be
    // mistaken for each other.
    host.page->Scroll(300, 150);
    ASSERT_EQ(300, host.canvas->GetScrollPos(wxHORIZONTAL));
    ASSERT_EQ(150, host.canvas->GetScrollPos(wxVERTICAL));

    XTestTool::Log log;
    auto* tool = new XTestTool("tool", &log);
    XCanvasController* controller = host.canvas->GetController();
    controller->SetTool(tool);
    // Cleared so that the check at the end shows the click itself making this canvas current
    // again.
    XEditContext::Get().SetCurrentController(nullptr);

    wxUIActionSimulator sim;
    const wxPoint target = host.canvas->ClientToScreen(wxPoint(10, 10));
    sim.MouseMove(target);
    // The click lands wherever the pointer is, so the move must have arrived first.
    ASSERT_TRUE(WaitFor([&] { return wxGetMousePosition() == target; }));
    sim.MouseClick();
    // Waiting for the release means that the press has been logged too and the whole click
    // handled.
    ASSERT_TRUE(WaitFor([&] {
        for (const XTestTool::Entry& entry : log)
            if (entry.what == "up")
                return true;
        return false;
    }));

    const XTestTool::Entry* down = nullptr;
    for (const XTestTool::Entry& entry : log)
        if (entry.what == "down")
            down = &entry;
    ASSERT_NE(nullptr, down);
    // The pointer is at (10, 10) in the window; with the scroll of (300, 150) added, the tool gets
    // (310, 160).
    EXPECT_DOUBLE_EQ(310, down->x);
    EXPECT_DOUBLE_EQ(160, down->y);
    EXPECT_EQ(controller, XEditContext::Get().GetCurrentController());
    // A capture kept after the release would go on drawing the mouse to this canvas.
    EXPECT_FALSE(host.canvas->HasCapture());
}

TEST(CanvasWindow, ALibraryShapeLivesInTheDrawingOnlyWhileThePointerIsOverTheCanvas)
{
    XEditContext& context = XEditContext::Get();
    const double grid = context.GetGridSize();
    const bool snap = context.IsSnapToGrid();
    context.SetGridSize(16);
    context.SetSnapToGrid(true);

    XCanvasHost host;
    ASSERT_TRUE(host.WaitShown());
    XCanvasController* controller = host.canvas->GetController();
    wxUIActionSimulator sim;
    const wxPoint inside = host.canvas->ClientToScreen(wxPoint(100, 100));
    sim.MouseMove(inside);
    ASSERT_TRUE(WaitFor([&] { return wxGetMousePosition() == inside; }));

    // The event is given no position. The same event is accepted inside and refused outside, so it
    // is the real pointer, moved by the simulator, that decides.
    wxMouseEvent drag(wxEVT_MOTION);
    EXPECT_TRUE(host.canvas->OnFigDragOver(drag, XFig::rectType));
    ASSERT_EQ(1, controller->GetFigs().Count());
    XFig* fig = host.canvas->GetDroppedFig();
    ASSERT_NE(nullptr, fig);
    // The dropped 128 x 128 box, less a grid step at the top and the bottom as every new rectangle.
    EXPECT_EQ(XRect(32, 48, 128, 96), fig->GetRect());
    EXPECT_TRUE(fig->ShowsTooltip());

    // Further motion over the canvas keeps the same figure.
    EXPECT_TRUE(host.canvas->OnFigDragOver(drag, XFig::rectType));
    EXPECT_EQ(1, controller->GetFigs().Count());

    // The frame stands at the left of the screen, so the display must be wide enough to have room
    // for the pointer beside it.
    const wxPoint outside(host.frame->GetScreenRect().GetRight() + 50, 20);
    sim.MouseMove(outside);
    ASSERT_TRUE(WaitFor([&] { return wxGetMousePosition() == outside; }));
    EXPECT_FALSE(host.canvas->OnFigDragOver(drag, XFig::rectType));
    EXPECT_EQ(0, controller->GetFigs().Count());
    EXPECT_EQ(nullptr, host.canvas->GetDroppedFig());

    context.SetGridSize(grid);
    context.SetSnapToGrid(snap);
}

TEST(CanvasWindow, ALibraryShapeFollowsThePointerOnTheGridAndGoesWhenReleasedElsewhere)
{
    XEditContext& context = XEditContext::Get();
    const double grid = context.GetGridSize();
    const bool snap = context.IsSnapToGrid();
    context.SetGridSize(16);
    context.SetSnapToGrid(true);

    XCanvasHost host;
    ASSERT_TRUE(host.WaitShown());
    XCanvasController* controller = host.canvas->GetController();
    wxUIActionSimulator sim;
    const auto moveTo = [&](const wxPoint& screen) {
        sim.MouseMove(screen);
        return WaitFor([&] { return wxGetMousePosition() == screen; });
    };
    wxMouseEvent drag(wxEVT_MOTION);
    ASSERT_TRUE(moveTo(host.canvas->ClientToScreen(wxPoint(100, 100))));
    EXPECT_TRUE(host.canvas->OnFigDragOver(drag, XFig::rectType));
    XFig* fig = host.canvas->GetDroppedFig();
    ASSERT_NE(nullptr, fig);
    // The live figure is selected while it is dragged, so taking it away must also clear the
    // selection, as checked further down.
    EXPECT_TRUE(controller->GetSelection()->IsSelected(fig));

    // 50 by 29 pixels further the snapped pointer has moved 48 by 32.
    ASSERT_TRUE(moveTo(host.canvas->ClientToScreen(wxPoint(150, 129))));
    EXPECT_TRUE(host.canvas->OnFigDragOver(drag, XFig::rectType));
    // Now 150 snaps to 144 and 129 to 128, so the box moves from (32, 48) to (80, 80) with its
    // size unchanged.
    EXPECT_EQ(XRect(80, 80, 128, 96), fig->GetRect());

    // Released outside with no motion reported there first: the live figure must not stay unrecorded.
    ASSERT_TRUE(moveTo(wxPoint(host.frame->GetScreenRect().GetRight() + 50, 20)));
    wxMouseEvent release(wxEVT_LEFT_UP);
    host.canvas->OnFigDrop(release, XFig::rectType);
    EXPECT_EQ(0, controller->GetFigs().Count());
    EXPECT_EQ(nullptr, host.canvas->GetDroppedFig());
    EXPECT_EQ(0, controller->GetSelection()->GetCount());

    // A release over the canvas with no live figure adds nothing.
    ASSERT_TRUE(moveTo(host.canvas->ClientToScreen(wxPoint(100, 100))));
    // The pointer is back over the canvas, but no drag has been reported since, and a drop does
    // not make a figure by itself.
    host.canvas->OnFigDrop(release, XFig::rectType);
    EXPECT_EQ(0, controller->GetFigs().Count());

    // Abandoning the drag takes the live figure away.
    EXPECT_TRUE(host.canvas->OnFigDragOver(drag, XFig::rectType));
    EXPECT_EQ(1, controller->GetFigs().Count());
    // The pointer is still over the canvas, so it is the cancel and not the place that removes the
    // figure.
    host.canvas->OnFigDragCancel();
    EXPECT_EQ(0, controller->GetFigs().Count());
    EXPECT_EQ(nullptr, host.canvas->GetDroppedFig());

    context.SetGridSize(grid);
    context.SetSnapToGrid(snap);
}

TEST(CanvasWindow, StatusTextsOfTheEditingCodeReachTheMainFrame)
{
    XMainFrame* frame = MainFrame();
    ASSERT_NE(nullptr, frame);
    // The cast turns the frame into its status handler base, the type the context holds, so that
    // the two pointers can be compared.
    EXPECT_EQ(static_cast<XStatusHandler*>(frame), XEditContext::Get().GetStatusSink());
    XEditContext::Get().ShowStatus("移动");
    EXPECT_EQ(wxString::FromUTF8("移动"), frame->GetStatusBar()->GetStatusText(0));

    XCanvasHost host;
    // Resetting the tool replaces the text set above, which shows that a canvas outside the main
    // frame reports to the same status bar.
    host.canvas->GetController()->ResetTool();
    EXPECT_EQ(wxString::FromUTF8("就绪"), frame->GetStatusBar()->GetStatusText(0));
}
} // namespace
