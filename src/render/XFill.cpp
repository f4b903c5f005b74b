/*
 * Keeps a fill as a handle to a reference-counted body that copies of the fill share. Getters and
 * comparison read through the shared body, while setters and Read detach first, so a change made
 * through one handle does not show in the others.
 */
#include "render/XFill.h"

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"

class XFill::Body : public XRcObject
{
public:
    Body(const XColour& colour, const XColour& colour2, int16_t type) : type(type), colour(colour), colour2(colour2)
    {
    }
    Body(const Body& other) = default;

    int16_t type;
    XColour colour;
    XColour colour2;
};

XFill::XFill() : value(Default().value) {}

XFill::XFill(const XColour& colour, const XColour& colour2, int16_t type) : value(new Body(colour, colour2, type)) {}

XFill::XFill(const XFill& other) = default;

XFill& XFill::operator=(const XFill& other) = default;

XFill::~XFill() = default;

const XFill& XFill::Default()
{
    // Built on the first call with the three-argument constructor; the default constructor calls
    // this function, so using it here would recurse.
    static const XFill fill(XColour::White(), XColour::Black(), Solid);
    return fill;
}

int16_t XFill::GetType() const
{
    return value.Get()->type;
}

void XFill::SetType(int16_t type)
{
    // Comparing first avoids a needless detach: SetType(Solid) on a default fill goes on sharing
    // the default body.
    if (type != GetType()) {
        value.Detach()->type = type;
    }
}

const XColour& XFill::GetColour() const
{
    return value.Get()->colour;
}

void XFill::SetColour(const XColour& colour)
{
    if (colour != GetColour()) {
        value.Detach()->colour = colour;
    }
}

const XColour& XFill::GetColour2() const
{
    return value.Get()->colour2;
}

void XFill::SetColour2(const XColour& colour)
{
    if (colour != GetColour2()) {
        value.Detach()->colour2 = colour;
    }
}

bool XFill::IsEqual(const XFill& other) const
{
    const Body* a = value.Get();
    const Body* b = other.value.Get();
    return a == b || (a->type == b->type && a->colour == b->colour && a->colour2 == b->colour2);
}

void XFill::Write(XDataOutputStream& out) const
{
    const Body* body = value.Get();
    out.WriteInt16(body->type);
    body->colour.Write(out);
    body->colour2.Write(out);
}

bool XFill::Read(XDataInputStream& in)
{
    // The fields are read straight into the detached body, so after a false result the old values
    // cannot be counted on.
    Body* body = value.Detach();
    in.ReadInt16(body->type);
    body->colour.Read(in);
    body->colour2.Read(in);
    return !in.HasFailed();
}
