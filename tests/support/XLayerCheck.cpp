/*
 * Walks a source tree and judges each quoted include by where its header lies. Check gathers
 * relative paths, sorts them and hands them to CheckFile, which strips comments, picks out the
 * include, resolves it with ResolveInclude and maps the answer to a layer through LayerOf. Layers
 * are compared by their position in the list from Layers(), so the order of that list is the rule
 * itself. One Result is passed by reference through the walk and collects the counts and offences.
 */
#include "support/XLayerCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The comparison is exact and includes the dot, so "a.cpp" is taken while "a.CPP" and a file
// without extension are passed over.
bool IsSourceFile(const fs::path& path)
{
    static const char* const extensions[] = {".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp", ".c", ".cc", ".cpp", ".cxx"};
    const std::string extension = path.extension().string();
    return std::find(std::begin(extensions), std::end(extensions), extension) != std::end(extensions);
}

// An unknown name yields the number of layers, one past the last valid index: "core" gives 0,
// "figures" 3, "nowhere" 8. LayerOf relies on this to recognise folders that are no layer.
int LayerIndex(const std::string& layer)
{
    const std::vector<std::string>& layers = XLayerCheck::Layers();
    return int(std::find(layers.begin(), layers.end(), layer) - layers.begin());
}

// A normalised relative path that climbs out of the root ("../x.h") names no file of the tree.
bool LeavesTheRoot(const fs::path& path)
{
    return path.is_absolute() || (!path.empty() && *path.begin() == "..");
}

// `line` without its comments, so that an include shown in a comment is not taken for a real one. String and
// character literals are copied as they are: a "/*" inside one opens no comment.
std::string WithoutComments(const std::string& line, bool& inBlockComment)
{
    std::string code;
    size_t i = 0;
    while (i < line.size()) {
        if (inBlockComment) {
            const size_t end = line.find("*/", i);
            if (end == std::string::npos) {
                // The flag stays set, so the caller's next line starts inside the comment.
                return code;
            }
            inBlockComment = false;
            i = end + 2;
            // A comment counts as one blank, as in the language, so the words on both sides of it
            // do not run together.
            code += ' ';
            continue;
        }
        const char c = line[i];
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
            return code;
        }
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '*') {
            inBlockComment = true;
            i += 2;
            continue;
        }
        if (c == '"' || c == '\'') {
            size_t end = i + 1;
            while (end < line.size() && line[end] != c) {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the literal. On a line ending in a backslash this steps past the end, which the
                // clamp below brings back before the copy.
                end += line[end] == '\\' ? 2 : 1;
            }
            end = std::min(end + 1, line.size());
            code.append(line, i, end - i);
            i = end;
            continue;
        }
        code += c;
        ++i;
    }
    return code;
}

}  // namespace

const std::vector<std::string>& XLayerCheck::Layers()
{
    static const std::vector<std::string> layers = {"core",     "text",    "render",  "figures",
                                                    "editing",  "document", "widgets", "app"};
    return layers;
}

std::string XLayerCheck::LayerOf(const std::string& relativePath)
{
    // Normalising first makes "figures/../core/x.h" count as core, not figures.
    const fs::path path = fs::path(relativePath).lexically_normal();
    if (path.empty() || LeavesTheRoot(path)) {
        return std::string();
    }
    const std::string first = path.begin()->generic_string();
    if (std::next(path.begin()) == path.end()) {
        // The program's entry is the only file at the root.
        return first == "main.cpp" ? "app" : std::string();
    }
    return LayerIndex(first) < int(Layers().size()) ? first : std::string();
}

std::string XLayerCheck::Describe(const std::vector<Offence>& offences)
{
    std::string text;
    for (const Offence& offence : offences) {
        text += offence.file + ":" + std::to_string(offence.line) + ": ";
        // An empty fileLayer marks the offence of a file outside the layers; the include fields
        // are empty then and are not printed.
        if (offence.fileLayer.empty()) {
            text += "lies in no layer\n";
        } else {
            text += offence.fileLayer + " includes " + offence.includedLayer + " (\"" + offence.included + "\")\n";
        }
    }
    return text;
}

XLayerCheck::XLayerCheck(std::string sourceRoot) : sourceRoot(std::move(sourceRoot)) {}

XLayerCheck::Result XLayerCheck::Check() const
{
    Result result;
    std::error_code error;
    // Leaves rootFound false, which tells a missing root from a tree without sources.
    if (!fs::is_directory(sourceRoot, error)) {
        return result;
    }
    result.rootFound = true;
    std::vector<std::string> files;
    // The error_code overloads report filesystem trouble without throwing, which a plain ++it
    // could do.
    for (fs::recursive_directory_iterator it(sourceRoot, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && IsSourceFile(it->path())) {
            files.push_back(it->path().lexically_relative(sourceRoot).generic_string());
        }
    }
    // Directory order is unspecified; sorting makes the report repeatable.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        CheckFile(file, result);
    }
    return result;
}

void XLayerCheck::CheckFile(const std::string& relativePath, Result& result) const
{
    ++result.filesChecked;
    const std::string fileLayer = LayerOf(relativePath);
    if (fileLayer.empty()) {
        result.offences.push_back(Offence{relativePath, 1, std::string(), std::string(), std::string()});
        return;
    }
    // The backslash before the last quote matters to C++, not to the pattern: a bare quote after
    // the parenthesis would end the raw string there.
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::ifstream in(fs::path(sourceRoot) / relativePath);
    std::string line;
    bool inBlockComment = false;
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        // Must run on every line, not just on includes, because it carries the block comment state
        // forward.
        const std::string code = WithoutComments(line, inBlockComment);
        if (!std::regex_search(code, match, includeLine)) {
            continue;
        }
        const std::string included = match[1].str();
        const std::string includedLayer = LayerOf(ResolveInclude(relativePath, included));
        if (includedLayer.empty()) {
            continue;
        }
        ++result.includesChecked;
        // Strictly greater, so a file may include its own layer: figures (3) may include core (0)
        // or figures, but app (7) is an offence.
        if (LayerIndex(includedLayer) > LayerIndex(fileLayer)) {
            result.offences.push_back(Offence{relativePath, number, fileLayer, includedLayer, included});
        }
    }
}

// For "figures/a.cpp" including "text/x.h", "figures/text/x.h" is tried first; if no such file
// exists, the answer is "text/x.h". An include of "../b.h" from "figures/kinds/a.cpp" cannot be
// read from the root, so it ends as "figures/b.h" whether or not that file exists. Empty means the
// header lies outside the tree.
std::string XLayerCheck::ResolveInclude(const std::string& relativePath, const std::string& included) const
{
    const fs::path beside = (fs::path(relativePath).parent_path() / included).lexically_normal();
    std::error_code error;
    if (fs::is_regular_file(fs::path(sourceRoot) / beside, error)) {
        return LeavesTheRoot(beside) ? std::string() : beside.generic_string();
    }
    // A missing header is still judged by where it would lie, so that a planted include needs no target.
    const fs::path fromRoot = fs::path(included).lexically_normal();
    if (!LeavesTheRoot(fromRoot)) {
        return fromRoot.generic_string();
    }
    return LeavesTheRoot(beside) ? std::string() : beside.generic_string();
}
