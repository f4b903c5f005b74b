// Writes the shape libraries the program ships into the folder named on the command line; the build runs it, so
// that the library files come from the program's own writer and carry the type names of the text table.
#include <wx/init.h>

#include <cstdio>
#include <string>
#include <vector>

#include "figures/XFigFactory.h"
#include "figures/XShapeLibrary.h"

namespace {

struct ShippedLibrary
{
    const char* fileName;  // sorted by name, the pane shows the libraries in this order
    const char* title;
    std::vector<int> types;
};

const std::vector<ShippedLibrary> shippedLibraries = {
    {"1-basic.xft", "基本图形", {3, 22, 2, 10, 23, 30, 29, 20, 5, 0}},
    {"2-polygons.xft", "多边形", {9, 18, 19, 11, 12, 13, 14}},
    {"3-stars.xft", "星形", {15, 16, 17}},
    {"4-arrows.xft", "块箭头", {24, 25, 26, 27, 28}},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk()) {
        return 1;
    }
    const std::string folder = argv[1];
    for (const ShippedLibrary& shipped : shippedLibraries) {
        XShapeLibrary library;
        library.SetTitle(shipped.title);
        for (int type : shipped.types) {
            // The pane refuses a library with a type it cannot offer; the build must not ship one.
            if (!XShapeLibrary::IsOfferedType(type)) {
                std::fprintf(stderr, "%s: type %d cannot be offered\n", shipped.fileName, type);
                return 1;
            }
            library.Add(type, XFigFactory::Instance().GetTypeName(type));
        }
        const std::string path = folder + "/" + shipped.fileName;
        XString error;
        if (!library.Save(path.c_str(), error)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.CStr());
            return 1;
        }
    }
    return 0;
}
