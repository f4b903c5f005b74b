// The zoom of a page window through the real main frame: Ctrl+wheel about the pointer, the zoom box's entries and
// typed values, the zoom keys, clicks and drags at a zoom, handles that keep their screen size, a text editor that
// follows the zoom, and a zoom that stays out of the document.
#include "GuiTestSupport.h"

#include "app/XCommandIds.h"
#include "app/XMainFrame.h"
#include "app/XMainToolBar.h"
#include "document/XPage.h"
#include "document/XProject.h"
#include "editing/XCanvasController.h"
#include "editing/XEditContext.h"
#include "editing/XSelection.h"
#include "editing/XTextEditGeometry.h"
#include "editing/XViewTransform.h"
#include "figures/XFig.h"
#include "figures/XFigFactory.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XFolderWindow.h"
#include "widgets/XPageWindow.h"
#include "widgets/XRulerCtrl.h"
#include "widgets/XTextEditor.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/uiaction.h>

#include <cmath>
#include <string>

namespace
{

// The fixture opens a new document in a frame of 1000 by 760 and shares its page window, canvas,
// controller and history with the tests below. Positions start in page units, pass through the
// controller's current view transform to client pixels, and from there to the screen where the
// pointer goes. Pointer and keys are simulated, Ctrl with the wheel comes from an outside tool,
// and choices in the zoom box are events handed straight to its handler. Simulated input arrives
// later than the call that sends it, so the tests wait for a visible result before they check or
// go on.
class ZoomView : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        originalRect = frame->GetRect();
        frame->SetSize(wxSize(1000, 760));
        folder = frame->NewDocument();
        ASSERT_NE(nullptr, folder);
        page = folder->GetShownPageWindow();
        ASSERT_NE(nullptr, page);
        // Screen positions are worked out from the scroll position, so nothing may be aimed at
        // before the page has one; a later scroll would move the target away.
        ASSERT_TRUE(WaitFor([&] { return page->GetPage()->HasScrollPosition(); }));
        canvas = page->GetCanvas();
        controller = canvas->GetController();
        history = &folder->GetProject()->GetHistory();
        // The edit context is shared by the whole program, and the drag test switches snapping
        // off, so the value found here is kept for TearDown.
        savedSnap = XEditContext::Get().IsSnapToGrid();
    }

    void TearDown() override
    {
        XEditContext::Get().SetSnapToGrid(savedSnap);
        FrameTest::TearDown();
        // The frame outlives the test. The size goes back only after the base class has finished
        // with the document.
        frame->SetSize(originalRect);
        wxTheApp->ProcessIdle();
    }

    // Asked of the controller on each call, so a position worked out after a zoom uses the new
    // transform. A wxPoint kept from before the zoom still names the old pixel.
    XViewTransform View() const { return controller->GetViewTransform(); }
    wxComboBox* Box() const { return frame->GetMainToolBar()->GetZoomBox(); }

    // The screen pixel that shows page point (x, y).
    wxPoint Screen(double x, double y) const
    {
        const XPoint client = View().ToScreen(XPoint(x, y));
        // Rounding to a whole pixel can shift the point by half a pixel, which is a quarter of a
        // page unit at 200%. Comparisons of positions therefore allow a pixel.
        return canvas->ClientToScreen(wxPoint(int(std::lround(client.x)), int(std::lround(client.y))));
    }

    // A rectangle on the page with exactly the box (x, y, w, h).
    XFig* AddRect(double x, double y, double w, double h)
    {
        XFig* fig = XFigFactory::Instance().CreateFig(XFig::rectType, x, y, w, h, true);
        // The box is set once more after creation, so the tests can rely on these exact numbers
        // whatever the factory made of them. No create command is executed here.
        fig->SetRect(x, y, w, h);
        controller->AddFig(fig);
        return fig;
    }

    // A choice from the box's list, as the toolkit reports it.
    void Choose(const wxString& entry)
    {
        // ProcessEvent returns after the handlers have run, so a caller can read the new zoom at
        // once. The entry travels in the event's string, since no list was really opened.
        wxCommandEvent chosen(wxEVT_COMBOBOX, XCommandIds::idZoom);
        chosen.SetString(entry);
        chosen.SetEventObject(Box());
        Box()->GetEventHandler()->ProcessEvent(chosen);
    }

    // Types `text` into the box with the real keyboard, ending with Enter.
    void Type(const wxString& text)
    {
        const wxRect box = Box()->GetScreenRect();
        // A third of the way across lands in the text part of the box and keeps clear of the
        // drop-down button at its end.
        input.MouseMove(box.GetLeftTop() + wxPoint(box.width / 3, box.height / 2));
        Settle();
        input.MouseClick();
        // Simulated keys go to whichever window has the focus, so typing must not start before the
        // box has it.
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == Box(); }));
        // From the end of the text, eight backspaces empty the box: a value such as 200% takes
        // four, and the rest find nothing to delete.
        input.Char(WXK_END);
        for (int i = 0; i < 8; ++i) {
            input.Char(WXK_BACK);
        }
        input.Text(text.utf8_str());
        input.Char(WXK_RETURN);
        Settle();
    }

    // Turns the real wheel over the screen point with Ctrl held: button 4 is a notch away from the user.
    void CtrlWheel(const wxPoint& at, int button)
    {
        input.MouseMove(at);
        // The wheel notch goes to the window under the pointer, so the pointer must have arrived
        // first.
        ASSERT_TRUE(WaitFor([&] { return wxGetMousePosition() == at; }));
        const double before = page->GetZoom();
        CommandOutput("xdotool keydown ctrl click " + std::to_string(button) + " keyup ctrl 2>&1");
        // Any change of zoom ends the wait. A notch that leaves the zoom as it is, as at the end
        // of the range, would fail here, so callers must start where a step is possible.
        ASSERT_TRUE(WaitFor([&] { return page->GetZoom() != before; }));
        Settle();
    }

    // Simulated input reaches the program through the display server: give it time to arrive and be handled.
    static void Settle() { WaitFor([] { return false; }, 80); }

    // The canvas's own paint, caught in a bitmap.
    wxImage Paint() const
    {
        const wxSize size = canvas->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            // The inner block ends the memory DC before the conversion, because a bitmap must not
            // be read while it is still selected into a DC.
            wxMemoryDC memory(bitmap);
            controller->PaintWindow(memory);
        }
        return bitmap.ConvertToImage();
    }

    XFolderWindow* folder = nullptr;
    XPageWindow* page = nullptr;
    XCanvasWindow* canvas = nullptr;
    XCanvasController* controller = nullptr;
    XCmdManager* history = nullptr;
    wxRect originalRect;
    bool savedSnap = true;
    wxUIActionSimulator input;
};

}  // namespace

