// The include rule between layers: the real source tree keeps it, and the check finds what breaks it in trees
// planted here.
#include "support/XLayerCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The pointers are not owned. In this document they point at string literals, which outlive any
// tree built from them.
struct PlantedFile
{
    const char* path;  // relative to the planted root
    const char* text;
};

// A source tree in a fresh temporary folder, removed again with the object.
class PlantedTree
{
public:
    // Makes a unique folder, then writes each file below it. `root` is set only when the folder
    // was really created, so an empty GetRoot() tells a test that there is no tree to check.
    explicit PlantedTree(const std::vector<PlantedFile>& files)
    {
        std::string pattern = (fs::temp_directory_path() / "quorel-layers-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs the writable `pattern`
        // buffer, which afterwards holds the real folder name.
        if (mkdtemp(pattern.data()) != nullptr) {
            root = pattern;
        }
        for (const PlantedFile& file : files) {
            const fs::path path = root / file.path;
            // An output stream creates no folders, so the parents come first:
            // "figures/kinds/XRectFig.cpp" needs both `figures` and `kinds`.
            fs::create_directories(path.parent_path());
            // The temporary stream is closed at the end of this statement, so the text is in the
            // file before a check reads it.
            std::ofstream(path) << file.text;
        }
    }
    // Two objects with the same `root` would both remove the folder, the first while the second
    // still uses it.
    PlantedTree(const PlantedTree&) = delete;
    PlantedTree& operator=(const PlantedTree&) = delete;
    ~PlantedTree()
    {
        // With an error code, remove_all reports file system errors here instead of throwing. An
        // exception leaving a destructor would end the whole test program.
        std::error_code ignored;
        if (!root.empty()) {
            fs::remove_all(root, ignored);
        }
    }

    const fs::path& GetRoot() const { return root; }

private:
    fs::path root;
};

}  // namespace

TEST(XLayerCheck, SourceTreeHasNoUpwardInclude)
{
    const XLayerCheck::Result result = XLayerCheck(QUOREL_SOURCE_ROOT).Check();
    ASSERT_TRUE(result.rootFound) << QUOREL_SOURCE_ROOT;
    // A check that read nothing would pass whatever the tree holds.
    EXPECT_GT(result.filesChecked, 100);
    // Counted apart from the files: a check that opened the files but recognised no include lines
    // would also report no offences.
    EXPECT_GT(result.includesChecked, 100);
    EXPECT_TRUE(result.offences.empty()) << XLayerCheck::Describe(result.offences);
}

// Looks at the folders directly under the root. Adding one that LayerOf does not know fails here,
// before its files can be judged by the include rule.
TEST(XLayerCheck, EveryFolderOfTheSourceTreeIsALayer)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(QUOREL_SOURCE_ROOT)) {
        if (entry.is_directory()) {
            // LayerOf goes by a path relative to the root, so a made-up header name is appended:
            // for the folder `core` it is asked about "core/XAny.h".
            EXPECT_FALSE(XLayerCheck::LayerOf(entry.path().filename().string() + "/XAny.h").empty())
                << entry.path();
        }
    }
}

// Paths are relative to the source root, and an empty layer means that the path belongs to none.
// Dots are resolved first: "figures/../widgets/XRulerCtrl.h" counts as widgets, while
// "../core/XString.h" climbs out of the root and gets no layer. A loose file at the root has no
// layer either, except main.cpp, which counts as app.
TEST(XLayerCheck, LayerOfAPath)
{
    struct Case
    {
        const char* path;
        const char* layer;
    };
    const Case cases[] = {
        {"core/XString.h", "core"},
        {"text/XTextTable.cpp", "text"},
        {"render/XPen.h", "render"},
        {"figures/XFig.h", "figures"},
        {"figures/kinds/XRectFig.h", "figures"},
        {"editing/XTool.h", "editing"},
        {"document/XProject.h", "document"},
        {"widgets/XRulerCtrl.h", "widgets"},
        {"app/XMainFrame.h", "app"},
        {"main.cpp", "app"},
        {"figures/../widgets/XRulerCtrl.h", "widgets"},
        {"XLoose.h", ""},
        {"misc/XLoose.h", ""},
        {"../core/XString.h", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XLayerCheck::LayerOf(c.path), c.layer) << c.path;
    }
}

