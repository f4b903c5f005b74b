// The document file's own part: header, print settings, page setup, page list and shown page, written and read
// through pages that store a name and a record the size of an empty page.
#include "document/XProject.h"

#include "XFakePageHost.h"
#include "core/XBuffer.h"
#include "core/XByteArray.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XLegacyText.h"
#include "support/StreamTestSupport.h"
#include "text/XTextTable.h"

#include <gtest/gtest.h>
#include <wx/paper.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A page whose record is its name followed by as many bytes as the fixed part of a real, empty page.
class XStoredPage : public XFakePage
{
public:
    static constexpr int bodyBytes = 4 * 4 + 6 * 8 + 4 + 4;

    XStoredPage(const char* name, int* deaths) : XFakePage(name, deaths) {}

    void Write(XDataOutputStream& out) override
    {
        out.WriteString(name);
        for (int i = 0; i < bodyBytes; ++i) {
            out.WriteByte(0);
        }
    }
    bool Read(XDataInputStream& in) override
    {
        XLegacyText::ReadText(in, name);
        char skipped[bodyBytes];
        in.ReadBytes(skipped, bodyBytes);
        return !in.HasFailed();
    }
    void SetModified(bool value) override
    {
        XFakePage::SetModified(value);
        if (!value) {
            ++savedMarks;
        }
    }

    int savedMarks = 0;
};

// A host whose pages it made itself; it deletes them when it goes.
class XOwningHost : public XFakePageHost
{
public:
    ~XOwningHost() override
    {
        for (XStoredPage* page : made) {
            delete page;
        }
    }
    XProject::PageMaker Maker()
    {
        return [this]() -> XProjectMember* {
            made.push_back(new XStoredPage("", &deaths));
            return made.back();
        };
    }
    std::vector<XStoredPage*> made;
    int deaths = 0;
};

// A document of pages with the given names, the page of tab `shown` shown.
struct XSampleDocument
{
    explicit XSampleDocument(std::vector<const char*> names, int shown = 0)
    {
        for (const char* name : names) {
            pages.push_back(std::make_unique<XStoredPage>(name, &deaths));
            host.AddPageTab(pages.back().get(), name);
            project.AddMember(pages.back().get());
        }
        host.ShowPage(shown);
    }
    XByteArray Bytes()
    {
        return Written([this](XDataOutputStream& out) { EXPECT_TRUE(project.Write(out, &host)); });
    }

    int deaths = 0;
    std::vector<std::unique_ptr<XStoredPage>> pages;
    XFakePageHost host;
    XProject project;
};

struct XReadResult
{
    bool ok = false;
    XString error;
    std::unique_ptr<XProject> project;
    std::unique_ptr<XOwningHost> host;
};

XReadResult ReadDocument(const XByteArray& bytes)
{
    XReadResult result;
    result.project = std::make_unique<XProject>();
    result.host = std::make_unique<XOwningHost>();
    XBuffer buffer(bytes);
    EXPECT_TRUE(buffer.Open(XIODevice::ReadOnly));
    XDataInputStream in(&buffer);
    result.ok = result.project->Read(in, *result.host, result.host->Maker(), result.error);
    EXPECT_EQ(result.ok, !in.HasFailed());
    return result;
}

XByteArray PatchedInt32(const XByteArray& bytes, int pos, int32_t value)
{
    XByteArray copy(bytes.Data(), bytes.Length());
    const uint32_t bits = uint32_t(value);
    const char data[4] = {char(bits >> 24), char(bits >> 16), char(bits >> 8), char(bits)};
    copy.Replace(pos, 4, data, 4);
    return copy;
}

const XString FormatError()
{
    return XString("无法识别的文件格式");
}

// Offsets in a document whose printer name is empty.
constexpr int headerBytes = 4 + 4 + 6 + 4;
constexpr int printAt = headerBytes;
constexpr int printBytes = 1 + 4 + 1 + 4 + 4 + 4 + 4 + (4 + 1) + 4;
constexpr int setupAt = printAt + printBytes;
constexpr int setupBytes = 7 + 8 * 4 + 4 + 8;
constexpr int countAt = setupAt + setupBytes;