TEST_F(ZoomView, CtrlWheelZoomsAStepAboutThePointerKeepingThePagePointUnderIt)
{
    const XPage::Geometry g = page->GetPage()->GetGeometry();
    // A point on the paper, off the canvas's centre.
    const XPoint target(g.originX + g.pageWidth / 3, g.originY + g.pageHeight / 4);
    const wxPoint at = Screen(target.x, target.y);
    // If another window covered this point, the wheel would go there and the failure would look
    // like a zoom fault.
    ASSERT_EQ(canvas, wxFindWindowAtPoint(at));
    const wxPoint client = canvas->ScreenToClient(at);
    const struct
    {
        int button;
        double zoom;
    } steps[] = {{4, 1.5}, {4, 2.0}, {5, 1.5}, {5, 1.0}, {5, 0.75}};
    XPoint under = View().ToPage(XPoint(client.x, client.y));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.zoom);
        CtrlWheel(at, step.button);
        EXPECT_DOUBLE_EQ(step.zoom, page->GetZoom());
        const XPoint shown = View().ToScreen(under);
        EXPECT_NEAR(client.x, shown.x, 1.0);
        EXPECT_NEAR(client.y, shown.y, 1.0);
        // The page point is taken afresh after each notch, so the pixel lost to rounding in one
        // step does not add up over the five.
        under = View().ToPage(XPoint(client.x, client.y));
    }
    EXPECT_EQ("75%", Box()->GetValue());
}

