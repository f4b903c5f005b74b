// The shape library pane through the real frame with simulated pointer input, as a user works: the shipped
// libraries are there, an icon dragged onto the page becomes one figure at the drop point that undo takes away
// and redo brings back, and a drag that ends anywhere but over the page leaves the document as it was.
#include "GuiTestSupport.h"

#include "app/XDocumentFiles.h"
#include "app/XMainFrame.h"
#include "document/XProject.h"
#include "editing/XCanvasController.h"
#include "editing/XCmdManager.h"
#include "editing/XEditContext.h"
#include "editing/XSelection.h"
#include "figures/XFig.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XFigListCtrl.h"
#include "widgets/XFolderWindow.h"
#include "widgets/XOutBar.h"
#include "widgets/XPageWindow.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/uiaction.h>

#include <cmath>
#include <vector>

namespace
{
// Bar is set by SetUp, while document, canvas and controller stay null until OpenDocument has run;
// CanvasOnScreen, FigCount and History read them, so a test that uses these must open a document
// first.
class ShapeLibraryThroughTheFrame : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this check keeps
        // the rest from running on a frame that did not come up.
        if (HasFatalFailure()) {
            return;
        }
        bar = frame->GetShapeBar();
        ASSERT_NE(nullptr, bar);
    }

    void TearDown() override
    {
        FrameTest::TearDown();
        // Brings the first library to the front again, because the test of the shipped libraries
        // expects bar 0 to be the selected one.
        bar->SelectBar(0);
    }

    void OpenDocument()
    {
        document = frame->NewDocument();
        // The canvas and its controller are read only once the canvas is on the screen, since the
        // simulated pointer needs a real screen position to aim at.
        ASSERT_TRUE(WaitFor([&] {
            return document->GetShownPageWindow() != nullptr
                   && document->GetShownPageWindow()->GetCanvas()->IsShownOnScreen();
        }));
        canvas = document->GetShownPageWindow()->GetCanvas();
        controller = canvas->GetController();
    }

    XFigListCtrl* OpenLibrary(int index)
    {
        bar->SelectBar(index);
        // The cast gives null when the bar holds another kind of window. ASSERT cannot be used in
        // a function that returns a value, so the failure is only recorded here and callers check
        // the pointer themselves.
        auto* list = dynamic_cast<XFigListCtrl*>(bar->GetBarWindow(index));
        EXPECT_NE(nullptr, list);
        if (list != nullptr) {
            EXPECT_TRUE(WaitFor([&] { return list->IsShownOnScreen(); }));
        }
        return list;
    }

    // The centre of the item's icon. GetItemRect answers in the list's client coordinates, while
    // wxUIActionSimulator moves the pointer in screen coordinates, hence the conversion.
    static wxPoint IconOnScreen(XFigListCtrl* list, long item)
    {
        wxRect icon;
        list->GetItemRect(item, icon, wxLIST_RECT_ICON);
        return list->ClientToScreen(icon.GetLeftTop() + wxPoint(icon.width / 2, icon.height / 2));
    }

    wxPoint CanvasOnScreen(int x, int y) const { return canvas->ClientToScreen(wxPoint(x, y)); }

    // Presses on the icon, moves far enough within the list for the drag to begin, then to `to` in steps.
    void DragIconTo(XFigListCtrl* list, long item, const wxPoint& to, bool release = true)
    {
        const wxPoint from = IconOnScreen(list, item);
        input.MouseMove(from);
        Settle();
        input.MouseDown();
        Settle();
        // Six small moves of (2, 1) pixels, ending (12, 6) from the press, with a pause after each
        // so that the list sees motion with the button down and not one jump.
        for (int step = 1; step <= 6; ++step) {
            input.MouseMove(from + wxPoint(step * 2, step));
            Settle();
        }
        ASSERT_TRUE(WaitFor([&] { return list->IsDragging(); }));
        // Where the last of the small moves left the pointer, so the longer path continues without
        // a jump.
        const wxPoint start = from + wxPoint(12, 6);
        for (int step = 1; step <= 6; ++step) {
            // Multiplying before dividing keeps the integer steps even and makes the sixth land
            // exactly on the target: a distance of 100 pixels gives 16, 33, 50, 66, 83 and 100.
            input.MouseMove(start + (to - start) * step / 6);
            Settle();
        }
        // Without the release the button stays down and the drag is still going on when this
        // returns; the caller then has to send MouseUp itself.
        if (release) {
            input.MouseUp();
            Settle();
            ASSERT_TRUE(WaitFor([&] { return !list->IsDragging(); }));
        }
    }

    // The condition never holds, so the wait always runs to its limit of 60, which makes it a
    // plain pause between two inputs.
    static void Settle() { WaitFor([] { return false; }, 60); }

    int FigCount() const { return controller->GetFigs().Count(); }
    const XCmdManager& History() const { return document->GetProject()->GetHistory(); }

    wxUIActionSimulator input;
    XOutBar* bar = nullptr;
    XFolderWindow* document = nullptr;
    XCanvasWindow* canvas = nullptr;
    XCanvasController* controller = nullptr;
};

} // namespace