TEST(ProjectFile, StartsWithMagicTagAndVersion)
{
    XSampleDocument document({"one"});
    const XByteArray bytes = document.Bytes();
    EXPECT_EQ("E0 8F 92 4B 00 00 00 06 2E 58 46 44 2E 00 00 00 00 01", Hex(XByteArray(bytes.Data(), headerBytes)));
}

TEST(ProjectFile, WritesPagesInTabOrderAndTheShownPage)
{
    XSampleDocument document({"a", "b", "c"}, 1);
    // A page taken out and put back is last among the members but keeps its tab in the middle.
    document.project.RemoveMember(document.pages[1].get());
    document.project.AddMember(document.pages[1].get());

    XReadResult read = ReadDocument(document.Bytes());
    ASSERT_TRUE(read.ok);
    EXPECT_EQ("a [b] c", read.host->Tabs());
    EXPECT_EQ(3, read.project->GetMemberCount());
    EXPECT_FALSE(read.project->IsModified());
}

TEST(ProjectFile, ReadsVersionsUpToItsOwnAndRefusesNewerOnes)
{
    XSampleDocument document({"one"});
    const XByteArray bytes = document.Bytes();
    struct Case
    {
        int32_t version;
        bool ok;
        const char* error;
    };
    const Case cases[] = {
        {0, true, ""},
        {1, true, ""},
        {2, false, "文件版本太高，无法打开"},
        {1000, false, "文件版本太高，无法打开"},
        {-1, false, "无法识别的文件格式"},
    };
    for (const Case& c : cases) {
        XReadResult read = ReadDocument(PatchedInt32(bytes, 14, c.version));
        EXPECT_EQ(c.ok, read.ok) << c.version;
        EXPECT_EQ(XString(c.error), read.error) << c.version;
        EXPECT_EQ(c.ok ? 1 : 0, read.host->GetPageCount()) << c.version;
    }
}

TEST(ProjectFile, RefusesAForeignMagicNumberOrTag)
{
    XSampleDocument document({"one"});
    const XByteArray bytes = document.Bytes();
    struct Case
    {
        const char* what;
        XByteArray bytes;
    };
    XByteArray otherTag(bytes.Data(), bytes.Length());
    otherTag.Replace(11, 1, "E", 1);
    const Case cases[] = {
        {"magic", PatchedInt32(bytes, 0, 0x4B928FE0)},
        {"tag", otherTag},
        {"tag without its zero byte", PatchedInt32(bytes, 4, 5)},
        {"no tag", PatchedInt32(bytes, 4, 0)},
        {"tag longer than the file", PatchedInt32(bytes, 4, 0x7FFFFFFF)},
        {"negative tag length", PatchedInt32(bytes, 4, -6)},
        {"empty", XByteArray()},
    };
    for (const Case& c : cases) {
        XReadResult read = ReadDocument(c.bytes);
        EXPECT_FALSE(read.ok) << c.what;
        EXPECT_EQ(FormatError(), read.error) << c.what;
        EXPECT_EQ(0, read.host->GetPageCount()) << c.what;
    }
}

