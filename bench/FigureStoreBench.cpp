// Cost of the figure store as a drawing grows: adding plain figures to a figure layer, writing a drawing of them
// to memory and to a file, reading it back from both, and beside each a raw baseline that moves the same bytes
// through the same device in one call, so that the ratio to plain I/O shows. Every cost should grow linearly with
// the figure count. Also the hit test (FigAt) and the canvas controller's hover tracking on a page of 10,000
// figures, which must stay well under a millisecond, and the memory a plain figure costs in a drawing of 100,000
// (at most 1 KiB). Figures take their default font from the toolkit, and reading parses fonts through it, so
// this needs a display: run it under Xvfb (tests/support/with-display).
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/XBuffer.h"
#include "core/XByteArray.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XFile.h"
#include "editing/XCanvasController.h"
#include "editing/XCanvasView.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XFigFactory.h"
#include "figures/XFigLayer.h"
#include "figures/XLayer.h"
#include "figures/XMouseEvent.h"
#include "XToolkitSession.h"

namespace {

using DrawingPtr = std::unique_ptr<XDrawing>;

XFig* PlainFig(int i)
{
    return XFigFactory::Instance().CreateFig(XFig::rectType, (i * 37) % 2000, (i * 53) % 2000, 50, 30, true);
}

std::vector<XFig*> PlainFigs(int count)
{
    std::vector<XFig*> figs;
    figs.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        figs.push_back(PlainFig(i));
    }
    return figs;
}

DrawingPtr DrawingOf(int count)
{
    DrawingPtr drawing(new XDrawing());
    drawing->AddLayer(XFigFactory::Instance().CreateLayer(XLayer::FigType));
    for (int i = 0; i < count; ++i) {
        drawing->AddFig(PlainFig(i));
    }
    return drawing;
}

XByteArray StoredDrawing(int count)
{
    XBuffer buffer;
    buffer.Open(XIODevice::WriteOnly);
    XDataOutputStream out(&buffer);
    DrawingOf(count)->Write(out);
    return buffer.GetBuffer();
}

// A drawing read from `device`; null when it cannot be read, and the benchmark is then stopped with an error.
DrawingPtr ReadDrawing(XIODevice& device, benchmark::State& state)
{
    XDataInputStream in(&device);
    DrawingPtr drawing(new XDrawing());
    if (!drawing->Read(in)) {
        state.SkipWithError("the drawing could not be read");
        drawing.reset();
    }
    return drawing;
}

// A file in the temporary folder, removed with the object.
class XScratchFile
{
public:
    XScratchFile()
    {
        const char* folder = std::getenv("TMPDIR");
        std::string pattern = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp")
                              + "/FigureStoreBench.XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        const int fd = mkstemp(name.data());
        if (fd >= 0) {
            close(fd);
            path = name.data();
        }
    }
    ~XScratchFile()
    {
        if (!path.empty()) {
            unlink(path.c_str());
        }
    }
    XScratchFile(const XScratchFile&) = delete;
    XScratchFile& operator=(const XScratchFile&) = delete;

    bool Fill(const XByteArray& bytes) const
    {
        XFile file(path.c_str());
        const bool ok = file.Open(XIODevice::WriteOnly | XIODevice::Truncate)
                        && file.Write(bytes.Data(), bytes.Length()) == bytes.Length();
        file.Close();
        return ok && !file.HasError();
    }

    std::string path;
};

size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

bool StartToolkit(benchmark::State& state)
{
    if (XToolkitSession::Start()) {
        return true;
    }
    state.SkipWithError("the toolkit could not start (no display?)");
    return false;
}

// Figures per second, and for the stored forms bytes per second.
void SetCounters(benchmark::State& state, int64_t bytesPerIteration)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
    if (bytesPerIteration > 0) {
        state.SetBytesProcessed(state.iterations() * bytesPerIteration);
    }
}

// Adding the figures on top, one by one, as a read does; the figures are made outside the timing. The heap the
// layer takes for holding them is reported per figure (the figures themselves live in their class's pool, one
// slot of figSlot bytes each).
void AddToLayer(benchmark::State& state)
{
    if (!StartToolkit(state)) {
        return;
    }
    const int count = int(state.range(0));
    size_t heapPerFig = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto layer = std::make_unique<XFigLayer>(nullptr);
        const std::vector<XFig*> figs = PlainFigs(count);
        const size_t heapBefore = HeapInUse();
        state.ResumeTiming();
        for (XFig* fig : figs) {
            layer->AddFig(fig);
        }
        state.PauseTiming();
        heapPerFig = (HeapInUse() - heapBefore) / size_t(count);
        layer.reset();
        state.ResumeTiming();
    }
    state.counters["heapPerFig"] = double(heapPerFig);
    state.counters["figSlot"] = double(XFig::ClassPool().GetSlotSize());
    SetCounters(state, 0);
}

