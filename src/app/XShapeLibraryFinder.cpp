/*
 * Turns a few base folders into a ranked list of shape folders and then takes the files of the
 * first one that has a match. Folders() passes this process's own paths to the two-argument
 * overload, and the list that one returns has the form FindFiles takes. The order of the list is
 * the priority, and no state is kept between calls.
 */
#include "app/XShapeLibraryFinder.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <algorithm>

namespace {

const char* const libraryFolder = "shapes/basic";
const char* const libraryPattern = "*.xft";

// The folder as one spelling, so that the same folder reached two ways is looked at once.
wxString Normalised(const wxString& folder)
{
    wxFileName name = wxFileName::DirName(folder);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    return name.GetPath();
}

}  // namespace

std::vector<wxString> XShapeLibraryFinder::Folders(const wxString& workingDir, const wxString& programDir)
{
    std::vector<wxString> candidates;
    // An empty base is skipped: joined with the rest it would give "/shapes/basic", a folder at
    // the root of the file system.
    if (!workingDir.empty()) {
        candidates.push_back(workingDir + "/" + libraryFolder);
    }
    if (!programDir.empty()) {
        candidates.push_back(programDir + "/" + libraryFolder);
    }
#ifdef QUOREL_BUILD_SHAPES_DIR
    candidates.push_back(QUOREL_BUILD_SHAPES_DIR);
#endif
    std::vector<wxString> folders;
    for (const wxString& candidate : candidates) {
        const wxString folder = Normalised(candidate);
        // The first occurrence stays and later ones are dropped, so a duplicate cannot change the
        // priority.
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(folder);
        }
    }
    return folders;
}

std::vector<wxString> XShapeLibraryFinder::Folders()
{
    return Folders(wxGetCwd(), wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath());
}

std::vector<wxString> XShapeLibraryFinder::FindFiles(const std::vector<wxString>& folders)
{
    for (const wxString& folder : folders) {
        if (!wxDir::Exists(folder)) {
            continue;
        }
        wxArrayString found;
        wxDir::GetAllFiles(folder, &found, libraryPattern, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
        // A folder that exists but holds no match does not end the search, and results of two
        // folders are not merged.
        if (found.empty()) {
            continue;
        }
        std::vector<wxString> files(found.begin(), found.end());
        std::sort(files.begin(), files.end());
        return files;
    }
    return {};
}
