#include "app/XMainApp.h"

#include "app/XMainFrame.h"
#include "app/XMessageLog.h"
#include "editing/XClipboard.h"

#include <wx/apptrait.h>
#include <wx/config.h>
#include <wx/image.h>

namespace
{
// The toolkit asks these for the log target it makes when none is set: message boxes of the interface's language
// instead of its own English ones. A test sets its own target first and is never asked.
class XAppTraits : public wxGUIAppTraits
{
public:
    wxLog* CreateLogTarget() override { return new XMessageLog; }
};
} // namespace

bool XMainApp::OnInit()
{
    if (!wxApp::OnInit()) {
        return false;
    }
    wxInitAllImageHandlers();
    frame = new XMainFrame(nullptr, wxID_ANY, XMainFrame::programName);
    // The normal size un-maximising gives back: 800 x 600 in the middle of the screen.
    frame->SetSize(800, 600);
    frame->Centre(wxBOTH);
    frame->Maximize();
    frame->Show();
    if (!documentPaths.empty()) {
        frame->Bind(wxEVT_SIZE, &XMainApp::OnFrameSize, this);
        settleTimer.Bind(wxEVT_TIMER, &XMainApp::OnSettled, this);
        settleTimer.StartOnce(settleMilliseconds);
    }
    return true;
}

wxAppTraits* XMainApp::CreateTraits()
{
    return new XAppTraits;
}

void XMainApp::SetDocumentPaths(const std::vector<std::string>& paths)
{
    documentPaths.clear();
    for (const std::string& path : paths) {
        // File names are bytes; UTF-8 is the rule, the locale's encoding the fallback.
        const wxString name = wxString::FromUTF8(path.c_str());
        documentPaths.push_back(name.empty() && !path.empty() ? wxString(path.c_str()) : name);
    }
}

void XMainApp::OnFrameSize(wxSizeEvent& event)
{
    event.Skip();
    settleTimer.StartOnce(settleMilliseconds);
}

void XMainApp::OnSettled(wxTimerEvent& event)
{
    // The user may have closed the frame meanwhile.
    if (frame == nullptr) {
        documentPaths.clear();
        return;
    }
    if (!frame->IsShownOnScreen()) {
        settleTimer.StartOnce(settleMilliseconds);
        return;
    }
    frame->Unbind(wxEVT_SIZE, &XMainApp::OnFrameSize, this);
    const wxArrayString paths = documentPaths;
    documentPaths.clear();
    for (const wxString& path : paths) {
        frame->GetDocumentFiles().OpenPath(path);
    }
}

int XMainApp::OnExit()
{
    // Copied figures stay on the desktop's clipboard after the program ends.
    XClipboard::Flush();
    delete wxConfigBase::Set(nullptr);
    return 0;
}
