/*
 * Implements the pen as a handle whose copies share one body until one of them has to change it.
 * Setters compare first and detach only when the value differs, so the other handles keep theirs.
 * Dash lengths follow the style late: changing the style leaves them alone, and GetDashes brings
 * them in line with a named style. Write and Read go through the fields in one order, which must
 * stay the same on both sides.
 */
#include "render/XPen.h"

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"

class XPen::Body : public XRcObject
{
public:
    // The colour lives in a solid fill whose second colour is fixed to black; the dash lengths
    // start empty.
    Body(const XColour& colour, double width, int16_t style, int16_t cap, int16_t join)
        : fill(colour, XColour::Black(), XFill::Solid), width(width), style(style), cap(cap), join(join)
    {
    }
    Body(const Body& other) = default;

    XFill fill;
    double width;
    int16_t style;
    int16_t cap;
    int16_t join;
    XArray<double> dashes;
};

namespace {

// Dash lengths of the named styles, in page units.
XArray<double> StylePattern(int16_t style)
{
    static const double dash[] = {8, 5};
    static const double dot[] = {1, 5};
    static const double dashDot[] = {8, 5, 1, 5};
    static const double dashDotDot[] = {8, 5, 1, 5, 1, 5};
    static const double longDash[] = {18, 5};
    static const double longDashDot[] = {18, 5, 1, 5};
    static const double longDashDotDot[] = {18, 5, 1, 5, 1, 5};
    const double* lengths = nullptr;
    int count = 0;
    switch (style) {
    case XPen::Dash: lengths = dash; count = 2; break;
    case XPen::Dot: lengths = dot; count = 2; break;
    case XPen::DashDot: lengths = dashDot; count = 4; break;
    case XPen::DashDotDot: lengths = dashDotDot; count = 6; break;
    case XPen::LongDash: lengths = longDash; count = 2; break;
    case XPen::LongDashDot: lengths = longDashDot; count = 4; break;
    case XPen::LongDashDotDot: lengths = longDashDotDot; count = 6; break;
    // Solid, no line, custom and unknown styles leave the count at 0 and so get an empty pattern.
    default: break;
    }
    XArray<double> pattern;
    for (int i = 0; i < count; ++i) {
        pattern.Append(lengths[i]);
    }
    return pattern;
}

}  // namespace

// Default() builds its pen with the other constructor, so calling it here does not recurse.
XPen::XPen() : value(Default().value) {}

XPen::XPen(const XColour& colour, double width, int16_t style, int16_t cap, int16_t join)
    : value(new Body(colour, width, style, cap, join))
{
}

XPen::XPen(const XPen& other) = default;

XPen& XPen::operator=(const XPen& other) = default;

XPen::~XPen() = default;

const XPen& XPen::Default()
{
    static const XPen pen(XColour::Black(), 1.0, SolidLine, CapRound, JoinRound);
    return pen;
}

const XPen& XPen::Null()
{
    static const XPen pen(XColour::Black(), 1.0, NoLine, CapRound, JoinRound);
    return pen;
}

const XColour& XPen::GetColour() const
{
    return value.Get()->fill.GetColour();
}

void XPen::SetColour(const XColour& colour)
{
    if (colour != GetColour()) {
        value.Detach()->fill.SetColour(colour);
    }
}

const XFill& XPen::GetFill() const
{
    return value.Get()->fill;
}

double XPen::GetWidth() const
{
    return value.Get()->width;
}

void XPen::SetWidth(double width)
{
    if (width != GetWidth()) {
        value.Detach()->width = width;
    }
}

int16_t XPen::GetStyle() const
{
    return value.Get()->style;
}

void XPen::SetStyle(int16_t style)
{
    if (style != GetStyle()) {
        value.Detach()->style = style;
    }
}

int16_t XPen::GetCap() const
{
    return value.Get()->cap;
}

void XPen::SetCap(int16_t cap)
{
    if (cap != GetCap()) {
        value.Detach()->cap = cap;
    }
}

int16_t XPen::GetJoin() const
{
    return value.Get()->join;
}

void XPen::SetJoin(int16_t join)
{
    if (join != GetJoin()) {
        value.Detach()->join = join;
    }
}

const XArray<double>& XPen::GetDashes()
{
    if (GetStyle() != CustomDash) {
        XArray<double> pattern = StylePattern(GetStyle());
        // A new Dash pen holds no lengths, so the first call detaches and stores 8, 5; the next
        // finds them equal and leaves the body alone. They stay in place if the style then becomes
        // CustomDash.
        if (pattern != value.Get()->dashes) {
            value.Detach()->dashes = pattern;
        }
    }
    return value.Get()->dashes;
}

void XPen::SetDashes(const XArray<double>& dashes)
{
    if (dashes != value.Get()->dashes) {
        value.Detach()->dashes = dashes;
    }
}

bool XPen::IsEqual(const XPen& other) const
{
    const Body* a = value.Get();
    const Body* b = other.value.Get();
    // Copies that still share a body are equal without comparing any field.
    return a == b || (a->style == b->style && a->cap == b->cap && a->join == b->join && a->width == b->width &&
                      a->fill == b->fill && a->dashes == b->dashes);
}

void XPen::Write(XDataOutputStream& out) const
{
    const Body* body = value.Get();
    // A pen with two dashes takes 44 bytes: 14 for these four numbers, 10 for the fill, 4 for the
    // count and 16 for the lengths.
    out.WriteInt16(body->style).WriteDouble(body->width).WriteInt16(body->cap).WriteInt16(body->join);
    body->fill.Write(out);
    out.WriteInt32(body->dashes.Count());
    for (int i = 0; i < body->dashes.Count(); ++i) {
        out.WriteDouble(body->dashes[i]);
    }
}

bool XPen::Read(XDataInputStream& in)
{
    // Detaching comes first because the fields are read straight into the body, which other pens
    // may share.
    Body* body = value.Detach();
    in.ReadInt16(body->style).ReadDouble(body->width).ReadInt16(body->cap).ReadInt16(body->join);
    body->fill.Read(in);
    int32_t count = 0;
    in.ReadInt32(count);
    // A hostile count must not cost memory before the lengths are really there: check it against what the input
    // still holds, and grow only with what was read.
    XArray<double> dashes;
    // Widened before multiplying: a count of 536870912 times 8 is 2^32, which 32 bits cannot hold.
    if (in.RequireBytes(int64_t(count) * 8)) {
        for (int i = 0; i < count && !in.HasFailed(); ++i) {
            double length = 0;
            in.ReadDouble(length);
            dashes.Append(length);
        }
    }
    // A partly read list is dropped whole, while the fields read above keep what they received.
    body->dashes = in.HasFailed() ? XArray<double>() : dashes;
    return !in.HasFailed();
}
