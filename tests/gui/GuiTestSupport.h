// Helpers for window tests: let the event loop run until something has happened.
#pragma once

#include "app/XDocumentFiles.h"
#include "app/XMainFrame.h"
#include "widgets/XFolderWindow.h"

#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <string>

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

// Output of a shell command (the X tools used to look at the real server).
inline std::string CommandOutput(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    return out;
}

// The program's main frame, which the test entry has started.
inline XMainFrame* MainFrame()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto frame = dynamic_cast<XMainFrame*>(window))
            return frame;
    return nullptr;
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
