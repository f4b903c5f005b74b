#include "widgets/XRulerCtrl.h"

#include <wx/dcbuffer.h>
#include <wx/gdicmn.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(XRulerCtrl, wxWindow);

wxBEGIN_EVENT_TABLE(XRulerCtrl, wxWindow)
    EVT_PAINT(XRulerCtrl::OnPaint)
    EVT_SIZE(XRulerCtrl::OnSize)
wxEND_EVENT_TABLE()

namespace
{
// Millimetres between labelled ticks.
constexpr int labelStep = 10;

struct TickSeries
{
    int step;  // millimetres per tick, negative toward the left or the bottom
    int offset;
    bool labelled;
};

const TickSeries tickSeries[] = {
    {labelStep, 0, true}, {5, 10, false}, {1, 12, false}, {-labelStep, 0, true}, {-5, 10, false}, {-1, 12, false},
};

bool IsUsableFactor(double value)
{
    return std::isfinite(value) && value > 0.0;
}

// Appends the visible ticks of one series. The ticks span whatever part of the ruler is visible, on both sides of
// the page's zero edge, however the page window scrolls: a page that fits the window has no scroll range and still
// shows its millimetres. Only indexes whose ticks can land in the visible span are walked, so the loop is bounded
// by the ruler's length however far the origin or small the scale.
void AddSeries(const XRulerCtrl::View& view, const TickSeries& series, double zero, std::vector<XRulerCtrl::Tick>& out)
{
    const double direction = view.horizontal ? 1.0 : -1.0;
    const double step = series.step * view.scale * view.unit;  // logical pixels between neighbouring ticks
    const double deviceStep = direction * step;
    if (!(std::fabs(deviceStep) >= XRulerCtrl::minTickSpacing) || !std::isfinite(deviceStep)) {
        return;
    }

    const double low = -XRulerCtrl::labelMargin;
    const double high = double(view.length) + XRulerCtrl::labelMargin;
    const double a = (low - zero) / deviceStep;
    const double b = (high - zero) / deviceStep;
    const double first = std::max(0.0, std::floor(std::min(a, b)) - 1.0);
    const double last = std::ceil(std::max(a, b)) + 1.0;
    if (!(first <= last)) {
        return;
    }

    for (int64_t i = int64_t(first); i <= int64_t(last); ++i) {
        const double logical = i == 0 ? 0.0 : std::trunc(double(i) * step);
        const double device = zero + direction * logical;
        if (!(device >= low && device <= high)) {
            continue;
        }
        out.push_back({int(device), series.offset, series.labelled, int64_t(series.step) * i});
    }
}
} // namespace

XRulerCtrl::XRulerCtrl() = default;

XRulerCtrl::XRulerCtrl(bool isHorizontal, wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style, const wxString& name)
{
    Create(isHorizontal, parent, id, pos, size, style, name);
}

bool XRulerCtrl::Create(bool isHorizontal, wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                        long style, const wxString& name)
{
    horizontal = isHorizontal;
    // Painted in full off-screen on every paint, so the toolkit must not erase first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxWindow::Create(parent, id, pos, size, style, name)) {
        return false;
    }
    SetBackgroundColour(*wxWHITE);
    return true;
}

void XRulerCtrl::SetOrigin(int x, int y)
{
    if (x == originX && y == originY) {
        return;
    }
    originX = x;
    originY = y;
    Refresh(false);
}

void XRulerCtrl::SetPageSize(int width, int height)
{
    if (width < 0 || height < 0) {
        return;
    }
    if (width != pageWidth || height != pageHeight) {
        pageWidth = width;
        pageHeight = height;
        Refresh(false);
    }
}

void XRulerCtrl::SetScale(double pixelsPerMmX, double pixelsPerMmY)
{
    if (IsUsableFactor(pixelsPerMmX)) {
        scaleX = pixelsPerMmX;
    }
    if (IsUsableFactor(pixelsPerMmY)) {
        scaleY = pixelsPerMmY;
    }
    Refresh(false);
}

bool XRulerCtrl::SetUnit(double factor)
{
    if (!IsUsableFactor(factor)) {
        return false;
    }
    unit = factor;
    Refresh(false);
    return true;
}

// A window without the scroll style has no scroll bar to ask; the toolkit treats asking as an error.
int XRulerCtrl::GetScrollPos(int orientation) const
{
    if (wxWindow* parent = GetParent()) {
        return parent->CanScroll(orientation) ? parent->GetScrollPos(orientation) : 0;
    }
    return CanScroll(orientation) ? wxWindow::GetScrollPos(orientation) : 0;
}

int XRulerCtrl::GetScrollRange(int orientation) const
{
    if (wxWindow* parent = GetParent()) {
        return parent->CanScroll(orientation) ? parent->GetScrollRange(orientation) : 0;
    }
    return CanScroll(orientation) ? wxWindow::GetScrollRange(orientation) : 0;
}

void XRulerCtrl::Repaint()
{
    Refresh(false);
}

void XRulerCtrl::ScrollBy(int dx, int dy)
{
    Refresh(false);
}