TEST_F(ZoomView, TheRulersAndTheScrollRangeFollowTheZoom)
{
    const XPage::Geometry g = page->GetPage()->GetGeometry();
    for (double zoom : {0.5, 2.0, 1.5, 1.0}) {
        SCOPED_TRACE(zoom);
        page->SetZoom(zoom);
        // A range the canvas shows whole has no scroll bar to ask.
        if (zoom >= 1.0) {
            // The scroll range is counted in screen pixels: a page area 2000 units wide needs 3000
            // at 150%. One pixel is allowed for rounding to whole numbers.
            EXPECT_NEAR(g.virtualWidth * zoom, page->GetScrollRange(wxHORIZONTAL), 1.0);
            EXPECT_NEAR(g.virtualHeight * zoom, page->GetScrollRange(wxVERTICAL), 1.0);
        }
        for (const XRulerCtrl* ruler : {page->GetHorizontalRuler(), page->GetVerticalRuler()}) {
            EXPECT_DOUBLE_EQ(g.scaleX * zoom, ruler->GetScaleX());
            EXPECT_NEAR(g.pageWidth * zoom, ruler->GetPageWidth(), 1.0);
        }
        EXPECT_NEAR(g.originX * zoom, page->GetHorizontalRuler()->GetOriginX(), 1.0);
        EXPECT_NEAR(g.originY * zoom, page->GetVerticalRuler()->GetOriginY(), 1.0);
    }
}

TEST_F(ZoomView, AClickAtTwoHundredPercentSelectsTheFigureAndADragMovesItByThePageDistance)
{
    // With snapping on, the figure could stop on a grid line instead of exactly 20 by 10 units
    // away.
    XEditContext::Get().SetSnapToGrid(false);
    const XPage::Geometry g = page->GetPage()->GetGeometry();
    const double x = g.originX + 100;
    const double y = g.originY + 80;
    XFig* fig = AddRect(x, y, 100, 80);
    const wxPoint middle = Screen(x + 50, y + 40);
    // Zooming about the figure's middle keeps it in view. The press below is then 40 by 30 units
    // from that middle, or 80 by 60 pixels, while at full scale the figure reaches only 50 by 40
    // pixels from it.
    page->SetZoomAbout(2.0, canvas->ScreenToClient(middle));
    ASSERT_DOUBLE_EQ(2.0, page->GetZoom());

    // Near the figure's bottom-right corner: at full scale that pixel would be far outside it.
    const wxPoint press = Screen(x + 90, y + 70);
    input.MouseMove(press);
    Settle();
    input.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return controller->GetSelection()->IsSelected(fig); }));
    // Counted after the click, so the one step expected below belongs to the drag alone, however
    // many motions it has.
    const int steps = history->GetUndoCount();
    // The press that starts the drag must not make a double-click with the click before.
    WaitFor([] { return false; }, 700);

    // 40 by 20 screen pixels are 20 by 10 page units.
    input.MouseMove(press);
    Settle();
    input.MouseDown();
    Settle();
    for (int step = 1; step <= 4; ++step) {
        input.MouseMove(press + wxPoint(10 * step, 5 * step));
        Settle();
    }
    input.MouseUp();
    ASSERT_TRUE(WaitFor([&] { return history->GetUndoCount() == steps + 1; }));
    EXPECT_DOUBLE_EQ(x + 20, fig->GetRect().x);
    EXPECT_DOUBLE_EQ(y + 10, fig->GetRect().y);
    EXPECT_DOUBLE_EQ(100, fig->GetRect().width);
}

