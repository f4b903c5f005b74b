// The application object: creates the main frame and lets the event loop run until it closes.
#pragma once

#include <wx/app.h>

class XMainApp : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(XMainApp);