TEST(ProjectFile, PrintSettingsAndPageSetupSurviveARoundTripByteForByte)
{
    XSampleDocument document({"one"});
    wxPrintData print = document.project.GetPrintData();
    print.SetCollate(true);
    print.SetBin(wxPRINTBIN_MANUAL);
    print.SetColour(false);
    print.SetDuplex(wxDUPLEX_VERTICAL);
    print.SetNoCopies(3);
    print.SetOrientation(wxLANDSCAPE);
    print.SetPaperId(wxPAPER_LETTER);
    print.SetPrinterName(wxString::FromUTF8("办公室打印机"));
    print.SetQuality(wxPRINT_QUALITY_LOW);
    document.project.SetPrintData(print);
    wxPageSetupDialogData setup = document.project.GetPageSetupData();
    setup.SetMarginTopLeft(wxPoint(10, 12));
    setup.SetMarginBottomRight(wxPoint(14, 16));
    setup.SetMinMarginTopLeft(wxPoint(3, 4));
    setup.SetMinMarginBottomRight(wxPoint(5, 6));
    setup.SetDefaultMinMargins(true);
    setup.EnableHelp(true);
    setup.EnablePrinter(false);
    setup.SetPaperId(wxPAPER_A3);
    setup.SetPaperSize(wxSize(297, 420));
    document.project.SetPageSetupData(setup);
    const XByteArray bytes = document.Bytes();

    XReadResult read = ReadDocument(bytes);
    ASSERT_TRUE(read.ok);
    const wxPrintData& p = read.project->GetPrintData();
    EXPECT_TRUE(p.GetCollate());
    EXPECT_EQ(wxPRINTBIN_MANUAL, p.GetBin());
    EXPECT_FALSE(p.GetColour());
    EXPECT_EQ(wxDUPLEX_VERTICAL, p.GetDuplex());
    EXPECT_EQ(3, p.GetNoCopies());
    EXPECT_EQ(wxLANDSCAPE, p.GetOrientation());
    EXPECT_EQ(wxPAPER_LETTER, p.GetPaperId());
    EXPECT_EQ(wxString::FromUTF8("办公室打印机"), p.GetPrinterName());
    EXPECT_EQ(wxPRINT_QUALITY_LOW, p.GetQuality());
    const wxPageSetupDialogData& s = read.project->GetPageSetupData();
    EXPECT_EQ(wxPoint(10, 12), s.GetMarginTopLeft());
    EXPECT_EQ(wxPoint(14, 16), s.GetMarginBottomRight());
    EXPECT_EQ(wxPoint(3, 4), s.GetMinMarginTopLeft());
    EXPECT_EQ(wxPoint(5, 6), s.GetMinMarginBottomRight());
    EXPECT_TRUE(s.GetDefaultMinMargins());
    EXPECT_TRUE(s.GetEnableHelp());
    EXPECT_FALSE(s.GetEnablePrinter());
    EXPECT_EQ(wxPAPER_A3, s.GetPaperId());
    EXPECT_EQ(wxSize(297, 420), read.project->GetPageSize());
    EXPECT_FALSE(read.project->IsModified());

    XByteArray again = Written([&](XDataOutputStream& out) { read.project->Write(out, read.host.get()); });
    EXPECT_EQ(Hex(bytes), Hex(again));
}

TEST(ProjectFile, ReadsAPrinterNameStoredInTheChineseCodePage)
{
    XSampleDocument document({"one"});
    const XByteArray bytes = document.Bytes();
    // The empty printer name (00 00 00 01 00) becomes 打印 in GBK: B4 F2 D3 A1.
    const int nameAt = printAt + 1 + 4 + 1 + 4 + 4 + 4 + 4;
    XByteArray legacy(bytes.Data(), nameAt);
    const char gbk[] = {0, 0, 0, 5, '\xB4', '\xF2', '\xD3', '\xA1', 0};
    legacy.Append(gbk, int(sizeof gbk));
    legacy.Append(bytes.Data() + nameAt + 5, bytes.Length() - nameAt - 5);

    XReadResult read = ReadDocument(legacy);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(wxString::FromUTF8("打印"), read.project->GetPrintData().GetPrinterName());
}

TEST(ProjectFile, RefusesImpossibleSettingsCountsAndIndexes)
{
    XSampleDocument document({"one", "two"});
    const XByteArray bytes = document.Bytes();
    const int afterPages = bytes.Length() - 4;
    struct Case
    {
        const char* what;
        int at;
        int32_t value;
    };
    const Case cases[] = {
        {"paper bin", printAt + 1, 99},
        {"negative paper bin", printAt + 1, -1},
        {"duplex mode", printAt + 6, 3},
        {"no copies", printAt + 10, 0},
        {"too many copies", printAt + 10, XProject::maxCopies + 1},
        {"orientation", printAt + 14, 3},
        {"paper id", printAt + 18, 100000},
        {"printer name longer than the file", printAt + 22, 1 << 30},
        {"negative printer name length", printAt + 22, -2},
        {"print quality", printAt + 27, -5},
        {"negative margin", setupAt + 7, -1},
        {"huge margin", setupAt + 7 + 12, XProject::maxPaperMm + 1},
        {"page setup paper id", setupAt + 7 + 32, -1},
        {"negative paper width", setupAt + 7 + 36, -210},
        {"huge paper height", setupAt + 7 + 40, 1 << 30},
        {"no pages", countAt, 0},
        {"negative page count", countAt, -1},
        {"more pages than the file holds", countAt, 3},
        {"too many pages", countAt, XProject::maxPages + 1},
        {"huge page count", countAt, 0x7FFFFFFF},
        {"unknown member type", countAt + 4, 1},
        {"negative member type", countAt + 4, -1},
        {"page name longer than the file", countAt + 8, 1 << 30},
        {"shown page past the last", afterPages, 2},
        {"negative shown page", afterPages, -1},
    };
    for (const Case& c : cases) {
        XReadResult read = ReadDocument(PatchedInt32(bytes, c.at, c.value));
        EXPECT_FALSE(read.ok) << c.what;
        EXPECT_EQ(FormatError(), read.error) << c.what;
    }
}

