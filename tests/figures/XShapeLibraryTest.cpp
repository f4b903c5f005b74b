// The shape library file: what the shipped libraries hold comes back as written, and a damaged or hostile file
// is refused whole, without allocating for counts it cannot hold.
#include "figures/XShapeLibrary.h"

#include "core/XFile.h"
#include "figures/XFigFactory.h"
#include "support/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A library file put together field by field, so that a test can write what the writer never would.
XByteArray LibraryBytes(const char* title, int32_t count, const std::vector<int32_t>& types)
{
    // The count is written as given and is not derived from the list, which is what lets a case
    // announce more entries than follow. After it, each entry is a type, a label and an extra
    // text.
    return Written([&](XDataOutputStream& out) {
        out.WriteString(title);
        out.WriteInt32(count);
        for (int32_t type : types) {
            out.WriteInt32(type);
            out.WriteString(XFigFactory::Instance().GetTypeName(type));
            out.WriteString("");
        }
    });
}

struct ReadCase
{
    const char* name;
    XByteArray bytes;
    bool ok;
    std::vector<int> types;  // what a successful read holds
};

std::vector<ReadCase> ReadCases()
{
    // Each refused case has one thing wrong. The count of 0x7fffffff comes with a single entry, so
    // reserving memory from the count would fail badly. The case over the cap does supply its 1001
    // entries, so the limit of 1000 is what refuses it, and the next case shows that 1000 itself
    // passes. In "unknown type" a good entry precedes the bad one and must vanish too. A negative
    // count is read as no entries.
    std::vector<ReadCase> cases = {
        {"three entries", LibraryBytes("基本图形", 3, {3, 2, 22}), true, {3, 2, 22}},
        {"no entries", LibraryBytes("empty", 0, {}), true, {}},
        {"negative count", LibraryBytes("empty", -5, {}), true, {}},
        {"count beyond the entries", LibraryBytes("short", 4, {3, 2, 22}), false, {}},
        {"huge count", LibraryBytes("huge", 0x7fffffff, {3}), false, {}},
        {"count over the cap with the bytes for it", LibraryBytes("cap", XShapeLibrary::maxEntries + 1,
                                                                  std::vector<int32_t>(1001, 3)),
         false, {}},
        {"count at the cap", LibraryBytes("cap", XShapeLibrary::maxEntries, std::vector<int32_t>(1000, 3)), true,
         std::vector<int>(1000, 3)},
        {"unknown type", LibraryBytes("unknown", 2, {3, 99}), false, {}},
        {"no type", LibraryBytes("none", 1, {XFigFactory::noType}), false, {}},
        {"type built as a rectangle", LibraryBytes("node", 1, {7}), false, {}},
        {"port", LibraryBytes("port", 1, {8}), false, {}},
        {"empty group", LibraryBytes("group", 1, {6}), false, {}},
        {"empty file", XByteArray(), false, {}},
    };
    return cases;
}

}  // namespace

TEST(ShapeLibrary, ReadsOnlyWhatItCanTrust)
{
    for (const ReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.name);
        XShapeLibrary library;
        // The entry put in beforehand shows that Read discards old content both when it succeeds
        // and when it fails.
        library.Add(3, "left over");
        const bool ok = ReadFromBytes(c.bytes, [&](XDataInputStream& in) { return library.Read(in); });
        ASSERT_EQ(c.ok, ok);
        std::vector<int> types;
        for (const XShapeLibrary::Entry& entry : library.GetEntries()) {
            types.push_back(entry.type);
        }
        // A refused file leaves nothing of itself or of what was there before.
        EXPECT_EQ(c.types, types);
    }
}

TEST(ShapeLibrary, EveryTruncationIsRefused)
{
    XShapeLibrary library;
    library.SetTitle("基本图形");
    for (int type : {3, 22, 2}) {
        // A non-empty extra text makes some of the cuts below fall inside that string as well.
        library.Add(type, XFigFactory::Instance().GetTypeName(type), "x");
    }
    const XByteArray whole = Stored(library);
    // The loop stops one byte short of the whole, so each proper prefix is tried, from no bytes at
    // all to a single missing byte.
    for (int length = 0; length < whole.Length(); ++length) {
        SCOPED_TRACE(length);
        // A new library for each length ensures that no entry can be left from an earlier round.
        XShapeLibrary read;
        EXPECT_FALSE(ReadFromBytes(XByteArray(whole.Data(), length),
                                   [&](XDataInputStream& in) { return read.Read(in); }));
        EXPECT_TRUE(read.GetEntries().empty());
    }
}

TEST(ShapeLibrary, WrittenLibraryComesBackWithItsTitleAndLabels)
{
    XShapeLibrary library;
    library.SetTitle("星形");
    for (int type : {15, 16, 17}) {
        library.Add(type, XFigFactory::Instance().GetTypeName(type), "extra");
    }
    // The process id keeps test runs that share the temporary directory from writing to the same
    // file.
    const std::string path = ::testing::TempDir() + "quorel-library-" + std::to_string(getpid()) + ".xft";
    XString error;
    ASSERT_TRUE(library.Save(path.c_str(), error)) << error.CStr();

    XShapeLibrary read;
    ASSERT_TRUE(read.Load(path.c_str(), error)) << error.CStr();
    // The file goes as soon as it is loaded, so a failed check below does not leave it behind.
    unlink(path.c_str());
    EXPECT_STREQ("星形", read.GetTitle().CStr());
    // This has to stop the test on a mismatch, because the lines after it index the entries.
    ASSERT_EQ(3u, read.GetEntries().size());
    EXPECT_EQ(16, read.GetEntries()[1].type);
    // The label is the factory's name for type 16, stored in the file as text.
    EXPECT_STREQ("六角星", read.GetEntries()[1].label.CStr());
    EXPECT_STREQ("extra", read.GetEntries()[1].extra.CStr());
}

TEST(ShapeLibrary, AFileThatCannotBeReadNamesItself)
{
    const std::string path = ::testing::TempDir() + "quorel-no-library-" + std::to_string(getpid()) + ".xft";
    XShapeLibrary library;
    XString error;
    EXPECT_FALSE(library.Load(path.c_str(), error));
    // The message has to contain the path, so that a user can tell which file failed.
    EXPECT_NE(nullptr, std::strstr(error.CStr(), path.c_str()));
    // On POSIX systems a directory can often be opened for reading and fails only when it is read,
    // so this reaches a later step than the missing file does.
    EXPECT_FALSE(library.Load(::testing::TempDir().c_str(), error));
}

TEST(ShapeLibrary, OffersTheShapesTheShippedLibrariesHold)
{
    // The list has gaps, so a plain range check on the type would not do.
    for (int type : {0, 2, 3, 5, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30}) {
        EXPECT_TRUE(XShapeLibrary::IsOfferedType(type)) << type;
    }
    // Here are the group (6), the port (8) and ids that the factory turns into plain rectangles,
    // such as 7, 21, 31 and 99. Building a figure successfully is therefore not enough for a type
    // to be offered.
    for (int type : {-1, 1, 6, 7, 8, 21, 31, 32, 34, 35, 39, 40, 99}) {
        EXPECT_FALSE(XShapeLibrary::IsOfferedType(type)) << type;
    }
}
