// What the tests read back: a whole file, what a shell command printed, what pdfinfo says of a PDF.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// The file's bytes; empty when it cannot be read.
inline std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What `command` printed on standard output.
inline std::string CommandOutput(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
            out += buffer;
        }
        pclose(pipe);
    }
    return out;
}

// What pdfinfo says of a PDF file: its page count and the first page's size in points; zeros when it says
// nothing.
struct PdfInfo
{
    int pages = 0;
    double width = 0;
    double height = 0;
};

inline PdfInfo PdfInfoOf(const std::string& path)
{
    PdfInfo info;
    std::istringstream lines(CommandOutput("pdfinfo '" + path + "' 2>/dev/null"));
    for (std::string line; std::getline(lines, line);) {
        std::sscanf(line.c_str(), "Pages: %d", &info.pages);
        std::sscanf(line.c_str(), "Page size: %lf x %lf", &info.width, &info.height);
    }
    return info;
}
