// The drawing interface of figures, handles and tools, and its device-context implementation (also used for
// metafile and print device contexts that must receive the drawing commands themselves).
#pragma once

#include <wx/affinematrix2d.h>
#include <wx/dc.h>
#include <wx/font.h>

#include "core/XMatrix.h"
#include "core/XPoint.h"
#include "core/XRect.h"
#include "core/XString.h"
#include "render/XColour.h"
#include "render/XFill.h"
#include "render/XPen.h"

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

    // Draws straight onto `dc`, which must outlive the painter.
    explicit XPainter(wxDC& dc);
    XPainter(const XPainter&) = delete;
    XPainter& operator=(const XPainter&) = delete;
    virtual ~XPainter();

    // The clipping box of the drawing context in its logical coordinates (for buffered painters: the box their
    // buffer covers, in drawing coordinates).
    virtual XRect GetClipRect() const;
    // In the logical coordinates of the caller's device context, truncated to whole numbers; an empty or
    // negative size paints nothing.
    virtual void SetClipRect(const XRect& r);
    // Selecting the same pen or fill again does nothing, so runs of equally styled figures cost nothing.
    virtual void SetPen(const XPen& pen);
    virtual void SetFill(const XFill& fill);
    virtual void SetAntialias(int mode);
    virtual void SetFont(const wxFont& font);
    virtual wxFont GetFont() const;
    // Drawn fully opaque.
    virtual void SetTextColour(const XColour& colour);
    // Outline with the pen, interior with the fill.
    virtual void DrawRectangle(double x, double y, double w, double h);
    // The radius is clamped to half the smaller side.
    virtual void DrawRoundedRectangle(double x, double y, double w, double h, double radius);
    // Fills with `colour` whatever the current fill; pen and fill stay as they were.
    virtual void FillRect(double x, double y, double w, double h, const XColour& colour);
    // Paints the rectangle with the current fill; the device-context painter outlines it in the fill colour.
    virtual void FillRect(double x, double y, double w, double h);
    virtual void DrawLine(double x1, double y1, double x2, double y2);
    // n - 1 segments between consecutive points; nothing for n < 2.
    virtual void DrawLines(int n, const XPoint* pts);
    // Wraps the text to the box width unless `noWrap`, then draws it into the box with the toolkit alignment
    // flags `align`; `outBounds` (if not null) receives the box the text covers.
    virtual void DrawText(const XString& text, const XRect& box, int align, bool noWrap, XRect* outBounds);
    // Top-left corner at (x, y), no wrapping.
    virtual void DrawTextAt(const XString& text, double x, double y);
    // The ellipse inscribed in the box.
    virtual void DrawEllipse(double x, double y, double w, double h);
    // Closed polygon of n points offset by (dx, dy); fillRule is FillRuleEvenOdd or FillRuleWinding.
    virtual void DrawPolygon(int n, const XPoint* pts, double dx, double dy, int fillRule);
    virtual void SetLogicalOrigin(double x, double y);
    virtual void GetLogicalOrigin(double* x, double* y) const;
    // Drawing after this call is mapped through `m` (page to logical coordinates); the identity restores plain
    // drawing, as used for handles and tool feedback.
    virtual void SetTransform(const XMatrix& m);
    virtual void SetMapMode(wxMappingMode mode);
    virtual wxMappingMode GetMapMode() const;
    // The device context's conversions; each goes through a whole number.
    virtual double DeviceToLogicalX(double x) const;
    virtual double DeviceToLogicalY(double y) const;
    virtual double DeviceToLogicalXRel(double x) const;
    virtual double DeviceToLogicalYRel(double y) const;
    virtual double LogicalToDeviceX(double x) const;
    virtual double LogicalToDeviceY(double y) const;
    virtual double LogicalToDeviceXRel(double x) const;
    virtual double LogicalToDeviceYRel(double y) const;

    const XMatrix& GetTransform() const { return transform; }
    const XPen& GetPen() const { return pen; }
    const XFill& GetFill() const { return fill; }
    const XColour& GetTextColour() const { return textColour; }
    int GetAntialias() const { return antialias; }
    // Set by print and clipboard callers so that the page layer paints no paper, desk or grid.
    bool IsNoBackground() const { return noBackground != 0; }
    void SetNoBackground(bool value) { noBackground = value ? 1 : 0; }
    // The device context drawing goes to (the off-screen one for buffered painters).
    wxDC& GetDC() { return *dc; }

    // Re-flows `text` so that no line is wider than `width` when measured with `dc`: whole UTF-8 sequences are
    // measured and never split; an incomplete sequence at the end is kept and ends the walk.
    static XString WrapText(wxDC& dc, const XString& text, double width);

protected:
    // Points the painter at another device context (buffered painters after rebuilding their buffer) and
    // selects the current pen and fill into it, and the transform unless transforms are kept off the context.
    void AttachDC(wxDC& newDc);
    // Gives the current context its own transform back and points the painter at `fallback` without touching
    // it; buffered painters call this before their memory context goes away.
    void ReleaseDC(wxDC& fallback);
    // Replaces the clipping region of `target` by `r` in whole numbers (an empty or negative size clips all).
    static void ClipDC(wxDC& target, const XRect& r);
    // Selects the toolkit pen and brush for the current pen and fill into `dc`.
    void ApplyPenToDC();
    void ApplyFillToDC();
    // Maps `m` onto `dc`, on top of the transform the context had when attached.
    void ApplyTransformToDC(const XMatrix& m);

    XMatrix transform;
    XFill fill;
    XPen pen;
    XColour textColour;
    int noBackground = 0;
    int antialias = 0;
    wxDC* dc;  // not owned: the caller's device context, or the buffered painter's memory context

    // False while the transform cannot be inverted (or holds non-finite values): drawing through it would put
    // the context into an error state, so the drawing operations draw nothing until a usable transform is set.
    bool IsTransformUsable() const { return transformUsable; }

    // The Cairo painter applies the transform itself and puts it on the context only around text.
    bool transformOnDC = true;

private:
    wxAffineMatrix2D dcBaseTransform;  // the transform of `dc` when it was attached
    bool dcTransformChanged = false;  // whether `dc` holds a transform other than dcBaseTransform
    bool transformUsable = true;
};
