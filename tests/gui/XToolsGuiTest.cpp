// The tools through the real frame with simulated pointer and keys, as a user works: the rectangle tool picked
// on the toolbar, two rectangles drawn, joined by a connector, one moved (the connector follows), three undos and
// three redos, saved, closed, and the file opened again the way the command line opens it.
#include "GuiTestSupport.h"

#include "app/XCommandIds.h"
#include "app/XDocumentFiles.h"
#include "app/XMainFrame.h"
#include "app/XMainToolBar.h"
#include "document/XProject.h"
#include "editing/XCanvasController.h"
#include "editing/XCanvasView.h"
#include "editing/XCmdManager.h"
#include "figures/XFig.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XNodeFig.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XFolderWindow.h"
#include "widgets/XPageWindow.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/filefn.h>
#include <wx/uiaction.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
class ToolsThroughTheFrame : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        path = ::testing::TempDir() + "quorel-tools-" + std::to_string(getpid()) + ".xfd";
        std::remove(path.c_str());
    }

    void TearDown() override
    {
        FrameTest::TearDown();
        // The toolbar goes back to selecting for the tests that follow.
        wxCommandEvent pointer(wxEVT_TOOL, XCommandIds::idToolPointer);
        frame->GetEventHandler()->ProcessEvent(pointer);
        wxTheApp->ProcessIdle();
        std::remove(path.c_str());
    }

    wxString AskPath(bool forSave, const wxString&) override
    {
        return forSave ? wxString::FromUTF8(path.c_str()) : wxString();
    }

    void ClickTool(int id)
    {
        XMainToolBar* bar = frame->GetMainToolBar();
        const wxRect rect = bar->GetToolRect(id);
        input.MouseMove(bar->ClientToScreen(rect.GetLeftTop() + wxPoint(rect.width / 2, rect.height / 2)));
        input.MouseClick();
        ASSERT_TRUE(WaitFor([&] { return bar->GetToolToggled(id); }));
    }

    // Canvas coordinates to the screen.
    wxPoint Screen(double x, double y) const
    {
        int scrollX = 0;
        int scrollY = 0;
        canvas->GetScrollPosition(scrollX, scrollY);
        return canvas->ClientToScreen(wxPoint(int(x) - scrollX, int(y) - scrollY));
    }

    // A press at `from`, motion in steps to `to` and the release there; each step waits until the canvas has it.
    void DragOnCanvas(const XPoint& from, const XPoint& to)
    {
        input.MouseMove(Screen(from.x, from.y));
        Settle();
        input.MouseDown();
        Settle();
        for (int step = 1; step <= 4; ++step) {
            input.MouseMove(Screen(from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4));
            Settle();
        }
        input.MouseUp();
        Settle();
    }

    // Simulated input reaches the program through the display server: give it time to arrive and be handled.
    static void Settle() { WaitFor([] { return false; }, 60); }

    int FigCount() const { return controller->GetFigs().Count(); }
    XFig* Fig(int index) const
    {
        for (XFig* fig : controller->GetFigs()) {
            if (index-- == 0) {
                return fig;
            }
        }
        return nullptr;
    }

    wxUIActionSimulator input;
    XCanvasWindow* canvas = nullptr;
    XCanvasController* controller = nullptr;
    std::string path;
};

