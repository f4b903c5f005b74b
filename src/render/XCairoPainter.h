// The anti-aliased renderer: draws shapes and text through Cairo on any Cairo context — an image, SVG, PDF or
// recording surface, a window's paint context, a print context — so that a page looks the same everywhere and
// renders with no display. Text goes through Pango (XTextLayout). The canvas draws with it buffered; export,
// printing and the shape library unbuffered.
#pragma once

#include <vector>

#include <cairo.h>

#include "render/XPainter.h"

class wxDC;

class XCairoPainter : public XPainter
{
public:
    // Draws on `cr`, which must outlive the painter; the painter keeps the context's state (matrix, clip,
    // source, line settings) as it found it once it is destroyed. A buffered painter collects its drawing in an
    // intermediate surface over the clip and puts it onto `cr` in one step when destroyed.
    XCairoPainter(cairo_t* cr, bool buffered);
    ~XCairoPainter() override;

    // The Cairo context a toolkit device context draws with, or null when it has none.
    static cairo_t* ContextOf(wxDC& dc);

    XRect GetClipRect() const override;
    // Clips within the clip the context had; a buffered painter drops what it drew so far.
    void SetClipRect(const XRect& r) override;
    void SetPen(const XPen& pen) override;
    // Hatched fills are drawn with a tile whose lines take the pen colour current at this call.
    void SetFill(const XFill& fill) override;
    void SetAntialias(int mode) override;
    void DrawRectangle(double x, double y, double w, double h) override;
    void DrawRoundedRectangle(double x, double y, double w, double h, double radius) override;
    void FillRect(double x, double y, double w, double h, const XColour& colour) override;
    // Paints the interior of the current fill (nothing for fill type None).
    void FillRect(double x, double y, double w, double h) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawLines(int n, const XPoint* pts) override;
    void DrawText(const XTextLayout& layout, const XRect& box, XRect* outBounds) override;
    // Cairo's own simple text in its default font and the pen colour, top-left corner at (x, y).
    void DrawTextAt(const XString& text, double x, double y) override;
    // The outline has the pen width all round; an empty or non-finite box draws nothing.
    void DrawEllipse(double x, double y, double w, double h) override;
    void DrawPolygon(int n, const XPoint* pts, double dx, double dy, int fillRule) override;
    void SetLogicalOrigin(double x, double y) override;
    void SetViewScale(double scale) override;
    void SetTransform(const XMatrix& m) override;

    bool IsBuffered() const { return buffered; }
    // The repeating tile of the current hatched fill, or null when the fill is drawn in its plain colour.
    cairo_pattern_t* GetHatch() const { return hatch; }
    // The dash lengths strokes use; empty means solid.
    const std::vector<double>& GetStrokeDashes() const { return dashes; }

private:
    // Brings the context's matrix, anti-aliasing and (buffered) intermediate surface up to date; false when
    // nothing can be drawn (an unusable transform, a context in an error state).
    bool Begin();
    void SetFillSource();
    // The pen colour as source, and the line settings when the pen changed since they were last set.
    void SetStroke();
    // Fills and strokes the current path as the fill and the pen say.
    void FillAndStroke();
    void RebuildHatch();
    // Drops our clip and every setting of ours, back to the context as it was given (plus a fresh save).
    void RestartState();

    cairo_t* cr;                     // not owned: the caller's context
    cairo_matrix_t baseMatrix;       // the context's matrix when the painter began
    cairo_pattern_t* hatch = nullptr;  // owned; null for plain fills
    std::vector<double> dashes;
    bool buffered;
    bool groupOpen = false;          // a buffered painter's intermediate surface is pushed
    bool matrixStale = true;
    bool strokeStale = true;
    bool antialiasStale = true;
};
