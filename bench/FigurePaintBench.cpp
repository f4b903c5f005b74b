// Cost of painting a page of 10,000 plain figures (empty texts) through the Cairo painter into a 1920 × 1080
// image, beside raw Cairo drawing the same filled and stroked rectangles: the painter should stay within a
// quarter of raw Cairo. Needs no display.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <cairo.h>
#include <wx/init.h>

#include "figures/XFig.h"
#include "figures/XFigLayer.h"
#include "render/XCairoImage.h"
#include "render/XCairoPainter.h"

namespace {

constexpr int figureCount = 10000;
constexpr int width = 1920;
constexpr int height = 1080;

// The figures' boxes, spread over the image.
XRect BoxOf(int i)
{
    return XRect((i * 37) % (width - 60), (i * 53) % (height - 40), 50, 30);
}

// Fonts, pens and fills come from the toolkit's base; no window system is started.
bool StartToolkitBase()
{
    static wxInitializer toolkit;
    return toolkit.IsOk();
}

void PaintFigures(benchmark::State& state)
{
    if (!StartToolkitBase()) {
        state.SkipWithError("the toolkit's base could not start");
        return;
    }
    auto* layer = new XFigLayer(nullptr);
    layer->IncRef();
    for (int i = 0; i < figureCount; ++i) {
        const XRect box = BoxOf(i);
        layer->AddFig(new XFig(box.x, box.y, box.width, box.height));
    }
    XCairoImage image(width, height);
    for (auto _ : state) {
        XCairoPainter painter(image.GetContext(), state.range(0) != 0);
        painter.SetClipRect(XRect(0, 0, width, height));
        layer->Paint(painter);
    }
    cairo_surface_flush(image.GetSurface());
    layer->Release();
    state.SetItemsProcessed(state.iterations() * figureCount);
}
BENCHMARK(PaintFigures)->ArgName("buffered")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the figures amount to in Cairo alone: the same rectangles filled white and stroked black with the
// default pen (one unit wide, round joins and caps).
void RawCairoRectangles(benchmark::State& state)
{
    XCairoImage image(width, height);
    cairo_t* cr = image.GetContext();
    for (auto _ : state) {
        cairo_set_line_width(cr, 1.0);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < figureCount; ++i) {
            const XRect box = BoxOf(i);
            cairo_rectangle(cr, box.x, box.y, box.width, box.height);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_stroke(cr);
        }
    }
    cairo_surface_flush(image.GetSurface());
    state.SetItemsProcessed(state.iterations() * figureCount);
}
BENCHMARK(RawCairoRectangles)->Unit(benchmark::kMillisecond);

}  // namespace