void WriteToMemory(benchmark::State& state)
{
    if (!StartToolkit(state)) {
        return;
    }
    const DrawingPtr drawing = DrawingOf(int(state.range(0)));
    int64_t written = 0;
    for (auto _ : state) {
        XBuffer buffer;
        buffer.Open(XIODevice::WriteOnly);
        XDataOutputStream out(&buffer);
        drawing->Write(out);
        written = buffer.GetBuffer().Length();
        if (out.HasFailed()) {
            state.SkipWithError("the drawing could not be written");
            return;
        }
    }
    SetCounters(state, written);
}

void RawWriteToMemory(benchmark::State& state)
{
    if (!StartToolkit(state)) {
        return;
    }
    const XByteArray bytes = StoredDrawing(int(state.range(0)));
    for (auto _ : state) {
        XBuffer buffer;
        buffer.Open(XIODevice::WriteOnly);
        buffer.Write(bytes.Data(), bytes.Length());
        benchmark::DoNotOptimize(buffer.GetBuffer().Data());
    }
    SetCounters(state, bytes.Length());
}

// Up to the closed file, without synchronising it to the disk (saving adds that once, whatever the size).
void WriteToFile(benchmark::State& state)
{
    if (!StartToolkit(state)) {
        return;
    }
    const DrawingPtr drawing = DrawingOf(int(state.range(0)));
    const XScratchFile scratch;
    for (auto _ : state) {
        XFile file(scratch.path.c_str());
        file.Open(XIODevice::WriteOnly | XIODevice::Truncate);
        XDataOutputStream out(&file);
        drawing->Write(out);
        file.Close();
        if (out.HasFailed() || file.HasError()) {
            state.SkipWithError("the drawing could not be written");
            return;
        }
    }
    SetCounters(state, StoredDrawing(int(state.range(0))).Length());
}

void RawWriteToFile(benchmark::State& state)
{
    if (!StartToolkit(state)) {
        return;
    }
    const XByteArray bytes = StoredDrawing(int(state.range(0)));
    const XScratchFile scratch;
    for (auto _ : state) {
        XFile file(scratch.path.c_str());
        file.Open(XIODevice::WriteOnly | XIODevice::Truncate);
        file.Write(bytes.Data(), bytes.Length());
        file.Close();
        if (file.HasError()) {
            state.SkipWithError("the bytes could not be written");
            return;
        }
    }
    SetCounters(state, bytes.Length());
}

// Reading into a fresh drawing; the drawing is destroyed outside the timing. The heap the read drawing keeps is
// reported per figure, apart from the figures' pool slots (reused from the drawing destroyed before).
void ReadFromMemory(benchmark::State& state)
{
    if (!StartToolkit(state)) {
        return;
    }
    const XByteArray bytes = StoredDrawing(int(state.range(0)));
    size_t heapPerFig = 0;
    for (auto _ : state) {
        XBuffer buffer(bytes);
        buffer.Open(XIODevice::ReadOnly);
        const size_t heapBefore = HeapInUse();
        DrawingPtr drawing = ReadDrawing(buffer, state);
        if (!drawing) {
            return;
        }
        state.PauseTiming();
        heapPerFig = (HeapInUse() - heapBefore) / size_t(state.range(0));
        drawing.reset();
        state.ResumeTiming();
    }
    state.counters["heapPerFig"] = double(heapPerFig);
    SetCounters(state, bytes.Length());
}

void RawReadFromMemory(benchmark::State& state)
{
    if (!StartToolkit(state)) {
        return;
    }
    const XByteArray bytes = StoredDrawing(int(state.range(0)));
    std::vector<char> target(size_t(bytes.Length()));
    for (auto _ : state) {
        XBuffer buffer(bytes);
        buffer.Open(XIODevice::ReadOnly);
        buffer.Read(target.data(), bytes.Length());
        benchmark::DoNotOptimize(target.data());
    }
    SetCounters(state, bytes.Length());
}

void ReadFromFile(benchmark::State& state)
{
    if (!StartToolkit(state)) {
        return;
    }
    const XByteArray bytes = StoredDrawing(int(state.range(0)));
    const XScratchFile scratch;
    if (!scratch.Fill(bytes)) {
        state.SkipWithError("the scratch file could not be written");
        return;
    }
    for (auto _ : state) {
        XFile file(scratch.path.c_str());
        file.Open(XIODevice::ReadOnly);
        DrawingPtr drawing = ReadDrawing(file, state);
        if (!drawing) {
            return;
        }
        file.Close();
        state.PauseTiming();
        drawing.reset();
        state.ResumeTiming();
    }
    SetCounters(state, bytes.Length());
}

void RawReadFromFile(benchmark::State& state)
{
    if (!StartToolkit(state)) {
        return;
    }
    const XByteArray bytes = StoredDrawing(int(state.range(0)));
    const XScratchFile scratch;
    if (!scratch.Fill(bytes)) {
        state.SkipWithError("the scratch file could not be written");
        return;
    }
    std::vector<char> target(size_t(bytes.Length()));
    for (auto _ : state) {
        XFile file(scratch.path.c_str());
        file.Open(XIODevice::ReadOnly);
        file.Read(target.data(), bytes.Length());
        file.Close();
        benchmark::DoNotOptimize(target.data());
    }
    SetCounters(state, bytes.Length());
}