TEST_F(ZoomView, HandlesArePaintedAtTheSameScreenSizeAtEveryZoom)
{
    const XPage::Geometry g = page->GetPage()->GetGeometry();
    const double x = g.originX + 60;
    const double y = g.originY + 60;
    XFig* fig = AddRect(x, y, 100, 80);
    controller->GetSelection()->Select(fig, true);
    const XColour green(0, 255, 0);
    const uint8_t savedMode = XEditContext::Get().GetRenderMode();
    // The plain renderer keeps whole logical units: its handles only lie at the corner.
    for (uint8_t mode : {uint8_t(XEditContext::RenderCairo), uint8_t(XEditContext::RenderPlain)}) {
        XEditContext::Get().SetRenderMode(mode);
        const bool exact = mode == XEditContext::RenderCairo;
        // Measured anew for each renderer in the pass at 1.0, which must stay first in the list
        // because the other zooms are compared with it.
        int fullScale = 0;
        for (double zoom : {1.0, 0.5, 2.0, 4.0}) {
            SCOPED_TRACE(testing::Message() << "mode " << int(mode) << " at " << zoom);
            // The figure's corner stays where it is on the screen.
            page->SetZoomAbout(zoom, canvas->ScreenToClient(Screen(x, y)));
            const XPoint corner = View().ToScreen(XPoint(x, y));
            const int cx = int(std::lround(corner.x));
            const int cy = int(std::lround(corner.y));
            const wxImage shot = Paint();
            ASSERT_TRUE(shot.IsOk());
            // The scan reaches ten pixels to each side of the corner, and reading a pixel outside
            // the image is not allowed.
            ASSERT_TRUE(cx > 10 && cy > 10 && cx < shot.GetWidth() - 10 && cy < shot.GetHeight() - 10);
            // The green inside of the corner handle, across and down through its middle.
            const auto isGreen = [&](int px, int py) {
                // Only pure green counts. Pixels blended at a smoothed edge are left out, which is
                // why the counts may differ by one.
                return XColour(shot.GetRed(px, py), shot.GetGreen(px, py), shot.GetBlue(px, py)) == green;
            };
            int across = 0;
            int down = 0;
            int near = 0;
            for (int d = -10; d <= 10; ++d) {
                across += isGreen(cx + d, cy);
                down += isGreen(cx, cy + d);
                for (int e = -10; e <= 10; ++e) {
                    near += isGreen(cx + d, cy + e);
                }
            }
            if (zoom == 1.0) {
                fullScale = across;
                EXPECT_GE(across, 4);
            }
            if (exact) {
                // Handles that grew with the page would show here: five green pixels at full scale
                // would become twenty at 400%.
                EXPECT_NEAR(fullScale, across, 1);
                EXPECT_NEAR(fullScale, down, 1);
            }
            // For the plain renderer this is the real check: some green within the 21 by 21 pixels
            // around the corner.
            EXPECT_GE(near, 1);
        }
        page->SetZoom(1.0);
    }
    XEditContext::Get().SetRenderMode(savedMode);
}

TEST_F(ZoomView, TheBoxEntriesAndTypedPercentagesZoomAndAnythingElseRestoresTheShownValue)
{
    const XPage::Geometry g = page->GetPage()->GetGeometry();
    const wxSize client = canvas->GetClientSize();
    const double width = client.x / g.pageWidth;
    // The whole paper fits only at the smaller of the two ratios. A canvas of 800 by 600 and a
    // paper of 1000 by 1500 give 0.8 and 0.4, so the zoom is 0.4.
    const double whole = std::min(client.x / g.pageWidth, client.y / g.pageHeight);
    const struct
    {
        const char* text;
        bool typed;  // with the keyboard, else chosen from the list
        double zoom;
        const char* shown;
    } cases[] = {
        {"200%", true, 2.0, "200%"},
        {"400%", false, 4.0, "400%"},
        {"Last", false, 2.0, "200%"},
        {"abc", true, 2.0, "200%"},
        {"5%", true, 2.0, "200%"},
        {"900%", true, 2.0, "200%"},
        {"37", true, 0.37, "37%"},
        {"Width", false, width, nullptr},
        {"Page", false, whole, nullptr},
        {"50%", false, 0.5, "50%"},
        {"100%", false, 1.0, "100%"},
    };
    // The order of the rows matters, as each starts from the zoom the row before left. Last
    // returns from 400% to the 200% before it, and the three refused entries must then stay at
    // 200%. A bare 37 is read as a percentage.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.typed) {
            Type(c.text);
        } else {
            Choose(c.text);
        }
        ASSERT_TRUE(WaitFor([&] { return std::fabs(page->GetZoom() - c.zoom) < 1e-9; }));
        // Width and Page depend on the window's size, so their text is worked out from the zoom:
        // 0.834 is shown as 83%.
        const wxString shown = c.shown != nullptr ? wxString(c.shown) : wxString::Format("%ld%%", std::lround(c.zoom * 100));
        EXPECT_TRUE(WaitFor([&] { return Box()->GetValue() == shown; })) << Box()->GetValue();
    }
    // Width and Page leave the paper within the canvas.
    Choose("Page");
    // These two are the paper's top-left and bottom-right corners, which together bound it in both
    // directions.
    const XPoint left = View().ToScreen(XPoint(g.originX, g.originY));
    const XPoint right = View().ToScreen(XPoint(g.originX + g.pageWidth, g.originY + g.pageHeight));
    EXPECT_GE(left.x, -1.0);
    EXPECT_GE(left.y, -1.0);
    EXPECT_LE(right.x, client.x + 1.0);
    EXPECT_LE(right.y, client.y + 1.0);
}

