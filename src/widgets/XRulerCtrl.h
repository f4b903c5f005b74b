// Millimetre ruler along the top or the left edge of a page window; the canvas sets its page geometry and scale
// and scrolls it together with itself.
#pragma once

#include "widgets/XPageRuler.h"

#include <wx/window.h>

#include <cstdint>
#include <vector>

class XRulerCtrl : public wxWindow, public XPageRuler
{
public:
    // One tick line as it appears on screen.
    struct Tick
    {
        int position;   // pixels along the ruler, in the ruler's client coordinates
        int offset;     // pixels from the ruler's outer edge to where the line starts: 0, 10 or 12
        bool labelled;  // every 10 millimetres
        int64_t value;  // millimetres from the page's zero edge; the label text
    };

    // Everything the tick layout depends on, so that it can be computed without a window.
    struct View
    {
        bool horizontal = true;
        int length = 0;       // client width (horizontal) or height (vertical), pixels
        int scrollPos = 0;    // scroll position along the ruler, pixels
        int origin = 0;       // page's left (horizontal) or top (vertical) edge in canvas pixels
        int pageSize = 0;     // page height (used by the vertical ruler only); 0 = the client length
        double scale = 1.0;   // pixels per millimetre
        double unit = 1.0;
    };

    // Ticks closer together than this would merge into a solid bar; such a series is left out.
    static constexpr double minTickSpacing = 2.0;
    // Ticks this far outside the client area are still laid out, so that their labels can show partly.
    static constexpr int labelMargin = 80;

    XRulerCtrl();
    XRulerCtrl(bool horizontal, wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "panel");
    bool Create(bool horizontal, wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "panel");

    bool IsHorizontal() const { return horizontal; }

    // The page's top-left corner in canvas pixels; the horizontal ruler uses x, the vertical y.
    void SetOrigin(int x, int y) override;
    int GetOriginX() const { return originX; }
    int GetOriginY() const { return originY; }

    // Page size in pixels. A negative size is refused and the previous one stays.
    void SetPageSize(int width, int height) override;
    int GetPageWidth() const { return pageWidth; }
    int GetPageHeight() const { return pageHeight; }

    // Pixels per millimetre in each direction. A scale that is not a positive finite number is refused and the
    // previous one stays, so that no tick distance is ever zero or undefined.
    void SetScale(double pixelsPerMmX, double pixelsPerMmY) override;
    double GetScaleX() const { return scaleX; }
    double GetScaleY() const { return scaleY; }
    // The scale along this ruler.
    double GetScale() const { return horizontal ? scaleX : scaleY; }

    // Factor applied to every tick distance; refused unless positive and finite.
    bool SetUnit(double factor);
    double GetUnit() const { return unit; }

    // The page window's scroll state when there is a parent, else the ruler's own; 0 from a window that cannot
    // scroll.
    int GetScrollPos(int orientation) const override;
    int GetScrollRange(int orientation) const override;
    void Repaint() override;
    // The ticks follow the parent's scroll position, so a scroll is a full repaint.
    void ScrollBy(int dx, int dy) override;
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

    // The tick layout for the current window state.
    View GetView() const;
    // Ticks of `view` that can be seen, sorted by position, one per position (the longest line wins).
    static std::vector<Tick> ComputeTicks(const View& view);
    // Where a label starts: to the right of a horizontal tick; above a vertical one, reading upward, so the
    // returned point is the bottom-left corner of the label's upright box.
    static wxPoint LabelPosition(const Tick& tick, bool horizontal);

    // Every how many labelled ticks (1, 2, 5, 10, 20, ...) a label is written, so that labels `labelWidth` pixels
    // wide, on ticks `spacing` pixels apart, never run into each other (a page zoomed out).
    static int LabelStride(double spacing, int labelWidth);

    // Draws a ruler showing `view` into `dc`, over a client area of `size`.
    static void Draw(wxDC& dc, const wxSize& size, const View& view);

    // Never focused: focus passed to the page window must reach the canvas, since a focused child beside the
    // canvas makes the page scroll to bring that child into view.
    bool AcceptsFocus() const override { return false; }

    // Breadth of a ruler (and of the corner) measured with `window`: room for the 12-pixel ticks and a label.
    static int Thickness(const wxWindow* window);

    // Screen pixels per millimetre from the display's resolution (96 dpi when the display reports none).
    static double ScreenPixelsPerMm(bool horizontal);

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    bool horizontal = true;
    double unit = 1.0;
    int32_t pageWidth = 0;
    int32_t pageHeight = 0;
    int32_t originX = 0;
    int32_t originY = 0;
    double scaleX = 1.0;
    double scaleY = 1.0;

    wxDECLARE_DYNAMIC_CLASS(XRulerCtrl);
    wxDECLARE_EVENT_TABLE();
};
