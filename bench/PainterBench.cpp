// Cost of drawing 1000 rectangles through each painter into an off-screen image of the toolkit. Needs a display
// (the toolkit makes bitmaps and device contexts through it): run under Xvfb, e.g. tests/support/with-display.
#include <benchmark/benchmark.h>

#include <memory>

#include "render/XBufferedPainter.h"
#include "render/XCairoPainter.h"
#include "render/XDCPainter.h"
#include "render/XImageTarget.h"
#include "XToolkitSession.h"

namespace {

enum PainterKind
{
    DeviceContext,
    BufferedDeviceContext,
    Cairo,
    BufferedCairo,
};

std::unique_ptr<XPainter> MakePainter(int kind, XImageTarget& target)
{
    switch (kind) {
    case BufferedDeviceContext: return std::make_unique<XBufferedPainter>(target.GetDC());
    case Cairo: return std::make_unique<XCairoPainter>(XCairoPainter::ContextOf(target.GetDC()), false);
    case BufferedCairo: return std::make_unique<XCairoPainter>(XCairoPainter::ContextOf(target.GetDC()), true);
    default: return std::make_unique<XDCPainter>(target.GetDC());
    }
}

void DrawRectangles(benchmark::State& state)
{
    if (!XToolkitSession::Start()) {
        state.SkipWithError("the toolkit could not start (no display?)");
        return;
    }
    XImageTarget target(800, 600);
    // Runs of equal styles, as on a real page, with a change every tenth rectangle.
    const XPen pens[] = {XPen(XColour::Black(), 1.0), XPen(XColour::Blue(), 2.0, XPen::Dash)};
    const XFill fills[] = {XFill(XColour::Yellow()), XFill(XColour::White(), XColour::Black(), XFill::CrossHatch)};
    for (auto _ : state) {
        auto painter = MakePainter(int(state.range(0)), target);
        for (int i = 0; i < 1000; ++i) {
            painter->SetPen(pens[(i / 10) % 2]);
            painter->SetFill(fills[(i / 20) % 2]);
            painter->DrawRectangle((i * 37) % 740, (i * 53) % 560, 50, 30);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

}  // namespace

BENCHMARK(DrawRectangles)
    ->ArgName("painter")
    ->Arg(DeviceContext)
    ->Arg(BufferedDeviceContext)
    ->Arg(Cairo)
    ->Arg(BufferedCairo)
    ->Unit(benchmark::kMillisecond);
