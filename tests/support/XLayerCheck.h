// Checks the include rule between the layers of a source tree: a file may include headers of its own layer and of
// the layers before it, never of a later one. The layering test runs it over src/ and over trees it plants.
#pragma once

#include <string>
#include <vector>

class XLayerCheck
{
public:
    // An include that reaches a later layer, or a source file that lies in no layer (includedLayer is then empty).
    struct Offence
    {
        std::string file;  // relative to the source root, with '/' separators
        int line;
        std::string fileLayer;
        std::string includedLayer;
        std::string included;  // the text between the quotes
    };

    struct Result
    {
        bool rootFound = false;
        int filesChecked = 0;
        int includesChecked = 0;  // quoted includes that resolve to a layer
        std::vector<Offence> offences;  // sorted by file, then line
    };

    // The layers from the lowest to the highest.
    static const std::vector<std::string>& Layers();
    // The layer of a path relative to the source root: its first folder ("figures/kinds/XRectFig.h" is in
    // figures); main.cpp at the root belongs to app. Empty when the path lies in no layer.
    static std::string LayerOf(const std::string& relativePath);
    // One line per offence: "file:line: <layer> includes <later layer> (\"included\")".
    static std::string Describe(const std::vector<Offence>& offences);

    explicit XLayerCheck(std::string sourceRoot);

    // Reads every C++ source and header under the root. Quoted includes are looked up as the compiler does:
    // beside the including file first, then from the root; angle-bracket includes are the toolkit's and the
    // system's and are not checked, nor are includes inside comments.
    Result Check() const;

private:
    void CheckFile(const std::string& relativePath, Result& result) const;
    std::string ResolveInclude(const std::string& relativePath, const std::string& included) const;

    std::string sourceRoot;
};
