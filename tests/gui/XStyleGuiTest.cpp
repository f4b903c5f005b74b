// The style popups through the real frame with simulated pointer and keys: two figures selected, each popup
// opened from its tool's arrow, an item chosen; both figures change in one undo step, which undoes and redoes;
// a click outside a popup closes it without a change.
#include "GuiTestSupport.h"

#include "app/XCommandIds.h"
#include "app/XMainFrame.h"
#include "app/XMainToolBar.h"
#include "app/XStyleToolBar.h"
#include "document/XProject.h"
#include "editing/XCanvasController.h"
#include "editing/XCmdManager.h"
#include "editing/XSelection.h"
#include "figures/XFig.h"
#include "render/XPen.h"
#include "widgets/XBitmapMenu.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XColourPicker.h"
#include "widgets/XFolderWindow.h"
#include "widgets/XPageWindow.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include <functional>

namespace
{
using Ids = XCommandIds;

// Every test starts with two rectangles drawn and both selected. Undo steps are counted from a
// value read inside the test, not from zero, because SetUp has already worked on the document.
class StyleThroughTheFrame : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // A fatal failure in the base SetUp does not end this function by itself.
        if (HasFatalFailure()) {
            return;
        }
        bar = frame->GetStyleToolBar();
        XFolderWindow* document = frame->NewDocument();
        ASSERT_TRUE(WaitFor([&] {
            return document->GetShownPageWindow() != nullptr
                   && document->GetShownPageWindow()->GetCanvas()->IsShownOnScreen();
        }));
        canvas = document->GetShownPageWindow()->GetCanvas();
        controller = canvas->GetController();
        history = &document->GetProject()->GetHistory();
        // The drags span x 60 to 180 and 260 to 380, both at y 60 to 140, so the second press
        // falls on empty page and not on the first rectangle.
        DrawRectangle(60);
        DrawRectangle(260);
        // An assertion that fails inside DrawRectangle only leaves that helper, so the result is
        // checked again here.
        ASSERT_EQ(2, controller->GetFigs().Count());
        input.Char('a', wxMOD_CONTROL);
        ASSERT_TRUE(WaitFor([&] { return controller->GetSelection()->GetCount() == 2; }));
        // The tools become enabled some time after the selection changes, and a click on a
        // disabled tool would open no popup.
        ASSERT_TRUE(WaitFor([&] { return bar->GetToolEnabled(Ids::idLineWeight); }));
    }

    void TearDown() override
    {
        FrameTest::TearDown();
        // Goes back to the pointer tool even when DrawRectangle stopped at its assertion with the
        // rectangle tool still chosen.
        wxCommandEvent pointer(wxEVT_TOOL, Ids::idToolPointer);
        frame->GetEventHandler()->ProcessEvent(pointer);
        // Runs idle handling once by hand, as wxWidgets updates the state of its tools in idle
        // time.
        wxTheApp->ProcessIdle();
    }

    // Draws by dragging from (left, 60) in four steps of (30, 20) pixels, ending 120 to the right
    // and 80 down. The tool is chosen by an event sent to the frame, not by a click on the
    // toolbar.
    void DrawRectangle(int left)
    {
        wxCommandEvent rect(wxEVT_TOOL, Ids::idToolRect);
        frame->GetEventHandler()->ProcessEvent(rect);
        int scrollX = 0;
        int scrollY = 0;
        canvas->GetScrollPosition(scrollX, scrollY);
        // Taken before the drag so that the wait below is for one more figure, whichever rectangle
        // this is.
        const int count = controller->GetFigs().Count();
        input.MouseMove(canvas->ClientToScreen(wxPoint(left, 60)));
        Settle();
        input.MouseDown();
        Settle();
        for (int step = 1; step <= 4; ++step) {
            input.MouseMove(canvas->ClientToScreen(wxPoint(left + 30 * step, 60 + 20 * step)));
            Settle();
        }
        input.MouseUp();
        ASSERT_TRUE(WaitFor([&] { return controller->GetFigs().Count() == count + 1; }));
        // With the rectangle tool left active, later presses on the canvas could draw again.
        wxCommandEvent pointer(wxEVT_TOOL, Ids::idToolPointer);
        frame->GetEventHandler()->ProcessEvent(pointer);
    }

    static void Settle() { WaitFor([] { return false; }, 60); }

    XFig* Fig(int index) const
    {
        for (XFig* fig : controller->GetFigs()) {
            // The index counts down along the list, so 0 gives the first figure, and an index past
            // the end falls through to null.
            if (index-- == 0) {
                return fig;
            }
        }
        return nullptr;
    }

    // A press and release on the arrow of a drop-down tool; waits until `popup` shows.
    void OpenFromArrow(int toolId, wxWindow* popup)
    {
        const wxRect rect = bar->GetToolRect(toolId);
        ASSERT_FALSE(rect.IsEmpty());
        // Aims 3 pixels inside the tool's right edge, where the drop-down arrow is; a click
        // further left would press the tool itself and not open its popup.
        input.MouseMove(bar->ClientToScreen(wxPoint(rect.GetRight() - 3, rect.y + rect.height / 2)));
        Settle();
        input.MouseClick();
        ASSERT_TRUE(WaitFor([&] { return popup->IsShown(); })) << "tool " << toolId;
        Settle();
    }

    void ClickAt(const wxPoint& screen)
    {
        input.MouseMove(screen);
        Settle();
        input.MouseClick();
    }

    // Chooses through `choose`, then checks that both figures hold what `holds` asks, in one undo step that
    // undoes to what they had and redoes again.
    void ExpectOneStep(const std::function<void()>& choose, const std::function<bool(XFig*)>& holds)
    {
        const int undoCount = history->GetUndoCount();
        // Both figures must lack the new value at first, or the checks after the choice would pass
        // without anything having changed.
        ASSERT_FALSE(holds(Fig(0)));
        ASSERT_FALSE(holds(Fig(1)));
        choose();
        ASSERT_TRUE(WaitFor([&] { return history->GetUndoCount() == undoCount + 1; }));
        EXPECT_TRUE(holds(Fig(0)));
        EXPECT_TRUE(holds(Fig(1)));
        input.Char('z', wxMOD_CONTROL);
        ASSERT_TRUE(WaitFor([&] { return history->GetUndoCount() == undoCount; }));
        // One undo has to take both figures back. If each figure had a step of its own, one of
        // them would still hold the new value here.
        EXPECT_FALSE(holds(Fig(0)));
        EXPECT_FALSE(holds(Fig(1)));
        input.Char('y', wxMOD_CONTROL);
        ASSERT_TRUE(WaitFor([&] { return history->GetUndoCount() == undoCount + 1; }));
        EXPECT_TRUE(holds(Fig(0)));
        EXPECT_TRUE(holds(Fig(1)));
    }

    void ChooseMenuItem(int toolId, int index)
    {
        XBitmapMenu* menu = frame->GetLineMenu(toolId);
        OpenFromArrow(toolId, menu);
        // The item's rectangle is in the menu's own coordinates, so it is converted to the screen
        // before its centre is clicked.
        const wxRect item = menu->ItemRect(index);
        ClickAt(menu->ClientToScreen(wxPoint(item.x + item.width / 2, item.y + item.height / 2)));
        // The next input is a key meant for the frame, so the popup has to be gone first.
        ASSERT_TRUE(WaitFor([&] { return !menu->IsShown(); }));
    }

    wxUIActionSimulator input;
    XStyleToolBar* bar = nullptr;
    XCanvasWindow* canvas = nullptr;
    XCanvasController* controller = nullptr;
    const XCmdManager* history = nullptr;
};

