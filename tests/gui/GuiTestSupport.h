// Helpers for window tests: let the event loop run until something has happened.
#pragma once

#include "app/XDocumentFiles.h"
#include "app/XMainFrame.h"
#include "widgets/XFolderWindow.h"
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

// Dispatches pending events until `done()` holds or `ms` milliseconds have passed.
template <typename Condition>
bool WaitFor(Condition done, int ms = 5000)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        wxYield();
        wxMilliSleep(10);
    }
    return true;
}

// The program's main frame, which the test entry has started.
inline XMainFrame* MainFrame()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto frame = dynamic_cast<XMainFrame*>(window))
            return frame;
    return nullptr;
}

// A double-click the toolkit cannot take for the end of a triple click: any earlier click on the same place is
// further back than its double-click time.
inline void DoubleClickAfterAPause(wxUIActionSimulator& input)
{
    WaitFor([] { return false; }, 600);
    input.MouseDblClick();
}

// Closes every document of `frame` without asking to save, then gives the frame its prompts back; false when a
// document would not close.
inline bool CloseEveryDocument(XMainFrame* frame)
{
    const XDocumentFiles::Prompts kept = frame->GetDocumentFiles().GetPrompts();
    XDocumentFiles::Prompts discard;
    discard.askSave = [](const wxString&) { return XDocumentFiles::Answer::no; };
    frame->GetDocumentFiles().SetPrompts(discard);
    bool closed = true;
    for (XFolderWindow* folder : frame->GetDocuments())
        closed = frame->CloseDocument(folder) && closed;
    frame->GetDocumentFiles().SetPrompts(kept);
    return closed;
}

// A test through the program's main frame: it starts with no document open and the frame on screen, answers the
// frame's questions itself (no saving, no path unless `AskPath` gives one, errors kept in `errors`) and closes
// every document when it ends.
class FrameTest : public ::testing::Test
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
        script.askPath = [this](bool forSave, const wxString& suggested) { return AskPath(forSave, suggested); };
        script.showError = [this](const wxString& message, const wxString&) { errors.push_back(message); };
        frame->GetDocumentFiles().SetPrompts(script);
    }

    void TearDown() override
    {
        EXPECT_TRUE(CloseEveryDocument(frame));
        frame->GetDocumentFiles().SetPrompts(savedPrompts);
        wxTheApp->ProcessIdle();
    }

    // The answer to "where to save" (`forSave`) or "what to open"; none, as a cancelled file dialog.
    virtual wxString AskPath(bool /*forSave*/, const wxString& /*suggested*/) { return wxString(); }

    XMainFrame* frame = nullptr;
    wxAuiNotebook* notebook = nullptr;
    XDocumentFiles::Prompts savedPrompts;
    std::vector<wxString> errors;
};
