// The command line's export: loads the one document named, writes each export target through XPageExporter and
// reports every failure on one line naming the file. main() runs it instead of the editor; it starts only the
// toolkit's base, never the window system, an event loop or a dialog, so that it works with no display.
#pragma once

#include <string>
#include <vector>

class XCommandLine;

class XBatchExport
{
public:
    // The exit status when the document cannot be read or any target cannot be written.
    static constexpr int failed = 1;

    // Starts the toolkit's base, exports, prints each failure to standard error and returns the exit status.
    static int Run(const XCommandLine& commandLine);

    // The export itself, for a toolkit already started: 0, or `failed` with one message a failure in `messages`
    // (each one line). Every target is tried, whatever happened to those before it.
    static int Export(const XCommandLine& commandLine, std::vector<std::string>& messages);

    // The target for page `pageNumber` (from 1) when every page is exported: "out.png" gives "out-3.png".
    static std::string NumberedTarget(const std::string& target, int pageNumber);
};