void XRulerCtrl::ScrollWindow(int dx, int dy, const wxRect* rect)
{
    Refresh(false);
}

XRulerCtrl::View XRulerCtrl::GetView() const
{
    View view;
    view.horizontal = horizontal;
    const wxSize size = GetClientSize();
    view.length = horizontal ? size.x : size.y;
    const int orientation = horizontal ? wxHORIZONTAL : wxVERTICAL;
    view.scrollPos = GetScrollPos(orientation);
    view.origin = horizontal ? originX : originY;
    view.pageSize = horizontal ? pageWidth : pageHeight;
    view.scale = GetScale();
    view.unit = unit;
    return view;
}

std::vector<XRulerCtrl::Tick> XRulerCtrl::ComputeTicks(const View& view)
{
    std::vector<Tick> ticks;
    if (view.length <= 0 || !IsUsableFactor(view.scale) || !IsUsableFactor(view.unit)) {
        return ticks;
    }

    // Where millimetre 0 lies on screen: the page's left edge, or its bottom edge with values growing upward.
    double zero = double(view.origin) - double(view.scrollPos);
    if (!view.horizontal) {
        zero += double(view.pageSize > 0 ? view.pageSize : view.length);
    }

    for (const TickSeries& series : tickSeries) {
        AddSeries(view, series, zero, ticks);
    }

    // Series of coarser steps come first, so the stable sort keeps the longest line at each position.
    std::stable_sort(ticks.begin(), ticks.end(),
                     [](const Tick& a, const Tick& b) { return a.position < b.position; });
    ticks.erase(std::unique(ticks.begin(), ticks.end(),
                            [](const Tick& a, const Tick& b) { return a.position == b.position; }),
                ticks.end());
    return ticks;
}

int XRulerCtrl::LabelStride(double spacing, int labelWidth)
{
    // Room for a blank of a few pixels after each label.
    constexpr double gap = 4.0;
    const double needed = labelWidth + gap;
    if (!IsUsableFactor(spacing)) {
        return 1;
    }
    for (int stride = 1; stride < 1000000; stride *= 10) {
        for (int factor : {1, 2, 5}) {
            if (spacing * stride * factor >= needed) {
                return stride * factor;
            }
        }
    }
    return 1000000;
}

wxPoint XRulerCtrl::LabelPosition(const Tick& tick, bool isHorizontal)
{
    if (isHorizontal) {
        return wxPoint(tick.position + 2, 0);
    }
    return wxPoint(0, tick.position - 2);
}

void XRulerCtrl::Draw(wxDC& dc, const wxSize& size, const View& view)
{
    const bool isHorizontal = view.horizontal;
    const int w = size.x;
    const int h = size.y;
    dc.SetFont(*wxSMALL_FONT);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(0, 0, w, h);
    dc.SetPen(*wxBLACK_PEN);

    View shown = view;
    shown.length = isHorizontal ? w : h;
    const std::vector<Tick> ticks = ComputeTicks(shown);

    if (isHorizontal) {
        dc.DrawLine(0, h - 1, w, h - 1);
        for (const Tick& tick : ticks) {
            dc.DrawLine(tick.position, tick.offset, tick.position, h);
        }
    } else {
        dc.DrawLine(w - 1, 0, w - 1, h);
        for (const Tick& tick : ticks) {
            dc.DrawLine(tick.offset, tick.position, w, tick.position);
        }
    }

    const auto label = [](const Tick& tick) { return wxString::Format("%lld", static_cast<long long>(tick.value)); };
    int widest = 0;
    for (const Tick& tick : ticks) {
        if (tick.labelled) {
            widest = std::max(widest, dc.GetTextExtent(label(tick)).x);
        }
    }
    const int stride = LabelStride(labelStep * view.scale * view.unit, widest);
    // Labels are placed in device pixels and turned by the text call itself: a flipped axis would mirror the digits.
    for (const Tick& tick : ticks) {
        if (!tick.labelled || (tick.value / labelStep) % stride != 0) {
            continue;
        }
        const wxString text = label(tick);
        const wxPoint at = LabelPosition(tick, isHorizontal);
        if (isHorizontal) {
            dc.DrawText(text, at);
        } else {
            dc.DrawRotatedText(text, at, 90.0);
        }
    }
}

double XRulerCtrl::ScreenPixelsPerMm(bool isHorizontal)
{
    const wxSize ppi = wxGetDisplayPPI();
    const int dotsPerInch = isHorizontal ? ppi.x : ppi.y;
    return (dotsPerInch > 0 ? dotsPerInch : 96) / 25.4;
}

int XRulerCtrl::Thickness(const wxWindow* window)
{
    int height = 0;
    window->GetTextExtent("0", nullptr, &height, nullptr, nullptr, wxSMALL_FONT);
    return std::max(20, height + 8);
}

wxSize XRulerCtrl::DoGetBestSize() const
{
    const int thickness = Thickness(this);
    return wxSize(thickness, thickness);
}

void XRulerCtrl::OnPaint(wxPaintEvent& event)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc, GetClientSize(), GetView());
}

void XRulerCtrl::OnSize(wxSizeEvent& event)
{
    Refresh(false);
    event.Skip();
}
