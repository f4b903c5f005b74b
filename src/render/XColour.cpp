/*
 * Compares and streams colours with all four bytes, transparency included.
 */
#include "render/XColour.h"

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"

bool XColour::IsEqual(const XColour& other) const
{
    return red == other.red && green == other.green && blue == other.blue && transparency == other.transparency;
}

void XColour::Write(XDataOutputStream& out) const
{
    out.WriteByte(red).WriteByte(green).WriteByte(blue).WriteByte(transparency);
}

bool XColour::Read(XDataInputStream& in)
{
    // The order must mirror Write. Failure is tested once, after the four reads, because the
    // stream remembers it.
    in.ReadByte(red).ReadByte(green).ReadByte(blue).ReadByte(transparency);
    return !in.HasFailed();
}
