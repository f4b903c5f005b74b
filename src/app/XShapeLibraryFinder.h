// Where the main frame looks for the shape libraries at start-up: "shapes/basic" under the working directory,
// beside the program, and in the build tree, so that the pane is filled wherever the program is started from.
#pragma once

#include <wx/string.h>

#include <vector>

class XShapeLibraryFinder
{
public:
    // The folders looked at, in this order, each once: `workingDir`/shapes/basic, `programDir`/shapes/basic and
    // the build tree's shapes/basic (compiled in; absent when not known).
    static std::vector<wxString> Folders(const wxString& workingDir, const wxString& programDir);
    // The folders for this process: its working directory and the folder of its executable.
    static std::vector<wxString> Folders();
    // Every "*.xft" file in the first of `folders` that holds one, searched recursively (hidden subfolders too),
    // sorted by path so that the libraries keep their order; empty when no folder holds any.
    static std::vector<wxString> FindFiles(const std::vector<wxString>& folders);
};
