// The in-place text editor through the real frame with simulated pointer and keys: a double-click on a rectangle
// opens it, typed text lands in the figure as one undo step when the user clicks elsewhere, Escape cancels, Delete
// deletes a character and not the figure, switching the page ends the edit on the page it belongs to, and a
// figure taken away by undo while it is edited records nothing.
#include "GuiTestSupport.h"

#include "app/XCommandIds.h"
#include "app/XMainFrame.h"
#include "document/XPage.h"
#include "document/XProject.h"
#include "editing/XCanvasController.h"
#include "editing/XCmdCreate.h"
#include "editing/XCmdManager.h"
#include "editing/XSelection.h"
#include "figures/XDrawing.h"
#include "figures/kinds/XRectFig.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XFolderWindow.h"
#include "widgets/XPageWindow.h"
#include "widgets/XTextEditor.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/uiaction.h>

namespace
{
// The figure factory's number for rectangles.
constexpr int rectangleType = 3;

class TextEditorThroughTheFrame : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        folder = frame->NewDocument();
        project = folder->GetProject();
        ShowCanvas();
        // The rectangle is made as the rectangle tool makes it: one create step, then the history is emptied of
        // nothing else.
        rect = new XRectFig(origin.x, origin.y, 160, 80);
        controller->AddFig(rect);
        controller->Execute(new XCmdCreate(controller->GetDrawing()->GetCurrentLayer(), rect));
        steps = History().GetUndoCount();
    }

    void ShowCanvas()
    {
        ASSERT_TRUE(WaitFor([&] {
            return folder->GetShownPageWindow() != nullptr
                   && folder->GetShownPageWindow()->GetCanvas()->IsShownOnScreen();
        }));
        // The page window scrolls to the paper once it is laid out.
        ASSERT_TRUE(WaitFor([&] { return folder->GetShownPageWindow()->GetPage()->HasScrollPosition(); }));
        Settle();
        canvas = folder->GetShownPageWindow()->GetCanvas();
        controller = canvas->GetController();
        int scrollX = 0;
        int scrollY = 0;
        canvas->GetScrollPosition(scrollX, scrollY);
        origin = XPoint(scrollX + 60, scrollY + 60);
    }

    XCmdManager& History() const { return project->GetHistory(); }

    wxPoint Screen(double x, double y) const
    {
        int scrollX = 0;
        int scrollY = 0;
        canvas->GetScrollPosition(scrollX, scrollY);
        return canvas->ClientToScreen(wxPoint(int(x) - scrollX, int(y) - scrollY));
    }

    static void Settle() { WaitFor([] { return false; }, 60); }

    // A double-click on the middle of the rectangle; waits until the editor has the keyboard.
    void OpenEditor()
    {
        input.MouseMove(Screen(origin.x + 80, origin.y + 40));
        DoubleClickAfterAPause(input);
        ASSERT_TRUE(WaitFor([&] { return controller->IsTextEditing(); }));
        editor = canvas->GetTextEditor();
        ASSERT_NE(nullptr, editor);
        ASSERT_TRUE(WaitFor([&] { return editor->IsShown() && editor->HasFocus(); }));
        Settle();
        EXPECT_EQ(rect, controller->GetTextEditFig());
        EXPECT_FALSE(rect->IsTextVisible());
    }

    // A click on empty canvas: the visible corner far from the rectangle, wherever earlier tests left the frame.
    void ClickElsewhere()
    {
        const wxSize size = canvas->GetClientSize();
        ASSERT_TRUE(size.x > 260 || size.y > 180);
        input.MouseMove(canvas->ClientToScreen(wxPoint(size.x - 20, size.y - 20)));
        Settle();
        input.MouseClick();
        ASSERT_TRUE(WaitFor([&] { return !controller->IsTextEditing(); }));
        Settle();
    }

    void Type(const char* text)
    {
        ASSERT_NE(nullptr, editor);
        input.Text(text);
        const wxString expected = wxString::FromUTF8(text);
        ASSERT_TRUE(WaitFor([&] { return editor->GetValue().EndsWith(expected); }));
    }

    void MenuCommand(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        frame->GetEventHandler()->ProcessEvent(command);
    }

    wxUIActionSimulator input;
    XFolderWindow* folder = nullptr;
    XProject* project = nullptr;
    XCanvasWindow* canvas = nullptr;
    XCanvasController* controller = nullptr;
    XTextEditor* editor = nullptr;
    XRectFig* rect = nullptr;  // held by the page
    XPoint origin;
    int steps = 0;
};

TEST_F(TextEditorThroughTheFrame, TypedTextIsOneUndoStepWhenTheUserClicksElsewhere)
{
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_NO_FATAL_FAILURE(Type("Hi there"));
    // Typing Chinese needs an input method, which bare Xvfb has not: its commit arrives as written text.
    editor->WriteText(wxString::FromUTF8("中文"));
    ASSERT_NO_FATAL_FAILURE(ClickElsewhere());
    EXPECT_EQ(XString("Hi there中文"), rect->GetText());
    EXPECT_TRUE(rect->IsTextVisible());
    EXPECT_FALSE(editor->IsShown());
    EXPECT_EQ(steps + 1, History().GetUndoCount());

    MenuCommand(XCommandIds::idUndo);
    EXPECT_EQ(XString(""), rect->GetText());
    EXPECT_EQ(steps, History().GetUndoCount());
    MenuCommand(XCommandIds::idRedo);
    EXPECT_EQ(XString("Hi there中文"), rect->GetText());
}

