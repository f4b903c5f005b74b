// Fill style of figures and painters: a copy-on-write handle to a shared body (type, colour, second colour).
#pragma once

#include <cstdint>

#include "core/XRcPtr.h"
#include "render/XColour.h"

class XDataInputStream;
class XDataOutputStream;

class XFill
{
public:
    // Fill types; painters treat unknown types as Solid.
    enum
    {
        None = 0,  // no interior
        Solid = 1,
        BackwardDiagonalHatch = 2,  // lines from upper right to lower left
        CrossHatch = 3,  // horizontal and vertical
        DiagonalCrossHatch = 4,
        ForwardDiagonalHatch = 5,  // lines from upper left to lower right
        HorizontalHatch = 6,
        VerticalHatch = 7,
    };

    // Shares the process-wide default fill: solid white, second colour black.
    XFill();
    XFill(const XColour& colour, const XColour& colour2 = XColour::Black(), int16_t type = Solid);
    XFill(const XFill& other);
    XFill& operator=(const XFill& other);
    ~XFill();

    static const XFill& Default();

    int16_t GetType() const;
    // Setters that would not change the value leave the shared body alone.
    void SetType(int16_t type);
    // The fill (background) colour.
    const XColour& GetColour() const;
    void SetColour(const XColour& colour);
    // Stored and compared, drawn by neither painter.
    const XColour& GetColour2() const;
    void SetColour2(const XColour& colour);

    // Same body, or equal type and both colours.
    bool IsEqual(const XFill& other) const;
    bool operator==(const XFill& other) const { return IsEqual(other); }
    bool operator!=(const XFill& other) const { return !IsEqual(other); }

    // Ten bytes: int16 type, colour, colour2.
    void Write(XDataOutputStream& out) const;
    // Overwrites this fill (detaching it first); false when the stream has failed.
    bool Read(XDataInputStream& in);

private:
    class Body;

    XRcPtr<Body> value;  // never null
};
