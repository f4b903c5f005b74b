// Cost of painting a page of 10,000 plain figures (empty texts) through the Cairo painter into a 1920 × 1080
// image, beside raw Cairo drawing the same filled and stroked rectangles; and of a page of 1,000 to 100,000 mixed
// figures (rectangles, ellipses, polygons, texts, connectors with heads) beside raw Cairo and Pango drawing the
// same primitives in the same run, the ratio printed as a counter. The painter should stay within a quarter of raw
// Cairo, and the cost grow linearly. Needs no display.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <cairo.h>
#include <pango/pangocairo.h>
#include <wx/init.h>

#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XFigFactory.h"
#include "figures/XFigLayer.h"
#include "figures/XLayer.h"
#include "figures/kinds/XArrowHead.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XPortFig.h"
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


// The mixed page: figure i is, by i % 5, a rectangle, an ellipse, a hexagon, a text or a connector with a filled
// head from the rectangle before it to the ellipse before that, each in a box of 50 x 30 spread over the image.
enum MixedKind
{
    mixedRect,
    mixedEllipse,
    mixedPolygon,
    mixedText,
    mixedConnector,
};

const char* const mixedLabel = "图 12";

XPortFig* FirstPort(const XNodeFig& node)
{
    return node.GetPorts().IsEmpty() ? nullptr : *node.GetPorts().begin();
}

std::unique_ptr<XDrawing> MixedDrawing(int count)
{
    auto drawing = std::make_unique<XDrawing>();
    drawing->AddLayer(XFigFactory::Instance().CreateLayer(XLayer::FigType));
    const XFigFactory& factory = XFigFactory::Instance();
    XNodeFig* lastRect = nullptr;
    XNodeFig* lastEllipse = nullptr;
    for (int i = 0; i < count; ++i) {
        const XRect box = BoxOf(i);
        switch (i % 5) {
        case mixedRect:
            lastRect = static_cast<XNodeFig*>(factory.CreateFig(3, box.x, box.y, box.width, box.height, true));
            drawing->AddFig(lastRect);
            break;
        case mixedEllipse:
            lastEllipse = static_cast<XNodeFig*>(factory.CreateFig(2, box.x, box.y, box.width, box.height, true));
            drawing->AddFig(lastEllipse);
            break;
        case mixedPolygon:
            drawing->AddFig(factory.CreateFig(12, box.x, box.y, box.width, box.height, true));
            break;
        case mixedText: {
            XFig* text = factory.CreateFig(4, box.x, box.y, box.width, box.height, true);
            text->SetText(mixedLabel);
            drawing->AddFig(text);
            break;
        }
        default: {
            auto* edge = static_cast<XEdgeFig*>(factory.CreateFig(32, 0, 0, 10, 10, true));
            const XPoint from = FirstPort(*lastRect)->GetCenterPoint();
            const XPoint to = FirstPort(*lastEllipse)->GetCenterPoint();
            edge->SetRectFromCorners(from.x, from.y, to.x, to.y);
            edge->SetStartFig(lastRect);
            edge->SetStartPort(FirstPort(*lastRect));
            edge->SetEndFig(lastEllipse);
            edge->SetEndPort(FirstPort(*lastEllipse));
            edge->SetEndArrow(XArrowHead::CreateArrowHead(XArrowHead::filledTriangle));
            edge->UpdateEnds();
            drawing->AddFig(edge);
            break;
        }
        }
    }
    return drawing;
}

// The same page in raw Cairo and Pango: each primitive filled white and stroked black one unit wide, the texts
// laid out once beforehand (as the figures keep theirs), the connectors as a line and a filled triangle.
class XRawMixedPage
{
public:
    XRawMixedPage(const XDrawing& drawing, cairo_t* cr)
    {
        for (XFig* fig : drawing.GetFigs()) {
            Item item;
            item.box = fig->GetRect();
            if (auto* edge = dynamic_cast<XEdgeFig*>(fig)) {
                item.kind = mixedConnector;
                item.from = edge->GetStartPoint();
                item.to = edge->GetEndPoint();
            } else if (fig->GetType() == 4) {
                item.kind = mixedText;
                item.layout = pango_cairo_create_layout(cr);
                PangoFontDescription* font = pango_font_description_from_string("Sans 10");
                pango_layout_set_font_description(item.layout, font);
                pango_font_description_free(font);
                pango_layout_set_text(item.layout, mixedLabel, -1);
            } else {
                item.kind = fig->GetType() == 3 ? mixedRect : fig->GetType() == 2 ? mixedEllipse : mixedPolygon;
            }
            items.push_back(item);
        }
    }
    ~XRawMixedPage()
    {
        for (Item& item : items) {
            if (item.layout != nullptr) {
                g_object_unref(item.layout);
            }
        }
    }
    XRawMixedPage(const XRawMixedPage&) = delete;
    XRawMixedPage& operator=(const XRawMixedPage&) = delete;

