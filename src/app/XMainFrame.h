// The main window: documents notebook in the centre, toolbars, shape pane and status bar,
// laid out by the docking manager. It shows the editing code's status texts.
#pragma once

#include "editing/XStatusHandler.h"

#include <wx/aui/aui.h>
#include <wx/frame.h>

class wxAuiNotebook;

class XMainFrame : public wxFrame, public XStatusHandler
{
public:
    XMainFrame(wxWindow* parent, wxWindowID id, const wxString& title,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxDEFAULT_FRAME_STYLE, const wxString& name = "MainFrame");
    ~XMainFrame() override;

    void ShowStatus(const XString& text) override;

    wxAuiNotebook* GetNotebook() const { return notebook; }

private:
    void CreateNotebook();

    wxAuiManager auiManager;
    wxAuiNotebook* notebook = nullptr;  // owned by the window tree
};