TEST_F(StyleThroughTheFrame, LineWeightPopupChangesBothFigures)
{
    // Entry 4 has to give a pen width of 9.0. The rectangles must start with another width, or
    // ExpectOneStep stops at its first assertions.
    ExpectOneStep([&] { ChooseMenuItem(Ids::idLineWeight, 4); },
                  [](XFig* fig) { return fig->GetPen().GetWidth() == 9.0; });
}

TEST_F(StyleThroughTheFrame, LinePatternPopupChangesBothFigures)
{
    ExpectOneStep([&] { ChooseMenuItem(Ids::idLinePattern, 3); },
                  [](XFig* fig) { return fig->GetPen().GetStyle() == XPen::Dash; });
}

TEST_F(StyleThroughTheFrame, ColourPickerChangesBothFillsAndTheShownColourAppliesToTheOthers)
{
    XColourPicker* picker = frame->GetColourPicker();
    const XColour red(255, 0, 0);
    // Cell 16 is the red one and cell 13, used further down, the blue one; a change in the order
    // of the picker's colours means changing these indexes too.
    ExpectOneStep(
        [&] {
            OpenFromArrow(Ids::idFillColour, picker);
            const wxRect cell = XColourPicker::ItemRect(16);
            ClickAt(picker->ClientToScreen(wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2)));
        },
        [&](XFig* fig) { return fig->GetFill().GetColour() == red; });

    // Only the first figure blue: the picker shows blue, and choosing it again gives the second one blue too.
    const XColour blue(0, 0, 255);
    // The count falling from 2 to 1 shows that this call replaces the selection instead of adding
    // to it.
    controller->GetSelection()->Select(Fig(0), true);
    ASSERT_TRUE(WaitFor([&] { return controller->GetSelection()->GetCount() == 1; }));
    OpenFromArrow(Ids::idFillColour, picker);
    // An offset of 9 pixels each way from the cell's corner puts the click inside the cell and off
    // its edge.
    ClickAt(picker->ClientToScreen(XColourPicker::ItemRect(13).GetPosition() + wxPoint(9, 9)));
    ASSERT_TRUE(WaitFor([&] { return Fig(0)->GetFill().GetColour() == blue; }));
    input.Char('a', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return controller->GetSelection()->GetCount() == 2; }));
    OpenFromArrow(Ids::idFillColour, picker);
    // With one blue and one red figure selected, the picker marks cell 13, the blue of the first
    // figure.
    EXPECT_EQ(13, picker->GetSelection());
    const int undoCount = history->GetUndoCount();
    ClickAt(picker->ClientToScreen(XColourPicker::ItemRect(13).GetPosition() + wxPoint(9, 9)));
    // Clicking the cell that is already marked must still count as a choice: the first figure is
    // blue before and after, yet the second turns from red to blue in one step.
    ASSERT_TRUE(WaitFor([&] { return history->GetUndoCount() == undoCount + 1; }));
    EXPECT_EQ(blue, Fig(1)->GetFill().GetColour());
}

