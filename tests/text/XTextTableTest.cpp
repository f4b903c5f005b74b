/*
 * Tests the text table from both ends: what it loads from a file and what it shows from the
 * built-in texts. The parameterised suite writes each case's content to a temporary file, loads it
 * into a new XTextTable and compares a single lookup. The tests after it cover long lines,
 * repeated keys and unusable paths, then the static lookups and the replacement of placeholders.
 * The last two go to the XTextDefaults entries directly.
 */
#include "text/XTextDefaults.h"
#include "text/XTextTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <unistd.h>

namespace
{
// Writes `content` to a fresh file and removes it when the test ends.
class TextFile
{
public:
    // mkstemp creates the file and writes the chosen name over the X's, so the name must be a
    // writable array and is copied to path only afterwards. Closing the stream flushes it and
    // closes the descriptor too, so the content is on file before a table opens it.
    explicit TextFile(const std::string& content)
    {
        char name[] = "/tmp/quorel-texts-XXXXXX";
        int fd = mkstemp(name);
        path = name;
        FILE* f = fdopen(fd, "wb");
        std::fwrite(content.data(), 1, content.size(), f);
        std::fclose(f);
    }
    ~TextFile() { std::remove(path.c_str()); }
    std::string path;
};

// Only content is owned. The pointers must outlive the run, so computed keys and values come from
// the constants below and not from temporaries.
struct LoaderCase
{
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::string content;
    const char* key;
    const char* section;
    // An empty string differs from "DEF": the key was stored, but with an empty value.
    const char* expected;  // "DEF" means the caller's default came back
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the bytes
// of the struct.
void PrintTo(const LoaderCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextTableLoader : public ::testing::TestWithParam<LoaderCase>
{
};

TEST_P(TextTableLoader, LooksUpWhatTheFileDefines)
{
    const LoaderCase& c = GetParam();
    TextFile file(c.content);
    XTextTable table(file.path.c_str());
    EXPECT_STREQ(c.expected, table.Lookup(c.key, "DEF", c.section));
}

// Two pairs on either side of a limit: values are kept up to 255 bytes and keys up to 63. One byte
// more empties the value but drops the whole entry for a key.
const std::string longValue(256, 'v');
const std::string maxValue(255, 'v');
const std::string longKey(64, 'k');
const std::string maxKey(63, 'k');

// A null section asks for keys that stand before any header. A header that is empty, unclosed or
// 20 bytes long leaves the current section in force, so the key after it is still found under GUI;
// 19 bytes are accepted. Blanks are trimmed before the closing bracket but belong to the name
// after the opening one. The byte order mark is a literal of its own because the "a" following it
// would otherwise be read as another hex digit of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextTableLoader,
    ::testing::Values(
        LoaderCase{"KeyInSection", "[GUI]\nmenu.file.title=File\n", "menu.file.title", "GUI", "File"},
        LoaderCase{"KeyBeforeSectionIsPlain", "menu.file.title=File\n[GUI]\n", "menu.file.title", "GUI", "DEF"},
        LoaderCase{"PlainKeyFoundWithoutSection", "fig.rect.name=Box\n[GUI]\n", "fig.rect.name", nullptr, "Box"},
        LoaderCase{"BlanksAroundKeyAndValue", "[GUI]\n \t menu.new.title  \t=  New file \t \n", "menu.new.title", "GUI", "New file"},
        LoaderCase{"SecondDefinitionWins", "a=1\na=2\n", "a", nullptr, "2"},
        LoaderCase{"ValueOf255Kept", "a=" + maxValue + "\n", "a", nullptr, maxValue.c_str()},
        LoaderCase{"ValueOf256StoredEmpty", "a=" + longValue + "\n", "a", nullptr, ""},
        LoaderCase{"EmptyValueStoredEmpty", "a=\n", "a", nullptr, ""},
        LoaderCase{"KeyOf63Kept", maxKey + "=x\n", maxKey.c_str(), nullptr, "x"},
        LoaderCase{"KeyOf64Ignored", longKey + "=x\n", longKey.c_str(), nullptr, "DEF"},
        LoaderCase{"EmptyKeyIgnored", "=x\n", "", nullptr, "DEF"},
        LoaderCase{"LineWithoutEqualsIgnored", "a x\n", "a x", nullptr, "DEF"},
        LoaderCase{"CommentIgnored", "#a=1\n", "#a", nullptr, "DEF"},
        LoaderCase{"IndentedCommentIgnored", "  # a=1\n", "# a", nullptr, "DEF"},
        LoaderCase{"EmptyHeaderKeepsSection", "[GUI]\n[]\na=1\n", "a", "GUI", "1"},
        LoaderCase{"TwentyByteHeaderKeepsSection", "[GUI]\n[abcdefghijabcdefghij]\na=1\n", "a", "GUI", "1"},
        LoaderCase{"NineteenByteHeaderSelects", "[abcdefghijabcdefghi]\na=1\n", "a", "abcdefghijabcdefghi", "1"},
        LoaderCase{"HeaderWithoutCloseIgnored", "[GUI]\n[Other\na=1\n", "a", "GUI", "1"},
        LoaderCase{"BlankAfterBracketPartOfName", "[ GUI]\na=1\n", "a", " GUI", "1"},
        LoaderCase{"BlankBeforeCloseTrimmed", "[GUI  ]\na=1\n", "a", "GUI", "1"},
        LoaderCase{"SectionsAreCaseSensitive", "[gui]\na=1\n", "a", "GUI", "DEF"},
        LoaderCase{"ByteOrderMarkStripped", "\xEF\xBB\xBF" "a=1\n", "a", nullptr, "1"},
        LoaderCase{"CrLfLineEnds", "[GUI]\r\na=1\r\nb=2\r\n", "b", "GUI", "2"},
        LoaderCase{"LastLineWithoutNewline", "a=1", "a", nullptr, "1"},
        LoaderCase{"Utf8ValueUnchanged", "[GUI]\nmenu.file.title=文件\n", "menu.file.title", "GUI", "文件"}),
    [](const ::testing::TestParamInfo<LoaderCase>& info) { return std::string(info.param.name); });

TEST(TextTable, LineLongerThanBufferIsReadAsSeveralLines)
{
    // The first 511 bytes end in blanks; what follows them is a line of its own.
    std::string value(255, 'x');
    // 2 + 255 + 254 makes 511 bytes, so "b=tail" starts exactly at the next read. With the blanks
    // trimmed, the value of a is 255 bytes, the longest that is kept.
    std::string line = "a=" + value + std::string(254, ' ') + "b=tail\n";
    TextFile file(line);
    XTextTable table(file.path.c_str());
    EXPECT_STREQ("tail", table.Lookup("b", "DEF"));
    EXPECT_STREQ(value.c_str(), table.Lookup("a", "DEF"));
}

// The third line replaces the value of the first instead of adding an entry, so three definitions
// count as two.
TEST(TextTable, DuplicateKeyKeepsOneEntry)
{
    TextFile file("a=1\nb=2\na=3\n");
    XTextTable table(file.path.c_str());
    EXPECT_EQ(2, table.Count());
    EXPECT_STREQ("3", table.Lookup("a", "DEF"));
}

TEST(TextTable, MissingOrOverlongPathLoadsNothing)
{
    XTextTable missing("/nonexistent/quorel/texts.ini");
    EXPECT_EQ(0, missing.Count());
    EXPECT_STREQ("DEF", missing.Lookup("a", "DEF"));

    // 305 bytes in all. The empty GetPath shows that the path is not kept, not even cut short.
    std::string longPath = "/tmp/" + std::string(300, 'p');
    XTextTable tooLong(longPath.c_str());
    EXPECT_EQ(0, tooLong.Count());
    EXPECT_STREQ("", tooLong.GetPath());
}

TEST(TextTable, WithoutFileTheBuiltInTextsAreShown)
{
    EXPECT_STREQ("文件(&F)", XTextTable::Gui("menu.file.title"));
    EXPECT_STREQ("复制(&C)\tCtrl+C", XTextTable::Gui("menu.copy.title"));
    EXPECT_STREQ("打印机出错\n或者系统中的打印机未设置正确", XTextTable::Gui("err.no.printer"));
    EXPECT_STREQ("矩形", XTextTable::Core("fig.rect.name"));
    EXPECT_STREQ("", XTextTable::Core("sel.drag.none"));
    EXPECT_STREQ("保存", XTextTable::Gui("menu.save.name"));
    // The expected text is decoded explicitly, since building a wxString from a plain literal
    // would depend on the locale.
    EXPECT_EQ(wxString::FromUTF8("文件(&F)"), XTextTable::GuiWx("menu.file.title"));
}

// Messages name what they are about through a plain replacement: nothing in a text or in the value is read as a
// conversion, and a text without a place for the value still shows it.
TEST(TextTable, GuiWithPutsTheValueInPlaceOfTheFirstPlaceholder)
{
    struct Case
    {
        const char* key;
        const char* value;
        const char* expected;
    };
    // The second case shows that percent signs in the value stay as they are. The last two have no
    // place for the value, so it follows the text after a blank; the "%d" of "page.new.name" is
    // not taken for one.
    const Case cases[] = {
        {"warn.close.savechanges", "a.xfd", "保存对“a.xfd”的修改吗？"},
        {"warn.close.savechanges", "%s %d %n.xfd", "保存对“%s %d %n.xfd”的修改吗？"},
        {"err.file.open", "/tmp/平面图.xfd", "无法打开文件“/tmp/平面图.xfd”。"},
        {"err.openfile", "a.xfd", "打开文件出错 a.xfd"},
        {"page.new.name", "x", "第%d页 x"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.expected, XTextTable::GuiWith(c.key, c.value).CStr()) << c.key << " " << c.value;
}

// Find does not fall back from one section to the other, in either direction.
TEST(TextTable, CoreTextsAreNotFoundInTheGuiSection)
{
    EXPECT_EQ(nullptr, XTextDefaults::Find("fig.rect.name", "GUI"));
    EXPECT_EQ(nullptr, XTextDefaults::Find("menu.file.title", nullptr));
}

TEST(TextDefaults, EveryKeyIsUniqueAndEveryTextValidUtf8)
{
    std::set<std::string> seen;
    for (auto e = XTextDefaults::Begin(); e != XTextDefaults::End(); ++e)
    {
        // The section is part of the identity, so the same key may appear in two sections. It must
        // not be null, as a std::string is built from it.
        EXPECT_TRUE(seen.insert(std::string(e->section) + ":" + e->key).second) << e->key;
        // FromUTF8 returns an empty string for invalid bytes, so an empty result counts as a
        // failure only when the text itself is not empty.
        EXPECT_FALSE(wxString::FromUTF8(e->text).empty() && *e->text) << e->key;
    }
}
} // namespace
