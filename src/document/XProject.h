// One open document: a named, file-backed list of pages with the document's print settings and the one undo
// history all its pages share. The main frame creates and deletes projects; the folder window shows one.
#pragma once

#include "core/XList.h"
#include "core/XString.h"

#include <wx/cmndata.h>
#include <wx/gdicmn.h>

class XCmdManager;
class XProjectMember;

class XProject
{
public:
    // Paper sizes outside 1 .. this many millimetres are not believed; the page setup then counts as A4.
    static constexpr int maxPaperMm = 5000;

    // Named from "project.new.name" and the next document number of the run; A4 portrait with 15 mm margins;
    // an empty history; not modified.
    XProject();
    XProject(const XProject&) = delete;
    XProject& operator=(const XProject&) = delete;
    // Deletes the history first, so that the commands let go of the pages they hold, then forgets the members
    // (the pages themselves belong to the folder window).
    virtual ~XProject();

    const XString& GetName() const { return name; }
    // Also marks the project modified.
    void SetName(const XString& text);
    const XString& GetPath() const { return path; }
    void SetPath(const XString& text) { path = text; }

    // The modified mark, or any member that is modified.
    bool IsModified() const;
    void SetModified(bool value) { modified = value; }

    // The paper size of the page setup in millimetres, A4 when the stored size is not believable.
    wxSize GetPageSize() const;
    const wxPrintData& GetPrintData() const { return printData; }
    const wxPageSetupDialogData& GetPageSetupData() const { return pageSetupData; }
    // Each also marks the project modified.
    void SetPrintData(const wxPrintData& data);
    void SetPageSetupData(const wxPageSetupDialogData& data);

    // The one history of every page of the document; owned.
    XCmdManager* GetCmdManager() const { return cmdManager; }

    // Null and members already listed are ignored.
    void AddMember(XProjectMember* member);
    void RemoveMember(XProjectMember* member);
    bool HasMember(const XProjectMember* member) const;
    int GetMemberCount() const { return members.Count(); }
    // In the order they were added; saving writes them in this order.
    const XList<XProjectMember*>& GetMembers() const { return members; }
    // Puts the listed members first, in the given order; the others follow in their present order. Entries
    // that are not members are skipped.
    void OrderMembers(const XList<XProjectMember*>& order);

    // The number the next project will take.
    static int GetNextNumber();

private:
    XList<XProjectMember*> members;  // not owned: the pages belong to the folder window's window tree
    wxPrintData printData;
    wxPageSetupDialogData pageSetupData;
    XString name;
    XString path;
    bool modified = false;
    XCmdManager* cmdManager;  // owned; deleted first by the destructor
};