TEST_F(StyleThroughTheFrame, AClickOutsideClosesEachPopupWithoutAChange)
{
    const int undoCount = history->GetUndoCount();
    for (int toolId : {Ids::idLineColour, Ids::idLineWeight, Ids::idLinePattern, Ids::idLineEnds}) {
        // The colour picker and the line menus are different classes, so one branch is cast to
        // give both the common type wxWindow.
        wxWindow* popup = toolId == Ids::idLineColour ? static_cast<wxWindow*>(frame->GetColourPicker())
                                                      : frame->GetLineMenu(toolId);
        OpenFromArrow(toolId, popup);
        const wxRect status = frame->GetStatusBar()->GetScreenRect();
        // The status bar lies outside both popup and canvas, so the click can close the popup
        // without touching the selection, which is checked at the end.
        ClickAt(wxPoint(status.x + status.width / 2, status.y + status.height / 2));
        ASSERT_TRUE(WaitFor([&] { return !popup->IsShown(); })) << "tool " << toolId;
    }
    // Leaves time for a late change to reach the history before the counts are compared.
    Settle();
    EXPECT_EQ(undoCount, history->GetUndoCount());
    EXPECT_EQ(2, controller->GetSelection()->GetCount());
}

TEST_F(StyleThroughTheFrame, ShadowToolSetsBothFiguresInOneStep)
{
    XMainToolBar* mainBar = frame->GetMainToolBar();
    ExpectOneStep(
        [&] {
            // This tool is on the main toolbar and has no popup, so a click on its centre applies
            // the shadow at once.
            const wxRect rect = mainBar->GetToolRect(Ids::idShadow);
            ClickAt(mainBar->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2)));
        },
        [](XFig* fig) { return fig->HasShadow(); });
}
} // namespace
