// The file commands through the real frame's keys: a new document, a page added, saved with Ctrl+S, the file
// opened again from its path (which brings its tab forward), and closed with Ctrl+W.
#include "GuiTestSupport.h"

#include "app/XDocumentFiles.h"
#include "app/XMainFrame.h"
#include "document/XPage.h"
#include "document/XProject.h"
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
class DocumentFilesThroughTheFrame : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        path = ::testing::TempDir() + "quorel-gui-" + std::to_string(getpid()) + ".xfd";
        std::remove(path.c_str());
    }

    void TearDown() override
    {
        FrameTest::TearDown();
        std::remove(path.c_str());
    }

    wxString AskPath(bool forSave, const wxString& suggested) override
    {
        suggestedNames.push_back(suggested);
        return forSave ? wxString::FromUTF8(path.c_str()) : wxString();
    }

    // A click in the middle of `window` gives the frame the keyboard.
    static void ClickInto(wxWindow* window)
    {
        wxUIActionSimulator input;
        const wxRect rect = window->GetScreenRect();
        input.MouseMove(rect.GetLeftTop() + wxPoint(rect.width / 2, rect.height / 2));
        input.MouseClick();
        wxYield();
    }

    std::vector<wxString> suggestedNames;
    std::string path;
};

TEST_F(DocumentFilesThroughTheFrame, NewChangeSaveWithKeysThenOpenTheFileAgain)
{
    wxUIActionSimulator input;
    ClickInto(notebook);
    input.Char('n', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return notebook->GetPageCount() == 1; }));
    XFolderWindow* document = frame->GetCurrentDocument();
    ASSERT_NE(nullptr, document);
    const wxString name = document->GetProject()->GetName().ToWx();
    EXPECT_FALSE(document->GetProject()->IsModified());

    document->GetProject()->AddPage();
    EXPECT_EQ(name + "*", notebook->GetPageText(0)) << "the mark follows the change at once";

    XPageWindow* page = document->GetShownPageWindow();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(WaitFor([&] { return page->GetCanvas()->IsShownOnScreen(); }));
    ClickInto(page->GetCanvas());
    input.Char('s', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return wxFileExists(wxString::FromUTF8(path.c_str())) && !document->GetProject()->IsModified(); }));
    ASSERT_EQ(1u, suggestedNames.size());
    EXPECT_EQ(name, suggestedNames[0]);
    const wxString fileName = wxString::FromUTF8(path.substr(path.rfind('/') + 1).c_str());
    EXPECT_TRUE(WaitFor([&] { return notebook->GetPageText(0) == fileName; }));
    EXPECT_TRUE(errors.empty());

    // Opened again, the file is not read a second time: its tab comes forward.
    input.Char('n', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return notebook->GetPageCount() == 2; }));
    ASSERT_NE(document, frame->GetCurrentDocument());
    ASSERT_TRUE(frame->GetDocumentFiles().OpenPath(wxString::FromUTF8(path.c_str())));
    EXPECT_EQ(2u, notebook->GetPageCount());
    EXPECT_EQ(document, frame->GetCurrentDocument());
    EXPECT_EQ(fileName + wxString::FromUTF8(" — Quorel"), frame->GetTitle());
    EXPECT_TRUE(errors.empty());
}

// File > Close (Ctrl+W) closes the current document the way its tab's close button does: a modified one is asked
// about by name first, and stays when the question is cancelled.
TEST_F(DocumentFilesThroughTheFrame, CtrlWClosesTheCurrentDocumentAfterTheSameQuestion)
{
    wxUIActionSimulator input;
    ClickInto(notebook);
    input.Char('n', wxMOD_CONTROL);
    input.Char('n', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return notebook->GetPageCount() == 2; }));
    XFolderWindow* second = frame->GetCurrentDocument();
    second->GetProject()->AddPage();
    const wxString name = second->GetProject()->GetName().ToWx();
    EXPECT_EQ(name + wxString::FromUTF8("* — Quorel"), frame->GetTitle());

    std::vector<wxString> asked;
    XDocumentFiles::Answer answer = XDocumentFiles::Answer::cancel;
    XDocumentFiles::Prompts prompts;
    prompts.askSave = [&](const wxString& document) {
        asked.push_back(document);
        return answer;
    };
    frame->GetDocumentFiles().SetPrompts(prompts);
    ClickInto(second->GetShownPageWindow()->GetCanvas());
    input.Char('w', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return asked.size() == 1; }));
    EXPECT_EQ(name, asked[0]);
    WaitFor([] { return false; }, 100);
    EXPECT_EQ(2u, notebook->GetPageCount());
    EXPECT_EQ(second, frame->GetCurrentDocument());

    answer = XDocumentFiles::Answer::no;
    input.Char('w', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return notebook->GetPageCount() == 1; }));
    EXPECT_EQ(2u, asked.size());
    // The document left is unmodified: it closes without a question, and the title goes back to the program's.
    input.Char('w', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return notebook->GetPageCount() == 0; }));
    EXPECT_EQ(2u, asked.size());
    EXPECT_EQ(wxString("Quorel"), frame->GetTitle());
}
} // namespace