TEST(XLayerCheck, FindsUpwardIncludesInAPlantedTree)
{
    struct Case
    {
        const char* what;
        std::vector<PlantedFile> files;
        std::string expected;  // Describe() of the offences
    };
    const Case cases[] = {
        {"upward include", {{"figures/XFig.cpp", "#include \"widgets/XRulerCtrl.h\"\n"}},
         "figures/XFig.cpp:1: figures includes widgets (\"widgets/XRulerCtrl.h\")\n"},
        {"next layer up", {{"core/XString.cpp", "#include \"core/XString.h\"\n#include \"text/XTextTable.h\"\n"}},
         "core/XString.cpp:2: core includes text (\"text/XTextTable.h\")\n"},
        {"header including upward", {{"render/XPen.h", "#pragma once\n\n#include \"figures/XFig.h\"\n"}},
         "render/XPen.h:3: render includes figures (\"figures/XFig.h\")\n"},
        {"same layer", {{"editing/XTool.cpp", "#include \"editing/XTool.h\"\n"}}, ""},
        {"downward", {{"widgets/XRulerCtrl.cpp", "#include \"core/XRect.h\"\n#include \"document/XProject.h\"\n"}},
         ""},
        {"system includes", {{"core/XString.cpp", "#include <wx/string.h>\n#include <widgets/XRulerCtrl.h>\n"}}, ""},
        {"figure kinds include the figure base", {{"figures/kinds/XRectFig.cpp", "#include \"figures/XFig.h\"\n"}},
         ""},
        {"the figure base includes the kinds", {{"figures/XFigFactory.cpp", "#include \"figures/kinds/XRectFig.h\"\n"}},
         ""},
        {"figure kinds include upward", {{"figures/kinds/XRectFig.cpp", "#include \"editing/XTool.h\"\n"}},
         "figures/kinds/XRectFig.cpp:1: figures includes editing (\"editing/XTool.h\")\n"},
        {"a lower layer includes the kinds", {{"render/XPainter.cpp", "#include \"figures/kinds/XRectFig.h\"\n"}},
         "render/XPainter.cpp:1: render includes figures (\"figures/kinds/XRectFig.h\")\n"},
        {"the program's entry is app", {{"main.cpp", "#include \"app/XMainApp.h\"\n"}}, ""},
        {"app includes every layer", {{"app/XMainFrame.cpp", "#include \"widgets/XPageWindow.h\"\n"}}, ""},
        {"spaces inside the directive", {{"text/XTextTable.cpp", "  #  include   \"app/XMainApp.h\"\n"}},
         "text/XTextTable.cpp:1: text includes app (\"app/XMainApp.h\")\n"},
        {"include beside the file",
         {{"figures/XFig.cpp", "#include \"XFig.h\"\n"}, {"figures/XFig.h", "#pragma once\n"}}, ""},
        {"relative path upward", {{"render/XPen.cpp", "#include \"../document/XProject.h\"\n"}},
         "render/XPen.cpp:1: render includes document (\"../document/XProject.h\")\n"},
        {"a folder beside the file wins over the root",
         {{"figures/XFig.cpp", "#include \"widgets/XRulerCtrl.h\"\n"}, {"figures/widgets/XRulerCtrl.h", ""}}, ""},
        {"includes in comments",
         {{"core/XRect.cpp", "// #include \"app/XMainApp.h\"\n/*\n#include \"app/XMainApp.h\"\n*/\n"
                             "/* one */ #include \"core/XRect.h\" // \"app/XMainApp.h\"\n"}},
         ""},
        {"a comment opener inside a string opens no comment",
         {{"core/XRect.cpp", "const char* glob = \"src/*.cpp\";\n#include \"widgets/XRulerCtrl.h\"\n"}},
         "core/XRect.cpp:2: core includes widgets (\"widgets/XRulerCtrl.h\")\n"},
        {"a file outside every layer", {{"misc/XLoose.cpp", "#include \"core/XRect.h\"\n"}},
         "misc/XLoose.cpp:1: lies in no layer\n"},
        {"files that are not C++ are not read", {{"core/CMakeLists.txt", "#include \"app/XMainApp.h\"\n"}}, ""},
        {"every offence of every file",
         {{"core/XA.cpp", "#include \"app/XA.h\"\n#include \"core/XB.h\"\n#include \"text/XC.h\"\n"},
          {"editing/XB.cpp", "#include \"document/XB.h\"\n"}},
         "core/XA.cpp:1: core includes app (\"app/XA.h\")\n"
         "core/XA.cpp:3: core includes text (\"text/XC.h\")\n"
         "editing/XB.cpp:1: editing includes document (\"document/XB.h\")\n"},
    };
    for (const Case& c : cases) {
        // Built inside the loop, so the folder is removed before the next case and no planted file
        // leaks from one case into another.
        const PlantedTree tree(c.files);
        ASSERT_FALSE(tree.GetRoot().empty());
        const XLayerCheck::Result result = XLayerCheck(tree.GetRoot().string()).Check();
        EXPECT_TRUE(result.rootFound) << c.what;
        EXPECT_EQ(XLayerCheck::Describe(result.offences), c.expected) << c.what;
    }
}

// A missing root yields no offences, just like a tree that keeps the rule, so `rootFound` is what
// tells the two apart.
TEST(XLayerCheck, MissingRootIsReportedNotPassed)
{
    const XLayerCheck::Result result = XLayerCheck("/nonexistent/quorel/src").Check();
    EXPECT_FALSE(result.rootFound);
    EXPECT_EQ(result.filesChecked, 0);
}
