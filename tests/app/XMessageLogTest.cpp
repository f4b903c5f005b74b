// Messages logged for the user appear in the interface's language: caption and button from the text table, the
// icon of the message's kind, centred on the window they are about.
#include "app/XMessageLog.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

namespace
{
TEST(MessageLog, ShowsMessagesWithTheTextTablesCaptionAndButton)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "parent");
    frame->Show();  // a hidden window is no parent for a dialog
    struct Case
    {
        int style;
        long icon;
    };
    for (const Case& c : {Case{wxICON_INFORMATION, wxICON_INFORMATION}, Case{wxICON_ERROR, wxICON_ERROR},
                          Case{wxICON_WARNING | wxYES_NO, wxICON_WARNING}}) {
        const std::unique_ptr<wxMessageDialog> dialog =
            XMessageLog::MakeDialog(frame, wxString::FromUTF8("还未实现，请稍候..."), c.style);
        EXPECT_EQ(wxString::FromUTF8("还未实现，请稍候..."), dialog->GetMessage());
        EXPECT_EQ(wxString::FromUTF8("提示"), dialog->GetTitle());
        wxString ok = dialog->GetOKLabel();
        ok.Replace("_", "&");  // the toolkit's way of writing the mnemonic
        EXPECT_EQ(wxString::FromUTF8("确定(&O)"), ok);
        EXPECT_EQ(frame, dialog->GetParent());
        EXPECT_EQ(long(wxOK | wxCENTRE), dialog->GetMessageDialogStyle() & (wxOK | wxYES_NO | wxCANCEL | wxCENTRE));
        EXPECT_EQ(c.icon, dialog->GetEffectiveIcon());
    }
    frame->Destroy();
}
} // namespace
