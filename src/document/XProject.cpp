#include "document/XProject.h"

#include "core/XAtomicFile.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XFile.h"
#include "core/XLegacyText.h"
#include "document/XPageHost.h"
#include "document/XProjectMember.h"
#include "editing/XCanvasController.h"
#include "editing/XCmdManager.h"
#include "text/XTextTable.h"

#include <wx/paper.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace
{
int nextProjectNumber = 1;

constexpr int a4Width = 210;
constexpr int a4Height = 297;
constexpr int marginMm = 15;

// The smallest page record a file can hold: member type, an empty name, four integers, six doubles, no layers
// and no current layer. A stored page count must be backed by at least this many bytes per page.
constexpr int64_t minPageBytes = 4 + 4 + 4 * 4 + 6 * 8 + 4 + 4;

bool IsBelievablePaper(const wxSize& size)
{
    return size.x > 0 && size.y > 0 && size.x <= XProject::maxPaperMm && size.y <= XProject::maxPaperMm;
}

bool IsWithin(int32_t value, int32_t low, int32_t high)
{
    return value >= low && value <= high;
}

bool IsMillimetres(const wxPoint& point)
{
    return IsWithin(point.x, 0, XProject::maxPaperMm) && IsWithin(point.y, 0, XProject::maxPaperMm);
}

// A file that cannot even be opened: the system's own reason, with the file it concerns.
XString OpenFailure(const XString& path, int error)
{
    XString text;
    text.Format("%s\n%s", path.CStr(), std::strerror(error));
    return text;
}

XString WithPath(const XString& path, const XString& reason)
{
    XString text;
    text.Format("%s\n%s", path.CStr(), reason.CStr());
    return text;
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

XList<XProjectMember*> XProject::MembersInSaveOrder(const XPageHost* host) const
{
    XList<XProjectMember*> ordered;
    if (host != nullptr) {
        for (int i = 0; i < host->GetPageCount(); ++i) {
            XProjectMember* page = host->GetPageAt(i);
            if (members.Contains(page) && !ordered.Contains(page)) {
                ordered.Append(page);
            }
        }
    }
    for (XProjectMember* member : members) {
        if (!ordered.Contains(member)) {
            ordered.Append(member);
        }
    }
    return ordered;
}

bool XProject::Save(const XString& target, XPageHost* host, XString& error)
{
    XAtomicFile file(target);
    if (!file.Open()) {
        error = WithPath(target, file.GetErrorString());
        return false;
    }
    XDataOutputStream out(file.GetDevice());
    if (!Write(out, host)) {
        error = WithPath(target, file.GetDevice()->GetErrorString());
        file.Discard();
        return false;
    }
    if (!file.Commit()) {
        error = WithPath(target, file.GetErrorString());
        return false;
    }
    // Only now that the file is in place do the document and its pages count as saved.
    path = target;
    modified = false;
    for (XProjectMember* member : members) {
        member->SetModified(false);
    }
    return true;
}

bool XProject::Load(const XString& source, XPageHost& host, const PageMaker& makePage, XString& error)
{
    XFile file(source);
    if (!file.Open(XIODevice::ReadOnly)) {
        error = OpenFailure(source, errno);
        return false;
    }
    XDataInputStream in(&file);
    const bool ok = Read(in, host, makePage, error);
    file.Close();
    if (!ok && file.HasError()) {
        // The medium failed, not the format: its own reason is the one to show.
        error = WithPath(source, file.GetErrorString());
        return false;
    }
    if (ok) {
        path = source;
    }
    return ok;
}

bool XProject::Write(XDataOutputStream& out, XPageHost* host)
{
    out.WriteInt32(fileMagic).WriteCString(fileTag).WriteInt32(fileVersion);
    WritePrintData(out, printData);
    WritePageSetupData(out, pageSetupData);

    const XList<XProjectMember*> pages = MembersInSaveOrder(host);
    out.WriteInt32(pages.Count());
    for (XProjectMember* page : pages) {
        out.WriteInt32(page->GetMemberType());
        page->Write(out);
    }
    int32_t current = 0;
    if (host != nullptr) {
        const XProjectMember* shown = host->GetPageAt(host->GetShownPage());
        int32_t index = 0;
        for (XProjectMember* page : pages) {
            if (page == shown) {
                current = index;
                break;
            }
            ++index;
        }
    }
    out.WriteInt32(current);
    return !out.HasFailed();
}

bool XProject::Read(XDataInputStream& in, XPageHost& host, const PageMaker& makePage, XString& error)
{
    error = XTextTable::Gui("err.file.format");

    int32_t magic = 0;
    XString tag;
    int32_t version = -1;
    in.ReadInt32(magic);
    // The tag is read only when the magic number is right, so that a foreign file costs no string allocation.
    if (in.HasFailed() || magic != fileMagic) {
        return in.Reject();
    }
    in.ReadString(tag).ReadInt32(version);
    if (in.HasFailed() || tag != fileTag || version < 0) {
        return in.Reject();
    }
    if (version > fileVersion) {
        error = XTextTable::Gui("err.version.high");
        return in.Reject();
    }

    wxPrintData print;
    wxPageSetupDialogData setup;
    if (!ReadPrintData(in, print) || !ReadPageSetupData(in, setup)) {
        return false;
    }
    printData = print;
    pageSetupData = setup;

    int32_t count = 0;
    in.ReadInt32(count);
    if (in.HasFailed() || count < 1 || count > maxPages || !in.RequireBytes(count * minPageBytes)) {
        return in.Reject();
    }
    for (int32_t i = 0; i < count; ++i) {
        int32_t type = -1;
        in.ReadInt32(type);
        if (in.HasFailed() || type != XProjectMember::PageMember) {
            return in.Reject();
        }
        XProjectMember* page = makePage ? makePage() : nullptr;
        if (page == nullptr) {
            return in.Reject();
        }
        if (!page->Read(in)) {
            return in.Reject();
        }
        if (page->GetController() != nullptr) {
            page->GetController()->SetCmdManager(cmdManager);
        }
        if (host.AddPageTab(page, page->GetPageName()) < 0) {
            return in.Reject();
        }
        AddMember(page);
        page->SetModified(false);
    }

    int32_t current = -1;
    in.ReadInt32(current);
    // Bytes after the last value mean the counts were misread: the file is not what it claims.
    if (in.HasFailed() || current < 0 || current >= count || in.BytesAvailable() > 0) {
        return in.Reject();
    }
    host.ShowPage(current);
    modified = false;
    error = XString();
    return true;
}

void XProject::WritePrintData(XDataOutputStream& out, const wxPrintData& data)
{
    out.WriteBool(data.GetCollate());
    out.WriteInt32(int32_t(data.GetBin()));
    out.WriteBool(data.GetColour());
    out.WriteInt32(int32_t(data.GetDuplex()));
    out.WriteInt32(data.GetNoCopies());
    out.WriteInt32(int32_t(data.GetOrientation()));
    out.WriteInt32(int32_t(data.GetPaperId()));
    out.WriteString(XString::FromWx(data.GetPrinterName()));
    out.WriteInt32(data.GetQuality());
}

bool XProject::ReadPrintData(XDataInputStream& in, wxPrintData& data)
{
    bool collate = false;
    int32_t bin = 0;
    bool colour = false;
    int32_t duplex = 0;
    int32_t copies = 0;
    int32_t orientation = 0;
    int32_t paper = 0;
    XString printer;
    int32_t quality = 0;
    in.ReadBool(collate).ReadInt32(bin).ReadBool(colour).ReadInt32(duplex).ReadInt32(copies);
    in.ReadInt32(orientation).ReadInt32(paper);
    XLegacyText::ReadText(in, printer);
    in.ReadInt32(quality);
    if (in.HasFailed() || !IsWithin(bin, wxPRINTBIN_DEFAULT, wxPRINTBIN_USER)
        || !IsWithin(duplex, wxDUPLEX_SIMPLEX, wxDUPLEX_VERTICAL) || !IsWithin(copies, 1, maxCopies)
        || !IsWithin(orientation, wxPORTRAIT, wxLANDSCAPE) || !IsWithin(paper, wxPAPER_NONE, wxPAPER_A1)
        || !IsWithin(quality, wxPRINT_QUALITY_DRAFT, maxPrintQuality)) {
        return in.Reject();
    }
    data.SetCollate(collate);
    data.SetBin(wxPrintBin(bin));
    data.SetColour(colour);
    data.SetDuplex(wxDuplexMode(duplex));
    data.SetNoCopies(copies);
    data.SetOrientation(wxPrintOrientation(orientation));
    data.SetPaperId(wxPaperSize(paper));
    data.SetPrinterName(printer.ToWx());
    data.SetQuality(quality);
    return true;
}

void XProject::WritePageSetupData(XDataOutputStream& out, const wxPageSetupDialogData& data)
{
    out.WriteBool(data.GetDefaultMinMargins());
    out.WriteBool(data.GetEnableMargins());
    out.WriteBool(data.GetEnableOrientation());
    out.WriteBool(data.GetEnablePaper());
    out.WriteBool(data.GetEnablePrinter());
    out.WriteBool(data.GetEnableHelp());
    out.WriteBool(data.GetDefaultInfo());
    for (const wxPoint& point : {data.GetMarginTopLeft(), data.GetMarginBottomRight(), data.GetMinMarginTopLeft(),
                                 data.GetMinMarginBottomRight()}) {
        out.WriteInt32(point.x).WriteInt32(point.y);
    }
    out.WriteInt32(int32_t(data.GetPaperId()));
    out.WriteInt32(data.GetPaperSize().x).WriteInt32(data.GetPaperSize().y);
}

bool XProject::ReadPageSetupData(XDataInputStream& in, wxPageSetupDialogData& data)
{
    bool flags[7] = {};
    for (bool& flag : flags) {
        in.ReadBool(flag);
    }
    wxPoint margins[4];
    for (wxPoint& point : margins) {
        int32_t x = 0;
        int32_t y = 0;
        in.ReadInt32(x).ReadInt32(y);
        point = wxPoint(x, y);
    }
    int32_t paper = 0;
    int32_t width = 0;
    int32_t height = 0;
    in.ReadInt32(paper).ReadInt32(width).ReadInt32(height);
    if (in.HasFailed() || !IsWithin(paper, wxPAPER_NONE, wxPAPER_A1) || !IsWithin(width, 0, maxPaperMm)
        || !IsWithin(height, 0, maxPaperMm)) {
        return in.Reject();
    }
    for (const wxPoint& point : margins) {
        if (!IsMillimetres(point)) {
            return in.Reject();
        }
    }
    data.SetDefaultMinMargins(flags[0]);
    data.EnableMargins(flags[1]);
    data.EnableOrientation(flags[2]);
    data.EnablePaper(flags[3]);
    data.EnablePrinter(flags[4]);
    data.EnableHelp(flags[5]);
    data.SetDefaultInfo(flags[6]);
    data.SetMarginTopLeft(margins[0]);
    data.SetMarginBottomRight(margins[1]);
    data.SetMinMarginTopLeft(margins[2]);
    data.SetMinMarginBottomRight(margins[3]);
    data.SetPaperId(wxPaperSize(paper));
    // Sets the paper id too when the size is one the toolkit knows.
    data.SetPaperSize(wxSize(width, height));
    return true;
}
