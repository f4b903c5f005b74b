// The device-context renderer: draws through a toolkit device context (also the print and metafile-like device
// contexts that must receive the drawing commands themselves). The canvas uses it buffered (XBufferedPainter)
// when this renderer is chosen.
//
// What it cannot do that XCairoPainter does: coordinates are whole pixels (each value is truncated toward
// zero) and pen widths whole numbers of at least one; hatch lines take the fill colour over the background, so
// hatches on a white fill are invisible; custom dash patterns draw solid; drawing is anti-aliased only as far as
// the toolkit's device context is; text is drawn with the toolkit's label drawing along the line breaks of the
// layout, so glyph positions within a line may differ slightly from the Cairo painter's.
#pragma once

#include <wx/affinematrix2d.h>
#include <wx/dc.h>

#include "render/XPainter.h"

class XDCPainter : public XPainter
{
public:
    // Draws straight onto `dc`, which must outlive the painter.
    explicit XDCPainter(wxDC& dc);
    // Gives the device context its own transform back.
    ~XDCPainter() override;

    // The clipping box of the device context (for buffered painters: the box their buffer covers), in drawing
    // coordinates.
    XRect GetClipRect() const override;
    void SetClipRect(const XRect& r) override;
    void SetPen(const XPen& pen) override;
    void SetFill(const XFill& fill) override;
    void SetTextColour(const XColour& colour) override;
    void DrawRectangle(double x, double y, double w, double h) override;
    void DrawRoundedRectangle(double x, double y, double w, double h, double radius) override;
    void FillRect(double x, double y, double w, double h, const XColour& colour) override;
    // The device-context renderer outlines the rectangle in the fill colour.
    void FillRect(double x, double y, double w, double h) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    // Separate lines between consecutive points.
    void DrawLines(int n, const XPoint* pts) override;
    void DrawText(const XTextLayout& layout, const XRect& box, XRect* outBounds) override;
    void DrawTextAt(const XString& text, double x, double y) override;
    void DrawEllipse(double x, double y, double w, double h) override;
    void DrawPolygon(int n, const XPoint* pts, double dx, double dy, int fillRule) override;
    void SetLogicalOrigin(double x, double y) override;
    // Through the device context's user scale; the context keeps whole-number logical coordinates.
    void SetViewScale(double scale) override;
    void SetTransform(const XMatrix& m) override;

    // The device context drawing goes to (the off-screen one for buffered painters).
    wxDC& GetDC() { return *dc; }

protected:
    // Points the painter at another device context (buffered painters after rebuilding their buffer) and
    // selects the current pen, fill, text colour and transform into it.
    void AttachDC(wxDC& newDc);
    // Gives the current context its own transform back and points the painter at `fallback` without touching
    // it; buffered painters call this before their memory context goes away.
    void ReleaseDC(wxDC& fallback);
    // Replaces the clipping region of `target` by `r` in whole numbers (an empty or negative size clips all).
    static void ClipDC(wxDC& target, const XRect& r);

    wxDC* dc;  // not owned: the caller's device context, or the buffered painter's memory context

private:
    void ApplyPenToDC();
    void ApplyFillToDC();
    // Maps `m` onto `dc`, on top of the transform the context had when attached.
    void ApplyTransformToDC(const XMatrix& m);

    wxAffineMatrix2D dcBaseTransform;  // the transform of `dc` when it was attached
    bool dcTransformChanged = false;   // whether `dc` holds a transform other than dcBaseTransform
};
