// The file commands through the real frame's keys: a new document, a page added, saved with Ctrl+S, and the
// file opened again from its path.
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
#include <wx/uiaction.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

class DocumentFilesThroughTheFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = MainFrame();
        ASSERT_NE(nullptr, frame);
        notebook = frame->GetNotebook();
        ASSERT_EQ(0u, notebook->GetPageCount());
        ASSERT_TRUE(WaitFor([&] { return frame->IsShownOnScreen(); }));
        savedPrompts = frame->GetDocumentFiles().GetPrompts();
        XDocumentFiles::Prompts script;
        script.askSave = [](const wxString&) { return XDocumentFiles::Answer::no; };
        script.askPath = [this](bool forSave, const wxString& suggested) {
            suggestedNames.push_back(suggested);
            return forSave ? wxString::FromUTF8(path.c_str()) : wxString();
        };
        script.showError = [this](const wxString& message, const wxString&) { errors.push_back(message); };
        frame->GetDocumentFiles().SetPrompts(script);
        path = ::testing::TempDir() + "quorel-gui-" + std::to_string(getpid()) + ".xfd";
        std::remove(path.c_str());
    }

    void TearDown() override
    {
        XDocumentFiles::Prompts discard;
        discard.askSave = [](const wxString&) { return XDocumentFiles::Answer::no; };
        frame->GetDocumentFiles().SetPrompts(discard);
        for (XFolderWindow* folder : frame->GetDocuments()) {
            EXPECT_TRUE(frame->CloseDocument(folder));
        }
        frame->GetDocumentFiles().SetPrompts(savedPrompts);
        wxTheApp->ProcessIdle();
        std::remove(path.c_str());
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

    XMainFrame* frame = nullptr;
    wxAuiNotebook* notebook = nullptr;
    XDocumentFiles::Prompts savedPrompts;
    std::vector<wxString> suggestedNames;
    std::vector<wxString> errors;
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
    ASSERT_TRUE(WaitFor([&] { return Exists(path) && !document->GetProject()->IsModified(); }));
    ASSERT_EQ(1u, suggestedNames.size());
    EXPECT_EQ(name, suggestedNames[0]);
    const wxString fileName = wxString::FromUTF8(path.substr(path.rfind('/') + 1).c_str());
    EXPECT_TRUE(WaitFor([&] { return notebook->GetPageText(0) == fileName; }));
    EXPECT_TRUE(errors.empty());

    ASSERT_TRUE(frame->GetDocumentFiles().OpenPath(wxString::FromUTF8(path.c_str())));
    ASSERT_EQ(2u, notebook->GetPageCount());
    XFolderWindow* opened = frame->GetCurrentDocument();
    ASSERT_NE(document, opened);
    ASSERT_EQ(2, opened->GetProject()->GetPageCount());
    EXPECT_EQ(XString("第1页"), opened->GetProject()->GetPage(0)->GetName());
    EXPECT_EQ(XString("第2页"), opened->GetProject()->GetPage(1)->GetName());
    EXPECT_EQ(1, opened->GetProject()->GetShownPage());
    EXPECT_EQ(fileName, notebook->GetPageText(1));
    EXPECT_FALSE(opened->GetProject()->IsModified());
}
} // namespace
