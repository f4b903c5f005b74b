// The drawing interface of figures, layers, handles and tools: the current pen, fill, text colour, anti-alias
// mode, logical origin and transform, and a fixed set of drawing operations in page coordinates. Two renderers
// implement it: XCairoPainter on any Cairo context (screen, image, SVG, PDF, print) and XDCPainter on a toolkit
// device context.
#pragma once

#include <wx/defs.h>

#include "core/XMatrix.h"
#include "core/XPoint.h"
#include "core/XRect.h"
#include "core/XString.h"
#include "render/XColour.h"
#include "render/XFill.h"
#include "render/XPen.h"

class XTextLayout;

class XPainter
{
public:
    // Anti-alias modes (Cairo's): any value outside 0..3 also means None.
    enum
    {
        AntialiasDefault = 0,
        AntialiasNone = 1,
        AntialiasGray = 2,
        AntialiasSubpixel = 3,
    };
    // Polygon fill rules.
    enum
    {
        FillRuleEvenOdd = 0,
        FillRuleWinding = 1,
    };
    // Default text alignment of figures: centred both ways.
    static constexpr int DefaultTextAlign = wxALIGN_CENTRE;
    // Nothing is drawn whose device coordinates lie farther than this from the origin: no page reaches so far,
    // and past it Cairo's fixed-point arithmetic and the toolkit's whole-number coordinates overflow (a stroke
    // through such a point can take forever).
    static constexpr double maxDeviceExtent = 1 << 22;
    // Text is not drawn through a transform that enlarges it more than this: the font size would overflow.
    static constexpr double maxTextScale = 1000.0;

    XPainter();
    XPainter(const XPainter&) = delete;
    XPainter& operator=(const XPainter&) = delete;
    virtual ~XPainter();

    // The clipping box in the painter's logical coordinates.
    virtual XRect GetClipRect() const = 0;
    // In the logical coordinates the target has now (before SetLogicalOrigin moves them), truncated to whole
    // numbers; an empty or negative size paints nothing.
    virtual void SetClipRect(const XRect& r) = 0;
    // Selecting the same pen or fill again does nothing, so runs of equally styled figures cost nothing.
    virtual void SetPen(const XPen& pen);
    virtual void SetFill(const XFill& fill);
    virtual void SetAntialias(int mode);
    // Drawn fully opaque.
    virtual void SetTextColour(const XColour& colour);
    // Outline with the pen, interior with the fill.
    virtual void DrawRectangle(double x, double y, double w, double h) = 0;
    // The radius is clamped to half the smaller side.
    virtual void DrawRoundedRectangle(double x, double y, double w, double h, double radius) = 0;
    // Fills with `colour` whatever the current fill; pen and fill stay as they were.
    virtual void FillRect(double x, double y, double w, double h, const XColour& colour) = 0;
    // Paints the rectangle with the current fill.
    virtual void FillRect(double x, double y, double w, double h) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    // A connected line through the points; nothing for n < 2.
    virtual void DrawLines(int n, const XPoint* pts) = 0;
    // The laid-out text placed in `box` in the text colour; `outBounds` (if not null) receives the box the text
    // covers. The layout decides font, wrapping and alignment, so a text breaks into the same lines on every
    // renderer and surface.
    virtual void DrawText(const XTextLayout& layout, const XRect& box, XRect* outBounds) = 0;
    // Top-left corner at (x, y), no wrapping, in the pen colour.
    virtual void DrawTextAt(const XString& text, double x, double y) = 0;
    // The ellipse inscribed in the box.
    virtual void DrawEllipse(double x, double y, double w, double h) = 0;
    // Closed polygon of n points offset by (dx, dy); fillRule is FillRuleEvenOdd or FillRuleWinding.
    virtual void DrawPolygon(int n, const XPoint* pts, double dx, double dy, int fillRule) = 0;
    // Logical coordinates (x, y) appear at the target's top-left corner from here on.
    virtual void SetLogicalOrigin(double x, double y);
    void GetLogicalOrigin(double* x, double* y) const;
    // Target pixels per logical unit from here on (a view's zoom), applied after the transform and the logical
    // origin, so that figures stay in page units. A scale that is not a positive finite number is refused.
    virtual void SetViewScale(double scale);
    double GetViewScale() const { return viewScale; }
    // Drawing after this call is mapped through `m` (page to logical coordinates); the identity restores plain
    // drawing, as used for handles and tool feedback.
    virtual void SetTransform(const XMatrix& m);

    const XMatrix& GetTransform() const { return transform; }
    const XPen& GetPen() const { return pen; }
    const XFill& GetFill() const { return fill; }
    const XColour& GetTextColour() const { return textColour; }
    int GetAntialias() const { return antialias; }
    // Set by print and clipboard callers so that the page layer paints no paper, desk or grid.
    bool IsNoBackground() const { return noBackground; }
    void SetNoBackground(bool value) { noBackground = value; }

protected:
    // False while the transform cannot be inverted (or holds non-finite values): drawing through it would put
    // the target into an error state, so the drawing operations draw nothing until a usable transform is set.
    bool IsTransformUsable() const { return transformUsable; }
    // Whether every corner of the box, through the transform and the logical origin, lies within
    // maxDeviceExtent of the target's origin (and every value is finite).
    bool IsWithinDeviceRange(double x, double y, double w, double h) const;
    // The same for the bounding box of n points offset by (dx, dy); false for n < 1.
    bool IsWithinDeviceRange(int n, const XPoint* pts, double dx = 0, double dy = 0) const;
    // Whether text drawn through the transform keeps a size a font can have.
    bool IsTextScaleUsable() const;

    XMatrix transform;
    XFill fill;
    XPen pen;
    XColour textColour;
    double originX = 0;
    double originY = 0;
    double viewScale = 1;
    int antialias = 0;
    bool noBackground = false;

private:
    bool transformUsable = true;
};
