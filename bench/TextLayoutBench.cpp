// Cost of a figure holding 160 KB of text at each paint: laid out and drawn every time, against drawn from the
// layout it keeps, and the check that finds the text unchanged. Needs no display.
#include <benchmark/benchmark.h>

#include <string>

#include <cairo.h>

#include "core/XString.h"
#include "render/XFont.h"
#include "render/XTextLayout.h"

namespace {

constexpr int textBytes = 160 * 1024;
const XRect box(20, 20, 760, 560);

XString LongText()
{
    static const char* const words[] = {"harbour", "quay", "office", "floor", "plan", "north", "customs", "shed",
                                        "平面图", "with", "and", "the"};
    std::string text;
    for (int i = 0; text.size() < size_t(textBytes); ++i) {
        text += words[(i * 7) % 12];
        text += (i % 97 == 96) ? "\n" : " ";
    }
    return XString(text.c_str());
}

// An image as large as a canvas window, with black text.
struct Canvas
{
    Canvas() : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600)), cr(cairo_create(surface))
    {
        cairo_set_source_rgb(cr, 0, 0, 0);
    }
    ~Canvas()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_surface_t* surface;  // owned
    cairo_t* cr;  // owned
};

void LayOutAndDraw(benchmark::State& state)
{
    const XString text = LongText();
    const XFont font = XFont::Default();
    Canvas canvas;
    for (auto _ : state) {
        XTextLayout layout;
        layout.Update(text, font, box.width, wxALIGN_CENTRE, false);
        layout.Draw(canvas.cr, box);
    }
    state.SetBytesProcessed(state.iterations() * text.Length());
}

void DrawKeptLayout(benchmark::State& state)
{
    const XString text = LongText();
    const XFont font = XFont::Default();
    Canvas canvas;
    XTextLayout layout;
    layout.Update(text, font, box.width, wxALIGN_CENTRE, false);
    for (auto _ : state) {
        layout.Update(text, font, box.width, wxALIGN_CENTRE, false);
        layout.Draw(canvas.cr, box);
    }
    state.SetBytesProcessed(state.iterations() * text.Length());
}

// A repainted figure hands over a copy of its string and font, which the check compares by reference first.
void UpdateUnchanged(benchmark::State& state)
{
    const XString text = LongText();
    const XFont font = XFont::Default();
    XTextLayout layout;
    layout.Update(text, font, box.width, wxALIGN_CENTRE, false);
    for (auto _ : state) {
        layout.Update(text, font, box.width, wxALIGN_CENTRE, false);
    }
}

}  // namespace

BENCHMARK(LayOutAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawKeptLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateUnchanged)->Unit(benchmark::kMicrosecond);
