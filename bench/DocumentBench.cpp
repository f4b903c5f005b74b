// Cost of documents with many pages: reading one as data (no window at all), and opening one in the main frame,
// which shows only the shown page in a window. Opening needs a display: run under Xvfb, e.g.
// tests/support/with-display.
#include <benchmark/benchmark.h>

#include "XToolkitSession.h"

#include "app/XDocumentFiles.h"
#include "app/XMainFrame.h"
#include "core/XBuffer.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "document/XProject.h"
#include "widgets/XFolderWindow.h"

#include <cstdio>
#include <memory>
#include <string>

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

void OpenInFrame(benchmark::State& state)
{
    if (!XToolkitSession::Start()) {
        state.SkipWithError("the toolkit could not start (no display?)");
        return;
    }
    const XByteArray bytes = DocumentOfPages(int(state.range(0)));
    const std::string path = "/tmp/quorel-bench-" + std::to_string(state.range(0)) + ".xfd";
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

}  // namespace
