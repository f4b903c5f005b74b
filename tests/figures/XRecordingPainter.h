// A painter for figure-model tests: records the drawing calls with the transform, pen and fill in force and
// draws nothing; the clip rectangle and logical origin are whatever the test says.
#pragma once

#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "render/XPainter.h"

// Holds the device context the painter base needs; declared as the first base so it outlives the painter.
class XRecordingDC
{
protected:
    XRecordingDC() : bitmap(8, 8), dc(bitmap) {}

    wxBitmap bitmap;
    wxMemoryDC dc;
};

class XRecordingPainter : private XRecordingDC, public XPainter
{
public:
    struct Call
    {
        std::string op;
        std::vector<double> args;
        XMatrix transform;  // in force when the call was made
        XPen pen;
        XFill fill;
        XColour colour;     // FillRect with a colour, SetTextColour
        XString text;
        int align = 0;
    };

    explicit XRecordingPainter(const XRect& clip = XRect(0, 0, 400, 300), double originX = 0, double originY = 0)
        : XPainter(XRecordingDC::dc), clip(clip), originX(originX), originY(originY)
    {
    }

    XRect GetClipRect() const override { return clip; }
    void GetLogicalOrigin(double* x, double* y) const override
    {
        *x = originX;
        *y = originY;
    }
    void SetTransform(const XMatrix& m) override
    {
        XPainter::SetTransform(m);
        Record("SetTransform", {});
    }
    void SetPen(const XPen& value) override
    {
        XPainter::SetPen(value);
        Record("SetPen", {});
    }
    void SetFill(const XFill& value) override
    {
        XPainter::SetFill(value);
        Record("SetFill", {});
    }
    void SetAntialias(int mode) override
    {
        XPainter::SetAntialias(mode);
        Record("SetAntialias", {double(mode)});
    }
    void SetFont(const wxFont& font) override { Record("SetFont", {}); }
    void SetTextColour(const XColour& colour) override
    {
        XPainter::SetTextColour(colour);
        Record("SetTextColour", {}).colour = colour;
    }
    void DrawRectangle(double x, double y, double w, double h) override { Record("DrawRectangle", {x, y, w, h}); }
    void FillRect(double x, double y, double w, double h, const XColour& colour) override
    {
        Record("FillRectColour", {x, y, w, h}).colour = colour;
    }
    void FillRect(double x, double y, double w, double h) override { Record("FillRect", {x, y, w, h}); }
    void DrawLine(double x1, double y1, double x2, double y2) override { Record("DrawLine", {x1, y1, x2, y2}); }
    void DrawText(const XString& text, const XRect& box, int align, bool noWrap, XRect* outBounds) override
    {
        Call& call = Record("DrawText", {box.x, box.y, box.width, box.height, noWrap ? 1.0 : 0.0});
        call.text = text;
        call.align = align;
    }

    // The calls named `op`, in order.
    std::vector<Call> Calls(const std::string& op) const
    {
        std::vector<Call> found;
        for (const Call& call : calls) {
            if (call.op == op) {
                found.push_back(call);
            }
        }
        return found;
    }
    // The names of all calls, separated by spaces.
    std::string Ops() const
    {
        std::string ops;
        for (const Call& call : calls) {
            ops += (ops.empty() ? "" : " ") + call.op;
        }
        return ops;
    }

    std::vector<Call> calls;

private:
    Call& Record(const char* op, std::vector<double> args)
    {
        Call call;
        call.op = op;
        call.args = std::move(args);
        call.transform = GetTransform();
        call.pen = GetPen();
        call.fill = GetFill();
        calls.push_back(call);
        return calls.back();
    }

    XRect clip;
    double originX;
    double originY;
};
