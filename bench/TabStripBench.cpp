// Cost of filling the folder tab strip, as opening a document does: adding N tabs one by one (each selected, as
// the folder window selects a page it adds) and replacing every tab at once; and of painting a strip of N tabs.
// Needs a display (the strip measures its texts with the toolkit): run under Xvfb, e.g. tests/support/with-display.
#include <benchmark/benchmark.h>

#include "XToolkitSession.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/utils.h>

#include "core/XArray.h"
#include "core/XString.h"
#include "widgets/XFolderTabCtrl.h"

#include <string>

namespace {

// Page names as new pages get them, each a different text.
XArray<XString> PageNames(int count)
{
    XArray<XString> names;
    for (int i = 1; i <= count; ++i) {
        names.Append(XString(("第" + std::to_string(i) + "页").c_str()));
    }
    return names;
}

// A frame holding one strip of the width a document window gives it.
class StripFrame
{
public:
    StripFrame()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "strip", wxDefaultPosition, wxSize(800, 120));
        tabs = new XFolderTabCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(700, 24));
    }
    ~StripFrame() { delete frame; }

    wxFrame* frame = nullptr;         // deleted by the destructor
    XFolderTabCtrl* tabs = nullptr;   // child of the frame
};

void AddTabsOneByOne(benchmark::State& state)
{
    if (!XToolkitSession::Start()) {
        state.SkipWithError("the toolkit could not start (no display?)");
        return;
    }
    const int count = int(state.range(0));
    const XArray<XString> names = PageNames(count);
    for (auto _ : state) {
        state.PauseTiming();
        {
            StripFrame strip;
            state.ResumeTiming();
            for (int i = 0; i < count; ++i) {
                strip.tabs->SetSelection(strip.tabs->AddTab(names[i]));
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}

void SetAllTabs(benchmark::State& state)
{
    if (!XToolkitSession::Start()) {
        state.SkipWithError("the toolkit could not start (no display?)");
        return;
    }
    const int count = int(state.range(0));
    const XArray<XString> names = PageNames(count);
    for (auto _ : state) {
        state.PauseTiming();
        {
            StripFrame strip;
            state.ResumeTiming();
            strip.tabs->SetTabs(names, 0);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}

// One paint of a shown strip whose selected tab lies in the middle of N tabs.
void PaintStrip(benchmark::State& state)
{
    if (!XToolkitSession::Start()) {
        state.SkipWithError("the toolkit could not start (no display?)");
        return;
    }
    const int count = int(state.range(0));
    StripFrame strip;
    strip.tabs->SetTabs(PageNames(count), count / 2);
    int paints = 0;
    strip.tabs->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    strip.frame->Show();
    // Painting waits until the server has mapped the window.
    for (int i = 0; i < 500 && paints == 0; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    paints = 0;
    for (auto _ : state) {
        strip.tabs->Refresh();
        strip.tabs->Update();
    }
    if (paints == 0) {
        state.SkipWithError("the strip was never painted");
    }
    state.SetComplexityN(count);
}

} // namespace

BENCHMARK(AddTabsOneByOne)->Arg(250)->Arg(500)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(SetAllTabs)->Arg(250)->Arg(500)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(PaintStrip)->Arg(250)->Arg(500)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity();
