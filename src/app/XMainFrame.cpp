#include "app/XMainFrame.h"

#include "app/XAppIcon.h"
#include "editing/XEditContext.h"
#include "text/XTextTable.h"

#include <wx/aui/auibook.h>
#include <wx/statusbr.h>

XMainFrame::XMainFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                       const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxFrame(parent, id, title, pos, size, style, name)
{
    auiManager.SetManagedWindow(this);
    SetIcons(XAppIcon::Get());

    CreateStatusBar(1, wxSTB_DEFAULT_STYLE | wxFULL_REPAINT_ON_RESIZE, wxID_ANY, "status_line");
    ShowStatus(XString(XTextTable::Core("sta.def.text")));
    XEditContext::Get().SetStatusSink(this);

    CreateNotebook();
    auiManager.Update();
}

XMainFrame::~XMainFrame()
{
    // The editing code must not report to a frame that is going away.
    if (XEditContext::Get().GetStatusSink() == this) {
        XEditContext::Get().SetStatusSink(nullptr);
    }
    auiManager.UnInit();
}

void XMainFrame::CreateNotebook()
{
    const long style = wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE
                       | wxAUI_NB_TAB_EXTERNAL_MOVE | wxAUI_NB_SCROLL_BUTTONS
                       | wxAUI_NB_WINDOWLIST_BUTTON | wxAUI_NB_CLOSE_ON_ACTIVE_TAB
                       | wxAUI_NB_CLOSE_ON_ALL_TABS | wxAUI_NB_MIDDLE_CLICK_CLOSE | wxNO_BORDER;
    notebook = new wxAuiNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
    auiManager.AddPane(notebook, wxAuiPaneInfo().Name("NoteBook").CenterPane().PaneBorder(false));
}

void XMainFrame::ShowStatus(const XString& text)
{
    SetStatusText(text.ToWx(), 0);
}
