#include "app/XMainApp.h"

#include "app/XMainFrame.h"

#include <wx/config.h>
#include <wx/image.h>

bool XMainApp::OnInit()
{
    wxInitAllImageHandlers();
    XMainFrame* frame = new XMainFrame(nullptr, wxID_ANY, "Quorel");
    frame->SetSize(800, 600);
    frame->Centre(wxBOTH);
    frame->Maximize();
    frame->Show();
    return true;
}

int XMainApp::OnExit()
{
    delete wxConfigBase::Set(nullptr);
    return 0;
}
