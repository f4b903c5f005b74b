// One open document: a named, file-backed list of pages with the document's print settings and the one undo
// history all its pages share. The main frame creates and deletes projects; the folder window shows one.
#pragma once

#include "core/XList.h"
#include "core/XString.h"

#include <wx/cmndata.h>
#include <wx/gdicmn.h>

#include <cstdint>
#include <functional>

class XCmdManager;
class XDataInputStream;
class XDataOutputStream;
class XPageHost;
class XProjectMember;

class XProject
{
public:
    // Paper sizes outside 1 .. this many millimetres are not believed; the page setup then counts as A4.
    static constexpr int maxPaperMm = 5000;

    // The document file's header: magic number, tag, and the newest version this program reads and writes.
    static constexpr int32_t fileMagic = int32_t(0xE08F924Bu);
    static constexpr const char* fileTag = ".XFD.";
    static constexpr int32_t fileVersion = 1;
    // Every page is a set of windows; a stored page count beyond this is taken for damage, so that a small file
    // cannot make the program build windows without end.
    static constexpr int maxPages = 1000;
    // Print settings beyond these are taken for damage.
    static constexpr int maxCopies = 9999;
    static constexpr int maxPrintQuality = 100000;

    // Makes one empty page, without a figure layer, that the host can show; null when none can be made.
    using PageMaker = std::function<XProjectMember*()>;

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
    // In the order they were added.
    const XList<XProjectMember*>& GetMembers() const { return members; }
    // The members in the order they are saved: in the order of the host's tabs (a page deleted and brought back
    // by undo is last among the members but keeps its tab's place), then members without a tab.
    XList<XProjectMember*> MembersInSaveOrder(const XPageHost* host) const;
    // Puts the listed members first, in the given order; the others follow in their present order. Entries
    // that are not members are skipped.
    void OrderMembers(const XList<XProjectMember*>& order);

    // The number the next project will take.
    static int GetNextNumber();

    // Writes the document file to `target` through a temporary file in the same folder that replaces `target`
    // only when every byte is on disk. On success the path becomes `target`, and the project and its pages count
    // as saved. On failure `error` says why (a device text, in English), the file that was there is untouched
    // and the project is exactly as it was, modified state included.
    bool Save(const XString& target, XPageHost* host, XString& error);
    // Reads the document file `source` into this new, empty project, giving each stored page a tab of `host`
    // (which must be empty). False on any failure, with `error` the text to show ("err.file.format",
    // "err.version.high" or the device's text); the project and the host then hold a partial read and are to be
    // discarded whole. On success the path is `source`, the stored current page is shown and nothing counts as
    // modified.
    bool Load(const XString& source, XPageHost& host, const PageMaker& makePage, XString& error);

    // The stream form of the document: header, print settings, page setup, the pages in the order of the host's
    // tabs (members without a tab follow in member order), and the index of the shown page. Marks nothing as
    // saved. False when the stream failed.
    bool Write(XDataOutputStream& out, XPageHost* host);
    // Reads the stream form as Load does. The first damaged value (short data, an impossible count, length or
    // setting, an unknown member type, a damaged page, bytes after the end) stops the read.
    bool Read(XDataInputStream& in, XPageHost& host, const PageMaker& makePage, XString& error);
    // The print settings and page setup records alone.
    static void WritePrintData(XDataOutputStream& out, const wxPrintData& data);
    static bool ReadPrintData(XDataInputStream& in, wxPrintData& data);
    static void WritePageSetupData(XDataOutputStream& out, const wxPageSetupDialogData& data);
    static bool ReadPageSetupData(XDataInputStream& in, wxPageSetupDialogData& data);

private:
    XList<XProjectMember*> members;  // not owned: the pages belong to the folder window's window tree
    wxPrintData printData;
    wxPageSetupDialogData pageSetupData;
    XString name;
    XString path;
    bool modified = false;
    XCmdManager* cmdManager;  // owned; deleted first by the destructor
};