TEST_F(TextEditorThroughTheFrame, EscapeCancelsAndAnUnchangedTextRecordsNothing)
{
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_NO_FATAL_FAILURE(Type("gone"));
    input.Char(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return !controller->IsTextEditing(); }));
    EXPECT_EQ(XString(""), rect->GetText());
    EXPECT_TRUE(rect->IsTextVisible());

    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_NO_FATAL_FAILURE(ClickElsewhere());
    EXPECT_EQ(steps, History().GetUndoCount());
}

TEST_F(TextEditorThroughTheFrame, DeleteAndCtrlKeysActOnTheTextNotOnTheFigure)
{
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_NO_FATAL_FAILURE(Type("abc"));
    input.Char(WXK_LEFT);
    input.Char(WXK_DELETE);
    ASSERT_TRUE(WaitFor([&] { return editor->GetValue() == "ab"; }));
    EXPECT_EQ(1, controller->GetFigs().Count());
    input.Char('a', wxMOD_CONTROL);
    input.Char(WXK_DELETE);
    ASSERT_TRUE(WaitFor([&] { return editor->GetValue().IsEmpty(); }));
    // Ctrl+Z puts back the text the edit began with; the history is not touched.
    ASSERT_NO_FATAL_FAILURE(Type("x"));
    input.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return editor->GetValue().IsEmpty(); }));
    EXPECT_TRUE(controller->IsTextEditing());
    EXPECT_EQ(steps, History().GetUndoCount());
    EXPECT_EQ(1, controller->GetFigs().Count());
}

TEST_F(TextEditorThroughTheFrame, CtrlEnterEndsTheEditAndEnterStartsANewLine)
{
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_NO_FATAL_FAILURE(Type("one"));
    input.Char(WXK_RETURN);
    ASSERT_NO_FATAL_FAILURE(Type("two"));
    input.Char(WXK_RETURN, wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return !controller->IsTextEditing(); }));
    EXPECT_EQ(XString("one\ntwo"), rect->GetText());
    EXPECT_EQ(steps + 1, History().GetUndoCount());
}

TEST_F(TextEditorThroughTheFrame, UndoFromTheMenuEndsTheEditFirst)
{
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_NO_FATAL_FAILURE(Type("kept"));
    MenuCommand(XCommandIds::idUndo);
    EXPECT_FALSE(controller->IsTextEditing());
    // The edit was recorded and is the step undone.
    EXPECT_EQ(XString(""), rect->GetText());
    EXPECT_EQ(steps, History().GetUndoCount());
    EXPECT_EQ(1, History().GetRedoCount());
    EXPECT_EQ(1, controller->GetFigs().Count());
}

TEST_F(TextEditorThroughTheFrame, AStyleChosenWhileEditingEndsTheEditFirst)
{
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    controller->GetSelection()->Select(rect, true);
    ASSERT_NO_FATAL_FAILURE(Type("styled"));
    MenuCommand(XCommandIds::idBold);
    EXPECT_FALSE(controller->IsTextEditing());
    EXPECT_EQ(XString("styled"), rect->GetText());
    EXPECT_EQ(XFont::boldWeight, rect->GetFont().GetWeight());
    // One step for the text, one for the style.
    ASSERT_EQ(steps + 2, History().GetUndoCount());
    History().Undo();
    EXPECT_EQ(XString("styled"), rect->GetText());
    EXPECT_NE(XFont::boldWeight, rect->GetFont().GetWeight());
}

TEST_F(TextEditorThroughTheFrame, SwitchingThePageEndsTheEditOnTheEditedPage)
{
    XCanvasController* edited = controller;
    project->AddPage();
    project->SwitchPage(0);
    ASSERT_NO_FATAL_FAILURE(ShowCanvas());
    ASSERT_EQ(edited, controller);
    steps = History().GetUndoCount();
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_NO_FATAL_FAILURE(Type("first"));
    project->SwitchPage(1);
    ASSERT_TRUE(WaitFor([&] { return !edited->IsTextEditing(); }));
    EXPECT_EQ(XString("first"), rect->GetText());
    ASSERT_NO_FATAL_FAILURE(ShowCanvas());
    EXPECT_NE(edited, controller);
    EXPECT_FALSE(controller->IsTextEditing());
    // The switch and the edit, each one step; undoing both gives the text back on the first page.
    EXPECT_EQ(steps + 2, History().GetUndoCount());
    History().Undo();
    History().Undo();
    EXPECT_EQ(XString(""), rect->GetText());
}

TEST_F(TextEditorThroughTheFrame, AFigureTakenAwayByUndoWhileEditedRecordsNothing)
{
    rect->IncRef();
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_NO_FATAL_FAILURE(Type("lost"));
    // Undo reached without ending the edit (as a command from anywhere but the frame's Undo would).
    History().Undo();
    EXPECT_EQ(0, controller->GetFigs().Count());
    ASSERT_NO_FATAL_FAILURE(ClickElsewhere());
    EXPECT_EQ(steps - 1, History().GetUndoCount());
    EXPECT_EQ(1, History().GetRedoCount());
    EXPECT_EQ(XString(""), rect->GetText());
    History().Redo();
    EXPECT_EQ(1, controller->GetFigs().Count());
    EXPECT_TRUE(rect->IsTextVisible());
    rect->Release();
}
}  // namespace