TEST_F(ToolsThroughTheFrame, DrawConnectMoveUndoRedoSaveCloseAndOpenAgain)
{
    input.MouseMove(notebook->GetScreenRect().GetLeftTop() + wxPoint(40, 40));
    input.MouseClick();
    input.Char('n', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return notebook->GetPageCount() == 1; }));
    XFolderWindow* document = frame->GetCurrentDocument();
    ASSERT_NE(nullptr, document);
    ASSERT_TRUE(WaitFor([&] {
        return document->GetShownPageWindow() != nullptr
               && document->GetShownPageWindow()->GetCanvas()->IsShownOnScreen();
    }));
    canvas = document->GetShownPageWindow()->GetCanvas();
    controller = canvas->GetController();

    int scrollX = 0;
    int scrollY = 0;
    canvas->GetScrollPosition(scrollX, scrollY);
    const XPoint origin(scrollX + 60, scrollY + 60);

    ClickTool(XCommandIds::idToolRect);
    DragOnCanvas(origin, XPoint(origin.x + 120, origin.y + 80));
    ASSERT_TRUE(WaitFor([&] { return FigCount() == 1; }));
    DragOnCanvas(XPoint(origin.x + 300, origin.y), XPoint(origin.x + 420, origin.y + 80));
    ASSERT_TRUE(WaitFor([&] { return FigCount() == 2; }));
    auto* left = static_cast<XNodeFig*>(Fig(0));
    auto* right = static_cast<XNodeFig*>(Fig(1));
    const XRect leftBox = left->GetRect();
    const XRect rightBox = right->GetRect();
    EXPECT_GT(leftBox.width, 100);
    EXPECT_GT(rightBox.height, 60);

    // From the middle of the left one's right side to the middle of the right one's left side.
    DragOnCanvas(XPoint(leftBox.GetRight(), leftBox.y + leftBox.height / 2),
                 XPoint(rightBox.x, rightBox.y + rightBox.height / 2));
    ASSERT_TRUE(WaitFor([&] { return FigCount() == 3; }));
    ASSERT_TRUE(Fig(2)->IsKindOf(XEdgeFig::ClassInfo()));
    auto* edge = static_cast<XEdgeFig*>(Fig(2));
    EXPECT_EQ(left, edge->GetStartFig());
    EXPECT_EQ(right, edge->GetEndFig());

    ClickTool(XCommandIds::idToolPointer);
    const XPoint grab(rightBox.x + 15, rightBox.y + 12);
    DragOnCanvas(grab, XPoint(grab.x + 60, grab.y + 100));
    ASSERT_TRUE(WaitFor([&] { return right->GetRect().y > rightBox.y; }));
    const XRect movedBox = right->GetRect();
    EXPECT_EQ(rightBox.width, movedBox.width);
    EXPECT_GT(movedBox.x, rightBox.x);
    const XPoint endAfterMove = edge->GetEndPoint();
    EXPECT_EQ(XPoint(movedBox.x, movedBox.y + movedBox.height / 2), endAfterMove) << "the connector follows";
    const XCmdManager& history = document->GetProject()->GetHistory();
    ASSERT_EQ(4, history.GetUndoCount());

    for (int i = 0; i < 3; ++i) {
        input.Char('z', wxMOD_CONTROL);
        ASSERT_TRUE(WaitFor([&] { return history.GetUndoCount() == 3 - i; }));
    }
    EXPECT_EQ(1, FigCount());
    for (int i = 0; i < 3; ++i) {
        input.Char('y', wxMOD_CONTROL);
        ASSERT_TRUE(WaitFor([&] { return history.GetUndoCount() == 2 + i; }));
    }
    ASSERT_EQ(3, FigCount());
    EXPECT_EQ(movedBox, right->GetRect());
    EXPECT_EQ(endAfterMove, edge->GetEndPoint());

    input.Char('s', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return wxFileExists(wxString::FromUTF8(path.c_str())) && !document->GetProject()->IsModified(); }));
    input.Char('w', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return notebook->GetPageCount() == 0; }));
    EXPECT_TRUE(errors.empty());

    // The command line hands each path it names to OpenPath.
    ASSERT_TRUE(frame->GetDocumentFiles().OpenPath(wxString::FromUTF8(path.c_str())));
    ASSERT_EQ(1u, notebook->GetPageCount());
    XFolderWindow* reopened = frame->GetCurrentDocument();
    ASSERT_TRUE(WaitFor([&] { return reopened->GetShownPageWindow() != nullptr; }));
    controller = reopened->GetShownPageWindow()->GetCanvas()->GetController();
    ASSERT_EQ(3, FigCount());
    EXPECT_EQ(leftBox, Fig(0)->GetRect());
    EXPECT_EQ(movedBox, Fig(1)->GetRect());
    ASSERT_TRUE(Fig(2)->IsKindOf(XEdgeFig::ClassInfo()));
    auto* stored = static_cast<XEdgeFig*>(Fig(2));
    EXPECT_EQ(Fig(0), stored->GetStartFig());
    EXPECT_EQ(Fig(1), stored->GetEndFig());
    EXPECT_EQ(endAfterMove, stored->GetEndPoint());
    EXPECT_FALSE(reopened->GetProject()->IsModified());
}
}  // namespace
