// Anti-aliased painter: shapes through Cairo on the device context's own Cairo context, text through the device
// context. The canvas draws with it buffered; printing, the page preview and the shape library unbuffered.
#pragma once

#include <memory>
#include <vector>

#include <cairo.h>

#include "render/XPaintBuffer.h"
#include "render/XPainter.h"

class XCairoPainter : public XPainter
{
public:
    // `target` must outlive the painter. Buffered painters draw into a bitmap covering the target's clipping
    // box and copy it onto the target when destroyed; unbuffered ones draw onto the target directly.
    XCairoPainter(wxDC& target, bool buffered);
    ~XCairoPainter() override;

    // Clips the target; a buffered painter then starts a new buffer for the new box, dropping what was drawn.
    void SetClipRect(const XRect& r) override;
    void SetPen(const XPen& pen) override;
    // Hatched fills are drawn with a tile whose lines take the pen colour current at this call.
    void SetFill(const XFill& fill) override;
    void DrawRectangle(double x, double y, double w, double h) override;
    void DrawRoundedRectangle(double x, double y, double w, double h, double radius) override;
    void FillRect(double x, double y, double w, double h, const XColour& colour) override;
    // Paints the interior of the current fill (nothing for fill type None).
    void FillRect(double x, double y, double w, double h) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    // A connected line through the points.
    void DrawLines(int n, const XPoint* pts) override;
    void DrawText(const XString& text, const XRect& box, int align, bool noWrap, XRect* outBounds) override;
    // Cairo's own simple text in its default font and the pen colour, top-left corner at (x, y).
    void DrawTextAt(const XString& text, double x, double y) override;
    // The outline has the pen width all round; an empty or non-finite box draws nothing.
    void DrawEllipse(double x, double y, double w, double h) override;
    void DrawPolygon(int n, const XPoint* pts, double dx, double dy, int fillRule) override;

    bool IsBuffered() const { return buffer != nullptr; }
    // The repeating tile of the current hatched fill, or null when the fill is drawn in its plain colour.
    cairo_pattern_t* GetHatch() const { return hatch; }
    // The dash lengths strokes use; empty means solid.
    const std::vector<double>& GetStrokeDashes() const { return dashes; }

private:
    // The Cairo context of the current device context, or null when it has none (then nothing is drawn).
    cairo_t* Context() const;
    // Saves the context's state and sets the transform and anti-aliasing; null when nothing can be drawn.
    // Every drawing operation keeps its changes between BeginDrawing and EndDrawing, so the device context's
    // own drawing (text) is unaffected and pen, fill and mode never go stale when the context is rebuilt.
    cairo_t* BeginDrawing();
    void EndDrawing(cairo_t* cr);
    void SetFillSource(cairo_t* cr);
    void SetStroke(cairo_t* cr);
    void RebuildHatch();

    wxDC* target;  // not owned: the caller's device context
    std::unique_ptr<XPaintBuffer> buffer;  // null when unbuffered
    cairo_pattern_t* hatch = nullptr;  // owned; null for plain fills
    std::vector<double> dashes;
};
