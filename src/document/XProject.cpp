#include "document/XProject.h"

#include "document/XProjectMember.h"
#include "editing/XCmdManager.h"
#include "text/XTextTable.h"

#include <wx/paper.h>

namespace
{
int nextProjectNumber = 1;

constexpr int a4Width = 210;
constexpr int a4Height = 297;
constexpr int marginMm = 15;

bool IsBelievablePaper(const wxSize& size)
{
    return size.x > 0 && size.y > 0 && size.x <= XProject::maxPaperMm && size.y <= XProject::maxPaperMm;
}
} // namespace

XProject::XProject() : cmdManager(new XCmdManager)
{
    name.Format("%s%d", XTextTable::Gui("project.new.name"), nextProjectNumber++);

    printData.SetPaperId(wxPAPER_A4);
    printData.SetOrientation(wxPORTRAIT);
    pageSetupData = wxPageSetupDialogData(printData);
    // The paper database exists only while the toolkit runs; without it the size is set by hand.
    if (!IsBelievablePaper(pageSetupData.GetPaperSize())) {
        pageSetupData.SetPaperSize(wxSize(a4Width, a4Height));
    }
    pageSetupData.SetMarginTopLeft(wxPoint(marginMm, marginMm));
    pageSetupData.SetMarginBottomRight(wxPoint(marginMm, marginMm));
}

XProject::~XProject()
{
    delete cmdManager;
    cmdManager = nullptr;
    members.Clear();
}

void XProject::SetName(const XString& text)
{
    name = text;
    modified = true;
}

bool XProject::IsModified() const
{
    if (modified) {
        return true;
    }
    for (XProjectMember* member : members) {
        if (member->IsModified()) {
            return true;
        }
    }
    return false;
}

wxSize XProject::GetPageSize() const
{
    const wxSize size = pageSetupData.GetPaperSize();
    return IsBelievablePaper(size) ? size : wxSize(a4Width, a4Height);
}

void XProject::SetPrintData(const wxPrintData& data)
{
    printData = data;
    modified = true;
}

void XProject::SetPageSetupData(const wxPageSetupDialogData& data)
{
    pageSetupData = data;
    modified = true;
}

void XProject::AddMember(XProjectMember* member)
{
    if (member != nullptr && !members.Contains(member)) {
        members.Append(member);
    }
}

void XProject::RemoveMember(XProjectMember* member)
{
    members.Remove(member);
}

bool XProject::HasMember(const XProjectMember* member) const
{
    return members.Contains(const_cast<XProjectMember*>(member));
}

void XProject::OrderMembers(const XList<XProjectMember*>& order)
{
    XList<XProjectMember*> ordered;
    for (XProjectMember* member : order) {
        if (members.Contains(member) && !ordered.Contains(member)) {
            ordered.Append(member);
        }
    }
    for (XProjectMember* member : members) {
        if (!ordered.Contains(member)) {
            ordered.Append(member);
        }
    }
    members.Clear();
    for (XProjectMember* member : ordered) {
        members.Append(member);
    }
}

int XProject::GetNextNumber()
{
    return nextProjectNumber;
}