TEST(ProjectFile, EveryTruncationIsRefused)
{
    XSampleDocument document({"one", "two"}, 1);
    const XByteArray bytes = document.Bytes();
    for (int length = 0; length < bytes.Length(); ++length) {
        XReadResult read = ReadDocument(XByteArray(bytes.Data(), length));
        EXPECT_FALSE(read.ok) << length;
        EXPECT_EQ(FormatError(), read.error) << length;
    }
    EXPECT_TRUE(ReadDocument(bytes).ok);
    XByteArray longer(bytes.Data(), bytes.Length());
    longer.Append("\0", 1);
    EXPECT_FALSE(ReadDocument(longer).ok) << "a byte after the end";
}

TEST(ProjectFile, DamagedBytesNeverCrashOrOpenHalfADocument)
{
    XSampleDocument document({"one", "two"}, 1);
    const XByteArray bytes = document.Bytes();
    const unsigned char values[] = {0x00, 0x01, 0x7F, 0x80, 0xFF};
    for (int at = 0; at < bytes.Length(); ++at) {
        for (unsigned char value : values) {
            XByteArray damaged(bytes.Data(), bytes.Length());
            const char byte = char(value);
            damaged.Replace(at, 1, &byte, 1);
            XReadResult read = ReadDocument(damaged);
            if (!read.ok) {
                EXPECT_FALSE(read.error.IsEmpty()) << at;
            } else {
                EXPECT_EQ(2, read.host->GetPageCount()) << at;
            }
        }
    }
}

TEST(ProjectFile, AFailedSaveKeepsPathAndModifiedStateAndMarksNoPageSaved)
{
    XSampleDocument document({"one"});
    document.project.SetPath("/kept/path.xfd");
    document.project.SetModified(true);
    XString error;
    EXPECT_FALSE(document.project.Save("/nonexistent-folder/sub/plan.xfd", &document.host, error));
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_NE(std::string::npos, std::string(error.CStr()).find("/nonexistent-folder/sub/plan.xfd"));
    EXPECT_EQ(XString("/kept/path.xfd"), document.project.GetPath());
    EXPECT_TRUE(document.project.IsModified());
    EXPECT_EQ(0, document.pages[0]->savedMarks);
}

TEST(ProjectFile, ASavedFileLoadsAndTheSaveMarksEverythingSaved)
{
    char folder[] = "/tmp/quorel-project-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const XString path = (std::string(folder) + "/plan.xfd").c_str();

    XSampleDocument document({"one", "two"}, 1);
    document.project.SetModified(true);
    XString error;
    ASSERT_TRUE(document.project.Save(path, &document.host, error)) << error.CStr();
    EXPECT_EQ(path, document.project.GetPath());
    EXPECT_FALSE(document.project.IsModified());
    EXPECT_EQ(1, document.pages[0]->savedMarks);
    EXPECT_EQ(1, document.pages[1]->savedMarks);

    XProject loaded;
    XOwningHost host;
    ASSERT_TRUE(loaded.Load(path, host, host.Maker(), error)) << error.CStr();
    EXPECT_EQ(path, loaded.GetPath());
    EXPECT_EQ("one [two]", host.Tabs());

    XProject missing;
    XOwningHost none;
    const XString gone = (std::string(folder) + "/gone.xfd").c_str();
    EXPECT_FALSE(missing.Load(gone, none, none.Maker(), error));
    EXPECT_NE(std::string::npos, std::string(error.CStr()).find("gone.xfd"));
    EXPECT_TRUE(missing.GetPath().IsEmpty());

    std::string command = std::string("rm -rf '") + folder + "'";
    EXPECT_EQ(0, std::system(command.c_str()));
}
} // namespace