    void Paint(cairo_t* cr) const
    {
        cairo_set_line_width(cr, 1.0);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (const Item& item : items) {
            const XRect& b = item.box;
            switch (item.kind) {
            case mixedRect:
                cairo_rectangle(cr, b.x, b.y, b.width, b.height);
                FillAndStroke(cr);
                break;
            case mixedEllipse:
                cairo_save(cr);
                cairo_translate(cr, b.x + b.width / 2, b.y + b.height / 2);
                cairo_scale(cr, b.width / 2, b.height / 2);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                cairo_restore(cr);
                FillAndStroke(cr);
                break;
            case mixedPolygon:
                for (int k = 0; k < 6; ++k) {
                    const double a = k * M_PI / 3;
                    cairo_line_to(cr, b.x + b.width / 2 * (1 + std::cos(a)), b.y + b.height / 2 * (1 + std::sin(a)));
                }
                cairo_close_path(cr);
                FillAndStroke(cr);
                break;
            case mixedText:
                cairo_set_source_rgb(cr, 0, 0, 0);
                cairo_move_to(cr, b.x, b.y);
                pango_cairo_show_layout(cr, item.layout);
                break;
            default: {
                cairo_set_source_rgb(cr, 0, 0, 0);
                cairo_move_to(cr, item.from.x, item.from.y);
                cairo_line_to(cr, item.to.x, item.to.y);
                cairo_stroke(cr);
                const double dx = item.to.x - item.from.x;
                const double dy = item.to.y - item.from.y;
                const double length = std::max(1e-9, std::hypot(dx, dy));
                const double ux = dx / length * 10;
                const double uy = dy / length * 10;
                cairo_move_to(cr, item.to.x, item.to.y);
                cairo_line_to(cr, item.to.x - ux - uy / 3, item.to.y - uy + ux / 3);
                cairo_line_to(cr, item.to.x - ux + uy / 3, item.to.y - uy - ux / 3);
                cairo_close_path(cr);
                cairo_fill(cr);
                break;
            }
            }
        }
    }

private:
    struct Item
    {
        int kind = mixedRect;
        XRect box;
        XPoint from;
        XPoint to;
        PangoLayout* layout = nullptr;  // owned, for texts
    };

    static void FillAndStroke(cairo_t* cr)
    {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_stroke(cr);
    }

    std::vector<Item> items;
};

double SecondsOf(const std::chrono::steady_clock::duration& d)
{
    return std::chrono::duration<double>(d).count();
}

// Each iteration paints the page through the painter (the time reported) and then in raw Cairo (the counter
// raw_ms); ratio is painter time over raw time for the whole run.
void PaintMixedPage(benchmark::State& state)
{
    if (!StartToolkitBase()) {
        state.SkipWithError("the toolkit's base could not start");
        return;
    }
    const int count = int(state.range(0));
    const std::unique_ptr<XDrawing> drawing = MixedDrawing(count);
    XCairoImage image(width, height);
    const XRawMixedPage raw(*drawing, image.GetContext());
    double painterSeconds = 0;
    double rawSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            XCairoPainter painter(image.GetContext(), false);
            painter.SetNoBackground(true);
            drawing->Paint(painter);
        }
        cairo_surface_flush(image.GetSurface());
        const auto painted = std::chrono::steady_clock::now();
        raw.Paint(image.GetContext());
        cairo_surface_flush(image.GetSurface());
        const auto drawn = std::chrono::steady_clock::now();
        painterSeconds += SecondsOf(painted - start);
        rawSeconds += SecondsOf(drawn - painted);
        state.SetIterationTime(SecondsOf(painted - start));
    }
    state.counters["raw_ms"] = rawSeconds * 1000 / double(state.iterations());
    state.counters["ratio"] = painterSeconds / rawSeconds;
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(PaintMixedPage)->ArgName("figs")->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
