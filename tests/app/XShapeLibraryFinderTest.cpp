// Where the shape libraries are looked for: each folder once, in order, and the files of the first folder that
// holds any, found in its subfolders too and sorted.
#include "app/XShapeLibraryFinder.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// A fresh folder under the test's temporary directory, removed again with the object.
class TempTree
{
public:
    // The process id keeps test processes that run at the same time in separate folders. Within
    // one process every tree has the same root, so a second one made while the first lives would
    // empty it.
    TempTree()
    {
        // Leftovers of an earlier run with the same process id go first, or stray files could turn
        // up in the results.
        root = fs::path(::testing::TempDir()) / ("quorel-finder-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~TempTree()
    {
        // With an error_code the removal reports failure instead of throwing; an exception leaving
        // a destructor would end the whole test run.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void Touch(const std::string& relative) const
    {
        const fs::path path = root / relative;
        // An ofstream creates a file but not its folders, so these must exist first.
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }
    wxString Path(const std::string& relative = "") const { return wxString((root / relative).string()); }

    fs::path root;
};

} // namespace

TEST(ShapeLibraryFinder, LooksUnderTheWorkingDirectoryThenBesideTheProgramEachFolderOnce)
{
    const std::vector<wxString> folders = XShapeLibraryFinder::Folders("/a/work", "/a/bin");
    // Stops the test before the indexing below if the list is too short. More folders may follow
    // the two that are checked.
    ASSERT_GE(folders.size(), 2u);
    EXPECT_EQ("/a/work/shapes/basic", folders[0]);
    EXPECT_EQ("/a/bin/shapes/basic", folders[1]);

    // Once its ".." is resolved, "/a/work/../bin" is "/a/bin", so both arguments lead to one
    // folder, which must be listed once, and first.
    const std::vector<wxString> same = XShapeLibraryFinder::Folders("/a/bin", "/a/work/../bin");
    EXPECT_EQ("/a/bin/shapes/basic", same[0]);
    EXPECT_EQ(std::count(same.begin(), same.end(), wxString("/a/bin/shapes/basic")), 1);
}

TEST(ShapeLibraryFinder, TakesTheFilesOfTheFirstFolderThatHoldsAny)
{
    TempTree tree;
    // A folder with files but no library among them is passed over like an empty one.
    tree.Touch("empty/shapes/basic/readme.txt");
    tree.Touch("full/shapes/basic/2-b.xft");
    tree.Touch("full/shapes/basic/1-a.xft");
    tree.Touch("full/shapes/basic/.more/3-c.xft");
    tree.Touch("full/shapes/basic/sub/0-d.xft");
    tree.Touch("other/shapes/basic/9-z.xft");
    const std::vector<wxString> files = XShapeLibraryFinder::FindFiles(
        {tree.Path("missing/shapes/basic"), tree.Path("empty/shapes/basic"), tree.Path("full/shapes/basic"),
         tree.Path("other/shapes/basic")});
    const wxString full = tree.Path("full/shapes/basic");
    // The order is that of the whole path, not of the file name: "." sorts before the digits and
    // "s" after them, so 0-d.xft comes last although its name is the lowest.
    EXPECT_EQ((std::vector<wxString>{full + "/.more/3-c.xft", full + "/1-a.xft", full + "/2-b.xft",
                                     full + "/sub/0-d.xft"}),
              files);
    EXPECT_TRUE(XShapeLibraryFinder::FindFiles({tree.Path("missing")}).empty());
}