// A stored drawing of `count` empty plain layers, each with a name of its own.
XByteArray StoredLayers(int count)
{
    XBuffer buffer;
    buffer.Open(XIODevice::WriteOnly);
    XDataOutputStream out(&buffer);
    out.WriteInt32(count);
    XLayer layer;
    for (int i = 0; i < count; ++i) {
        XString name;
        name.Format("L%d", i);
        layer.SetName(name);
        out.WriteString(name).WriteInt32(XLayer::PlainType);
        layer.Write(out);
    }
    out.WriteString(XString());
    return buffer.GetBuffer();
}

// The layers of a drawing are few in practice, but a file may hold many: each must cost the same.
void ReadLayersFromMemory(benchmark::State& state)
{
    if (!StartToolkit(state)) {
        return;
    }
    const XByteArray bytes = StoredLayers(int(state.range(0)));
    for (auto _ : state) {
        XBuffer buffer(bytes);
        buffer.Open(XIODevice::ReadOnly);
        DrawingPtr drawing = ReadDrawing(buffer, state);
        if (!drawing) {
            return;
        }
        state.PauseTiming();
        drawing.reset();
        state.ResumeTiming();
    }
    SetCounters(state, bytes.Length());
}

void FigureCounts(benchmark::internal::Benchmark* bench)
{
    bench->ArgName("figs")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

// Points over the area the figures cover, half of them inside a figure and half between them.
std::vector<XPoint> ProbePoints()
{
    std::vector<XPoint> points;
    for (int i = 0; i < 1000; ++i) {
        points.emplace_back((i * 37) % 2000 + (i % 2 == 0 ? 25 : 55), (i * 53) % 2000 + 15);
    }
    return points;
}

// The figure under a point, top figure first, as a click asks for it.
void FigAt(benchmark::State& state)
{
    if (!StartToolkit(state)) {
        return;
    }
    const DrawingPtr drawing = DrawingOf(int(state.range(0)));
    const std::vector<XPoint> points = ProbePoints();
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(drawing->FigAt(points[next]));
        next = (next + 1) % points.size();
    }
    SetCounters(state, 0);
}

// A view that does nothing: the controller's own work is what is measured.
class XNullView : public XCanvasView
{
public:
    void Repaint() override {}
    void RepaintArea(int, int, int, int) override {}
    void GetScrollPosition(int& x, int& y) const override { x = y = 0; }
    void GetVisibleSize(int& w, int& h) const override { w = h = 2000; }
    void ShowCursor(int) override {}
    void ShowTooltip(const XString&) override {}
    void HoldPointer() override {}
    void ReleasePointer() override {}
};

// One pointer motion over the page through the canvas controller: hit test, hover enter and leave, tooltip,
// selection and tool.
void HoverTracking(benchmark::State& state)
{
    if (!StartToolkit(state)) {
        return;
    }
    XNullView view;
    // The controller holds the drawing's one reference and deletes it when it goes.
    XCanvasController controller(&view, DrawingOf(int(state.range(0))).release(), nullptr);
    const std::vector<XPoint> points = ProbePoints();
    size_t next = 0;
    for (auto _ : state) {
        XMouseEvent event(XMouseEvent::Move, points[next].x, points[next].y);
        controller.OnMouseMove(event);
        next = (next + 1) % points.size();
    }
    SetCounters(state, 0);
}

// Everything a drawing of plain figures holds per figure once read from its stored form: the heap, pools and
// mapped blocks included.
void MemoryPerFigure(benchmark::State& state)
{
    if (!StartToolkit(state)) {
        return;
    }
    const XByteArray bytes = StoredDrawing(int(state.range(0)));
    double bytesPerFig = 0;
    for (auto _ : state) {
        const struct mallinfo2 before = mallinfo2();
        XBuffer buffer(bytes);
        buffer.Open(XIODevice::ReadOnly);
        DrawingPtr drawing = ReadDrawing(buffer, state);
        if (!drawing) {
            return;
        }
        const struct mallinfo2 after = mallinfo2();
        bytesPerFig = (double(after.uordblks + after.hblkhd) - double(before.uordblks + before.hblkhd))
                      / double(state.range(0));
        state.PauseTiming();
        drawing.reset();
        state.ResumeTiming();
    }
    state.counters["bytesPerFig"] = bytesPerFig;
    SetCounters(state, bytes.Length());
}

}  // namespace

BENCHMARK(AddToLayer)->Apply(FigureCounts);
BENCHMARK(WriteToMemory)->Apply(FigureCounts);
BENCHMARK(RawWriteToMemory)->Apply(FigureCounts);
BENCHMARK(WriteToFile)->Apply(FigureCounts);
BENCHMARK(RawWriteToFile)->Apply(FigureCounts);
BENCHMARK(ReadFromMemory)->Apply(FigureCounts);
BENCHMARK(RawReadFromMemory)->Apply(FigureCounts);
BENCHMARK(ReadFromFile)->Apply(FigureCounts);
BENCHMARK(RawReadFromFile)->Apply(FigureCounts);
BENCHMARK(ReadLayersFromMemory)->ArgName("layers")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(FigAt)->ArgName("figs")->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(HoverTracking)->ArgName("figs")->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemoryPerFigure)->ArgName("figs")->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
