// Cost of documents with many pages: reading one as data (no window at all), and opening one in the main frame,
// which shows only the shown page in a window; saving and loading a document of 10,000 or 100,000 figures beside
// writing (and synchronising) and reading the same bytes raw, the ratios printed as counters; and exporting a
// 5,000-figure document to PNG by running `quorel --export` as a whole process with no display. Opening needs a
// display: run under Xvfb, e.g. tests/support/with-display.
#include <benchmark/benchmark.h>

#include "XToolkitSession.h"

#include "app/XDocumentFiles.h"
#include "app/XMainFrame.h"
#include "core/XBuffer.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XFile.h"
#include "document/XPage.h"
#include "document/XProject.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XFigFactory.h"
#include "widgets/XFolderWindow.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The stored form of a new document of `pages` blank pages.
XByteArray DocumentOfPages(int pages)
{
    std::unique_ptr<XProject> project(XProject::NewDocument());
    for (int i = 1; i < pages; ++i) {
        project->AddPage();
    }
    XBuffer buffer;
    buffer.Open(XIODevice::WriteOnly);
    XDataOutputStream out(&buffer);
    project->Write(out);
    return buffer.GetBuffer();
}

void ReadPages(benchmark::State& state)
{
    if (!XToolkitSession::Start()) {
        state.SkipWithError("the toolkit could not start (no display?)");
        return;
    }
    const XByteArray bytes = DocumentOfPages(int(state.range(0)));
    for (auto _ : state) {
        XBuffer buffer(bytes);
        buffer.Open(XIODevice::ReadOnly);
        XDataInputStream in(&buffer);
        XProject project;
        XString error;
        if (!project.Read(in, error)) {
            state.SkipWithError("the document was not read");
            return;
        }
        benchmark::DoNotOptimize(project.GetPageCount());
    }
}
BENCHMARK(ReadPages)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

std::string ScratchPath(const char* name)
{
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/quorel-bench-"
           + std::to_string(getpid()) + "-" + name;
}

void OpenInFrame(benchmark::State& state)
{
    if (!XToolkitSession::Start()) {
        state.SkipWithError("the toolkit could not start (no display?)");
        return;
    }
    const XByteArray bytes = DocumentOfPages(int(state.range(0)));
    const std::string path = ScratchPath(("open-" + std::to_string(state.range(0)) + ".xfd").c_str());
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.Data(), 1, size_t(bytes.Length()), file);
        std::fclose(file);
    }
    auto* frame = new XMainFrame(nullptr, wxID_ANY, "Quorel", wxDefaultPosition, wxSize(1000, 800));
    frame->Show();
    for (auto _ : state) {
        if (!frame->GetDocumentFiles().OpenPath(wxString::FromUTF8(path.c_str()))) {
            state.SkipWithError("the document was not opened");
            break;
        }
        state.PauseTiming();
        frame->CloseDocument(frame->GetCurrentDocument());
        state.ResumeTiming();
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    std::remove(path.c_str());
}
BENCHMARK(OpenInFrame)->Arg(250)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// A one-page document of `count` figures of the kinds a drawing tool makes (rectangles, ellipses, hexagons,
// texts), spread over the paper.
std::unique_ptr<XProject> DocumentOfFigures(int count)
{
    std::unique_ptr<XProject> project(XProject::NewDocument());
    XPage* page = project->GetPage(0);
    const XPage::Geometry g = page->GetGeometry();
    const int kinds[] = {3, 2, 12, 4};
    for (int i = 0; i < count; ++i) {
        XFig* fig = XFigFactory::Instance().CreateFig(kinds[i % 4], g.originX + (i * 37) % 700,
                                                      g.originY + (i * 53) % 1050, 50, 30, true);
        if (i % 4 == 3) {
            fig->SetText("文字");
        }
        page->GetDrawing()->AddFig(fig);
    }
    return project;
}

double Seconds(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// Each iteration saves the document (beside, synchronised, renamed) and loads it into a new project (the time
// reported), then writes the same bytes to a file with one write and a synchronisation and reads them back with
// one read (the baseline). save_ratio and load_ratio compare the two for the whole run.
void SaveAndLoad(benchmark::State& state)
{
    if (!XToolkitSession::Start()) {
        state.SkipWithError("the toolkit could not start (no display?)");
        return;
    }
    const std::unique_ptr<XProject> document = DocumentOfFigures(int(state.range(0)));
    const std::string path = ScratchPath("save.xfd");
    const std::string rawPath = ScratchPath("raw.bin");
    double save = 0, load = 0, rawWrite = 0, rawRead = 0;
    for (auto _ : state) {
        XString error;
        auto start = std::chrono::steady_clock::now();
        if (!document->Save(path.c_str(), error)) {
            state.SkipWithError(error.CStr());
            break;
        }
        const double saveSeconds = Seconds(start);
        start = std::chrono::steady_clock::now();
        {
            XProject loaded;
            if (!loaded.Load(path.c_str(), error)) {
                state.SkipWithError(error.CStr());
                break;
            }
        }
        const double loadSeconds = Seconds(start);

        state.PauseTiming();
        std::vector<char> bytes;
        if (FILE* file = std::fopen(path.c_str(), "rb")) {
            bytes.resize(size_t(document->GetPage(0)->GetDrawing()->GetFigs().Count()) * 4096);
            bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
            std::fclose(file);
        }
        start = std::chrono::steady_clock::now();
        const int out = open(rawPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool written = out >= 0 && write(out, bytes.data(), bytes.size()) == ssize_t(bytes.size()) && fsync(out) == 0;
        if (out >= 0) {
            close(out);
        }
        rawWrite += Seconds(start);
        start = std::chrono::steady_clock::now();
        std::vector<char> back(bytes.size());
        const int in = open(rawPath.c_str(), O_RDONLY);
        const bool read = in >= 0 && ::read(in, back.data(), back.size()) == ssize_t(back.size());
        if (in >= 0) {
            close(in);
        }
        rawRead += Seconds(start);
        if (!written || !read) {
            state.SkipWithError("the raw bytes could not be written and read");
            break;
        }
        save += saveSeconds;
        load += loadSeconds;
        state.counters["bytes"] = double(bytes.size());
        state.ResumeTiming();
    }
    std::remove(path.c_str());
    std::remove(rawPath.c_str());
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["save_ms"] = save * 1000 / n;
    state.counters["load_ms"] = load * 1000 / n;
    state.counters["raw_write_ms"] = rawWrite * 1000 / n;
    state.counters["raw_read_ms"] = rawRead * 1000 / n;
    state.counters["save_ratio"] = rawWrite > 0 ? save / rawWrite : 0;
    state.counters["load_ratio"] = rawRead > 0 ? load / rawRead : 0;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SaveAndLoad)->ArgName("figs")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// `quorel --export out.png in.xfd` of a 5,000-figure document as a whole process, with DISPLAY unset: start-up,
// load, paint, PNG encoding and exit.
void ExportProcess(benchmark::State& state)
{
    if (!XToolkitSession::Start()) {
        state.SkipWithError("the toolkit could not start (no display?)");
        return;
    }
    const std::string input = ScratchPath("export.xfd");
    const std::string output = ScratchPath("export.png");
    XString error;
    if (!DocumentOfFigures(int(state.range(0)))->Save(input.c_str(), error)) {
        state.SkipWithError(error.CStr());
        return;
    }
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" QUOREL_PROGRAM "' --export '" + output + "' '"
                                + input + "'";
    for (auto _ : state) {
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the export failed");
            break;
        }
    }
    std::remove(input.c_str());
    std::remove(output.c_str());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ExportProcess)->ArgName("figs")->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
