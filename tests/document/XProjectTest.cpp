#include "document/XProject.h"

#include "XFakePageHost.h"
#include "editing/XCmdManager.h"
#include "editing/XCommand.h"

#include <gtest/gtest.h>

namespace
{
class XFlagPage : public XFakePage
{
public:
    XFlagPage(const char* name, int* deaths) : XFakePage(name, deaths) {}
    bool IsModified() const override { return changed; }
    bool changed = false;
};

class XNoteDeletion : public XCommand
{
public:
    explicit XNoteDeletion(bool* deleted) : XCommand(nullptr, "Note"), deleted(deleted) {}
    ~XNoteDeletion() override { *deleted = true; }
    void Redo() override {}
    void Undo() override {}

private:
    bool* deleted;  // owned by the test
};

TEST(Project, NamesFollowTheDocumentNumberOfTheRun)
{
    const int first = XProject::GetNextNumber();
    XProject one;
    XProject two;
    EXPECT_EQ(XString::FromWx(wxString::Format(wxString::FromUTF8("未命名%d"), first)), one.GetName());
    EXPECT_EQ(XString::FromWx(wxString::Format(wxString::FromUTF8("未命名%d"), first + 1)), two.GetName());
    EXPECT_EQ(first + 2, XProject::GetNextNumber());
}

TEST(Project, StartsAsAnUnmodifiedA4PortraitDocumentWithFifteenMillimetreMargins)
{
    XProject project;
    EXPECT_FALSE(project.IsModified());
    EXPECT_TRUE(project.GetPath().IsEmpty());
    EXPECT_EQ(wxSize(210, 297), project.GetPageSize());
    EXPECT_EQ(wxPAPER_A4, project.GetPrintData().GetPaperId());
    EXPECT_EQ(wxPORTRAIT, project.GetPrintData().GetOrientation());
    EXPECT_EQ(wxPoint(15, 15), project.GetPageSetupData().GetMarginTopLeft());
    EXPECT_EQ(wxPoint(15, 15), project.GetPageSetupData().GetMarginBottomRight());
    ASSERT_NE(nullptr, project.GetCmdManager());
    EXPECT_EQ(0, project.GetCmdManager()->GetUndoCount());
}

TEST(Project, NameAndSettingsChangesMarkItModified)
{
    struct Case
    {
        const char* what;
        void (*change)(XProject&);
    };
    const Case cases[] = {
        {"name", [](XProject& p) { p.SetName("Plan"); }},
        {"print data", [](XProject& p) { p.SetPrintData(p.GetPrintData()); }},
        {"page setup", [](XProject& p) { p.SetPageSetupData(p.GetPageSetupData()); }},
        {"mark", [](XProject& p) { p.SetModified(true); }},
    };
    for (const Case& c : cases) {
        XProject project;
        c.change(project);
        EXPECT_TRUE(project.IsModified()) << c.what;
        project.SetModified(false);
        EXPECT_FALSE(project.IsModified()) << c.what;
    }
}

TEST(Project, UnbelievablePaperSizesCountAsA4)
{
    const wxSize sizes[] = {{0, 297}, {210, 0}, {-5, 100}, {XProject::maxPaperMm + 1, 10}, {10, 1 << 30}};
    for (const wxSize& size : sizes) {
        XProject project;
        wxPageSetupDialogData data = project.GetPageSetupData();
        data.SetPaperSize(size);
        project.SetPageSetupData(data);
        EXPECT_EQ(wxSize(210, 297), project.GetPageSize()) << size.x << " x " << size.y;
    }
    XProject letter;
    wxPageSetupDialogData data = letter.GetPageSetupData();
    data.SetPaperSize(wxSize(216, 279));
    letter.SetPageSetupData(data);
    EXPECT_EQ(wxSize(216, 279), letter.GetPageSize());
}

TEST(Project, IsModifiedWhileAnyMemberIs)
{
    int deaths = 0;
    XFlagPage a("a", &deaths);
    XFlagPage b("b", &deaths);
    XProject project;
    project.AddMember(&a);
    project.AddMember(&b);
    EXPECT_FALSE(project.IsModified());
    b.changed = true;
    EXPECT_TRUE(project.IsModified());
    project.RemoveMember(&b);
    EXPECT_FALSE(project.IsModified());
}

TEST(Project, IgnoresNullAndRepeatedMembers)
{
    int deaths = 0;
    XFakePage a("a", &deaths);
    XProject project;
    project.AddMember(nullptr);
    project.AddMember(&a);
    project.AddMember(&a);
    EXPECT_EQ(1, project.GetMemberCount());
    EXPECT_TRUE(project.HasMember(&a));
    project.RemoveMember(&a);
    project.RemoveMember(&a);
    EXPECT_EQ(0, project.GetMemberCount());
}

TEST(Project, OrdersMembersKeepingTheUnlistedOnesAfter)
{
    int deaths = 0;
    XFakePage a("a", &deaths), b("b", &deaths), c("c", &deaths), stranger("x", &deaths);
    XProject project;
    project.AddMember(&a);
    project.AddMember(&b);
    project.AddMember(&c);
    XList<XProjectMember*> order;
    order.Append(&c);
    order.Append(&stranger);
    order.Append(&a);
    order.Append(&c);
    project.OrderMembers(order);
    std::string names;
    for (XProjectMember* member : project.GetMembers()) {
        names += member->GetPageName().CStr();
    }
    EXPECT_EQ("cab", names);
}

TEST(Project, DeletesItsHistoryButNotItsMembers)
{
    int deaths = 0;
    bool deleted = false;
    {
        XFakePage page("a", &deaths);
        XProject project;
        project.AddMember(&page);
        project.GetCmdManager()->Add(new XNoteDeletion(&deleted));
    }
    EXPECT_TRUE(deleted);
    EXPECT_EQ(1, deaths);  // the page on the stack, once
}
} // namespace