TEST_F(ShapeLibraryThroughTheFrame, TheFourShippedLibrariesAreInThePane)
{
    struct Shipped
    {
        const char* title;
        std::vector<int> types;
    };
    const Shipped shipped[] = {
        {"基本图形", {3, 22, 2, 10, 23, 30, 29, 20, 5, 0}},
        {"多边形", {9, 18, 19, 11, 12, 13, 14}},
        {"星形", {15, 16, 17}},
        {"块箭头", {24, 25, 26, 27, 28}},
    };
    // Fatal, because the loop below reads bars 0 to 3.
    ASSERT_EQ(4, bar->GetBarCount());
    EXPECT_EQ(0, bar->GetSelected()) << "the basic shapes are open at first";
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(shipped[i].title);
        EXPECT_STREQ(shipped[i].title, bar->GetBarCaption(i).CStr());
        auto* list = dynamic_cast<XFigListCtrl*>(bar->GetBarWindow(i));
        ASSERT_NE(nullptr, list);
        std::vector<int> types;
        for (long item = 0; item < list->GetItemCount(); ++item) {
            types.push_back(list->GetItemType(item));
        }
        // Comparing whole vectors checks the order as well as the contents; the drag tests pick
        // icons by position and rely on that order.
        EXPECT_EQ(shipped[i].types, types);
    }
}

TEST_F(ShapeLibraryThroughTheFrame, AnIconDroppedOnThePageIsOneFigureThere)
{
    OpenDocument();
    XFigListCtrl* stars = OpenLibrary(2);
    ASSERT_NE(nullptr, stars);
    const wxPoint drop = CanvasOnScreen(240, 200);
    DragIconTo(stars, 1, drop);

    // Dragging the figure in and dropping it must together make a single undo step.
    ASSERT_TRUE(WaitFor([&] { return History().GetUndoCount() == 1; }));
    ASSERT_EQ(1, FigCount());
    XFig* fig = controller->GetFigs().GetHead()->item;
    // The star library holds types 15, 16 and 17 in that order, so item 1 is type 16.
    EXPECT_EQ(16, fig->GetType());
    EXPECT_EQ(nullptr, canvas->GetDroppedFig());
    EXPECT_TRUE(controller->GetSelection()->IsSelected(fig));
    // Centred on the drop point, to the grid.
    int scrollX = 0;
    int scrollY = 0;
    canvas->GetScrollPosition(scrollX, scrollY);
    const XRect box = fig->GetRect();
    const double grid = XEditContext::Get().GetGridSize();
    // The drop point is in window pixels, so the scroll offset is added before comparing it with
    // the figure's box. Snapping may shift the box, which is why the centre may be off by up to
    // one grid step in each direction.
    EXPECT_LE(std::fabs(box.x + box.width / 2 - (240 + scrollX)), grid);
    EXPECT_LE(std::fabs(box.y + box.height / 2 - (200 + scrollY)), grid);

    input.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return History().GetUndoCount() == 0; }));
    EXPECT_EQ(0, FigCount());
    input.Char('y', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return History().GetUndoCount() == 1; }));
    ASSERT_EQ(1, FigCount());
    // Compares pointers: redo has to put the very same figure object back, with its box unchanged,
    // and not an equal copy.
    EXPECT_EQ(fig, controller->GetFigs().GetHead()->item);
    EXPECT_EQ(box, fig->GetRect());
}

TEST_F(ShapeLibraryThroughTheFrame, ADragThatLeavesThePageAgainLeavesNothing)
{
    OpenDocument();
    XFigListCtrl* basic = OpenLibrary(0);
    ASSERT_NE(nullptr, basic);
    DragIconTo(basic, 0, CanvasOnScreen(200, 150), false);
    ASSERT_TRUE(WaitFor([&] { return canvas->GetDroppedFig() != nullptr; }));
    // The figure is already among the document's figures while it is dragged over the page, before
    // any release.
    EXPECT_EQ(1, FigCount());
    // Back over the list, then released there.
    const wxPoint back = IconOnScreen(basic, 1);
    input.MouseMove(back);
    Settle();
    // The figure must go as soon as the pointer has left the page, so this waits before the button
    // is released.
    ASSERT_TRUE(WaitFor([&] { return canvas->GetDroppedFig() == nullptr; }));
    input.MouseUp();
    ASSERT_TRUE(WaitFor([&] { return !basic->IsDragging(); }));
    EXPECT_EQ(0, FigCount());
    EXPECT_EQ(0, History().GetUndoCount());
}

TEST_F(ShapeLibraryThroughTheFrame, EscapeAbandonsTheDrag)
{
    OpenDocument();
    XFigListCtrl* arrows = OpenLibrary(3);
    ASSERT_NE(nullptr, arrows);
    DragIconTo(arrows, 0, CanvasOnScreen(200, 150), false);
    ASSERT_TRUE(WaitFor([&] { return canvas->GetDroppedFig() != nullptr; }));
    input.Char(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return !arrows->IsDragging(); }));
    EXPECT_EQ(nullptr, canvas->GetDroppedFig());
    // Escape ended the drag with the button still down. Releasing it over the page checks that the
    // late release adds nothing, and leaves the button up for the next test.
    input.MouseUp();
    Settle();
    EXPECT_EQ(0, FigCount());
    EXPECT_EQ(0, History().GetUndoCount());
}

TEST_F(ShapeLibraryThroughTheFrame, AReleaseWithoutMotionOverThePageRecordsNothing)
{
    OpenDocument();
    input.MouseMove(CanvasOnScreen(150, 150));
    ASSERT_TRUE(WaitFor([&] { return wxGetMousePosition() == CanvasOnScreen(150, 150); }));
    wxMouseEvent release(wxEVT_LEFT_UP);
    // Calls the drop handler directly with a hand-made event, so no drag motion has put a figure
    // on the page beforehand; the drop must then neither create one nor record a step.
    canvas->OnFigDrop(release, XFig::rectType);
    EXPECT_EQ(0, FigCount());
    EXPECT_EQ(0, History().GetUndoCount());
    EXPECT_EQ(nullptr, canvas->GetDroppedFig());
}