TEST_F(ZoomView, TheZoomKeysStepInOutAndBackToFullScale)
{
    canvas->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == canvas; }));
    const struct
    {
        int key;
        int modifiers;
        double zoom;
    } cases[] = {
        {'=', wxMOD_CONTROL, 1.5}, {'=', wxMOD_CONTROL, 2.0}, {'-', wxMOD_CONTROL, 1.5},
        {'0', wxMOD_CONTROL, 1.0}, {'-', wxMOD_CONTROL, 0.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << char(c.key) << " to " << c.zoom);
        input.Char(c.key, c.modifiers);
        // The steps 0.75, 1.0, 1.5 and 2.0 have exact binary values, so plain equality is enough.
        ASSERT_TRUE(WaitFor([&] { return page->GetZoom() == c.zoom; })) << page->GetZoom();
    }
}

TEST_F(ZoomView, EachPageWindowKeepsItsOwnZoomAndNoneOfItReachesTheDocument)
{
    XProject* project = folder->GetProject();
    project->AddPage();
    ASSERT_TRUE(WaitFor([&] { return folder->GetShownPageWindow() != page; }));
    XPageWindow* second = folder->GetShownPageWindow();
    // Read after the page was added, so that adding it is not among the steps counted below.
    const int steps = history->GetUndoCount();
    const bool modified = project->IsModified();

    Choose("150%");
    EXPECT_DOUBLE_EQ(1.5, second->GetZoom());
    EXPECT_DOUBLE_EQ(1.0, page->GetZoom());
    project->SwitchPage(0);
    ASSERT_TRUE(WaitFor([&] { return folder->GetShownPageWindow() == page; }));
    // The box belongs to the toolbar and is shared by the page windows, so it has to change to the
    // zoom of the page now shown.
    EXPECT_TRUE(WaitFor([&] { return Box()->GetValue() == "100%"; })) << Box()->GetValue();
    Choose("Width");
    Choose("50%");
    project->SwitchPage(1);
    ASSERT_TRUE(WaitFor([&] { return folder->GetShownPageWindow() == second; }));
    EXPECT_TRUE(WaitFor([&] { return Box()->GetValue() == "150%"; })) << Box()->GetValue();
    EXPECT_DOUBLE_EQ(0.5, page->GetZoom());

    // The two page switches are the document's only new steps; zooming added none and marked nothing.
    EXPECT_EQ(steps + 2, history->GetUndoCount());
    // Undoing both switches walks back through the pages, and neither window may lose its zoom on
    // the way.
    history->Undo();
    history->Undo();
    EXPECT_EQ(steps, history->GetUndoCount());
    EXPECT_EQ(modified, project->IsModified());
    EXPECT_DOUBLE_EQ(1.5, second->GetZoom());
    EXPECT_DOUBLE_EQ(0.5, page->GetZoom());
}

TEST_F(ZoomView, AnOpenTextEditorFollowsTheZoomInPlaceAndFontSize)
{
    const XPage::Geometry g = page->GetPage()->GetGeometry();
    XFig* fig = AddRect(g.originX + 80, g.originY + 60, 160, 60);
    fig->SetText("Zoomed");
    ASSERT_TRUE(controller->BeginTextEdit(fig));
    XTextEditor* editor = canvas->GetTextEditor();
    ASSERT_NE(nullptr, editor);
    const double fullScaleFont = editor->GetFont().GetFractionalPointSize();
    for (double zoom : {2.0, 0.5, 1.0}) {
        SCOPED_TRACE(zoom);
        // The fixed point is the figure's middle, 80 + 160 / 2 across and 60 + 60 / 2 down, so the
        // editor stays in view at each zoom.
        page->SetZoomAbout(zoom, canvas->ScreenToClient(Screen(g.originX + 160, g.originY + 90)));
        // The expected place comes from the geometry helper with the current view. The test shows
        // that the open editor was moved there, not that the helper's own arithmetic is right.
        const XRect box = XTextEditGeometry::Place(*fig, fig->GetText(), View());
        const wxRect placed = editor->GetRect();
        EXPECT_NEAR(box.x, placed.x, 1.0);
        EXPECT_NEAR(box.y, placed.y, 1.0);
        EXPECT_NEAR(box.width, placed.width, 2.0);
        // Measured against the font at full scale: 10 points there would be 20 at 200% and 5 at
        // 50%, with half a point left for rounding.
        EXPECT_NEAR(fullScaleFont * zoom, editor->GetFont().GetFractionalPointSize(), 0.5);
    }
    // The edit is ended here so that TearDown does not meet an open editor.
    controller->CancelTextEdit();
}
