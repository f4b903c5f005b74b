// Line style of figures and painters: a copy-on-write handle to a shared body (colour, width, style, cap, join,
// dash lengths).
#pragma once

#include <cstdint>

#include "core/XArray.h"
#include "core/XRcPtr.h"
#include "render/XColour.h"
#include "render/XFill.h"

class XDataInputStream;
class XDataOutputStream;

class XPen
{
public:
    // Line styles; painters draw unknown styles solid.
    enum
    {
        SolidLine = 0,
        Dash = 1,
        Dot = 2,
        DashDot = 3,
        DashDotDot = 4,
        NoLine = 5,
        SolidLine2 = 6,
        CustomDash = 7,  // the pen's own dash lengths
        LongDash = 8,
        LongDashDot = 9,
        LongDashDotDot = 10,
    };
    // Line caps and joins (the operating system's pen bits).
    enum
    {
        CapRound = 0,
        CapSquare = 256,
        CapButt = 512,
    };
    enum
    {
        JoinRound = 0,
        JoinBevel = 4096,
        JoinMiter = 8192,
    };

    // Shares the process-wide default pen: black, width 1, solid, round cap and join, no dashes.
    XPen();
    XPen(const XColour& colour, double width = 1.0, int16_t style = SolidLine, int16_t cap = CapRound,
         int16_t join = JoinRound);
    XPen(const XPen& other);
    XPen& operator=(const XPen& other);
    ~XPen();

    static const XPen& Default();
    // As the default pen, but draws no line.
    static const XPen& Null();

    // Setters that would not change the value leave the shared body alone.
    const XColour& GetColour() const;
    void SetColour(const XColour& colour);
    // The colour held as a solid fill; its ten bytes are the colour's stream form inside a pen.
    const XFill& GetFill() const;
    double GetWidth() const;
    void SetWidth(double width);
    int16_t GetStyle() const;
    void SetStyle(int16_t style);
    int16_t GetCap() const;
    void SetCap(int16_t cap);
    int16_t GetJoin() const;
    void SetJoin(int16_t join);

    // The dash lengths to draw with. For CustomDash the pen's own lengths; for every other style the pen's
    // lengths are first rebuilt from that style's pattern (empty for solid and no line), so the pen changes.
    // The reference stays valid until this pen is changed or destroyed.
    const XArray<double>& GetDashes();
    // The pen's own lengths, used as they are by CustomDash.
    void SetDashes(const XArray<double>& dashes);

    // Same body, or equal style, cap, join, width, colour fill and dash lengths.
    bool IsEqual(const XPen& other) const;
    bool operator==(const XPen& other) const { return IsEqual(other); }
    bool operator!=(const XPen& other) const { return !IsEqual(other); }

    // Int16 style, double width, int16 cap, int16 join, the colour fill (10 bytes), int32 dash count, the dashes.
    void Write(XDataOutputStream& out) const;
    // Overwrites this pen (detaching it first); false when the stream has failed, for example on a negative
    // dash count or one the input cannot hold. The pen is then unusable and should be discarded.
    bool Read(XDataInputStream& in);

private:
    class Body;

    XRcPtr<Body> value;  // never null
};
