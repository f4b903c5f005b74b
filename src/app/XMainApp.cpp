#include "app/XMainApp.h"

#include "app/XMainFrame.h"

#include <wx/cmdline.h>
#include <wx/config.h>
#include <wx/image.h>

bool XMainApp::OnInit()
{
    // The toolkit's own start reads the command line.
    if (!wxApp::OnInit()) {
        return false;
    }
    wxInitAllImageHandlers();
    XMainFrame* frame = new XMainFrame(nullptr, wxID_ANY, "Quorel");
    frame->SetSize(800, 600);
    frame->Centre(wxBOTH);
    frame->Maximize();
    frame->Show();
    // Opened from the event loop, so that the frame is on the screen before any error message appears.
    if (!documentPaths.empty()) {
        const wxArrayString paths = documentPaths;
        frame->CallAfter([frame, paths]() {
            for (const wxString& path : paths) {
                frame->GetDocumentFiles().OpenPath(path);
            }
        });
    }
    return true;
}

void XMainApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    wxApp::OnInitCmdLine(parser);
    parser.AddParam("FILE", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE);
}

bool XMainApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    if (!wxApp::OnCmdLineParsed(parser)) {
        return false;
    }
    documentPaths.clear();
    for (size_t i = 0; i < parser.GetParamCount(); ++i) {
        documentPaths.push_back(parser.GetParam(i));
    }
    return true;
}

int XMainApp::OnExit()
{
    delete wxConfigBase::Set(nullptr);
    return 0;
}
