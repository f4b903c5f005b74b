// A painter for figure-model tests: records the drawing calls with the transform, pen and fill in force and
// draws nothing; the clip rectangle and logical origin are whatever the test says.
#pragma once

#include <string>
#include <vector>

#include "render/XPainter.h"
#include "render/XTextLayout.h"

// State setters pass the value to the base class before recording, because Record takes its
// snapshot from the base getters. In the other order a call would carry the state from before it.
class XRecordingPainter : public XPainter
{
public:
    struct Call
    {
        std::string op;
        // Numeric arguments in parameter order. It is empty for SetTransform, SetPen and SetFill,
        // whose new value is found in the snapshot fields.
        std::vector<double> args;
        XMatrix transform;  // in force when the call was made
        XPen pen;
        XFill fill;
        XColour colour;     // FillRect with a colour, SetTextColour
        XString text;
        int align = 0;
    };

    explicit XRecordingPainter(const XRect& clip = XRect(0, 0, 400, 300), double originX = 0, double originY = 0)
        : clip(clip)
    {
        // The origin goes straight to the base class and leaves no entry, so a new painter starts
        // with an empty call list.
        XPainter::SetLogicalOrigin(originX, originY);
    }

    XRect GetClipRect() const override { return clip; }
    // The request is recorded but the stored clip stays unchanged, so GetClipRect keeps giving the
    // rectangle from the constructor.
    void SetClipRect(const XRect& r) override { Record("SetClipRect", {r.x, r.y, r.width, r.height}); }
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
    void SetTextColour(const XColour& colour) override
    {
        XPainter::SetTextColour(colour);
        Record("SetTextColour", {}).colour = colour;
    }
    void DrawRectangle(double x, double y, double w, double h) override { Record("DrawRectangle", {x, y, w, h}); }
    void FillRect(double x, double y, double w, double h, const XColour& colour) override
    {
        // The overload with a colour has its own name, since Calls compares whole names and would
        // otherwise mix the two.
        Record("FillRectColour", {x, y, w, h}).colour = colour;
    }
    void FillRect(double x, double y, double w, double h) override { Record("FillRect", {x, y, w, h}); }
    void DrawLine(double x1, double y1, double x2, double y2) override { Record("DrawLine", {x1, y1, x2, y2}); }
    void DrawRoundedRectangle(double x, double y, double w, double h, double r) override
    {
        Record("DrawRoundedRectangle", {x, y, w, h, r});
    }
    // Just the number of points is kept, not their coordinates.
    void DrawLines(int n, const XPoint* pts) override { Record("DrawLines", {double(n)}); }
    void DrawText(const XTextLayout& layout, const XRect& box, XRect* outBounds) override
    {
        // The layout's text and alignment are copied out, so the entry does not depend on the
        // layout staying alive. outBounds is not written.
        Call& call = Record("DrawText", {box.x, box.y, box.width, box.height});
        call.text = layout.GetText();
        call.align = layout.GetAlign();
    }
    void DrawTextAt(const XString& text, double x, double y) override { Record("DrawTextAt", {x, y}).text = text; }
    void DrawEllipse(double x, double y, double w, double h) override { Record("DrawEllipse", {x, y, w, h}); }
    void DrawPolygon(int n, const XPoint* pts, double dx, double dy, int fillRule) override
    {
        Record("DrawPolygon", {double(n), dx, dy, double(fillRule)});
    }

    // The calls named `op`, in order.
    std::vector<Call> Calls(const std::string& op) const
    {
        // The result holds copies, so it stays valid while the painter records further calls.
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
            // The space goes in front of each name but the first, so SetPen followed by DrawLine
            // gives "SetPen DrawLine".
            ops += (ops.empty() ? "" : " ") + call.op;
        }
        return ops;
    }

    // State changes are listed along with drawing calls, so an empty list means that the painter
    // was not touched by any recorded method.
    std::vector<Call> calls;

private:
    // The reference points into the vector and lets the caller add a colour or text to the new
    // entry. It must be used at once, because the next Record may move the elements.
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
};
