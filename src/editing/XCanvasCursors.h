// The cursors of the canvas by id: the toolkit's stock cursors and six images of the editor's own (rotation,
// rotation centre, moving a multiple selection, cross-hair). Tools name them by id; the canvas controller sets
// them.
#pragma once

#include <wx/cursor.h>
#include <wx/image.h>

class XCanvasCursors
{
public:
    enum
    {
        Arrow = 0,
        Cross = 2,
        Hand = 4,
        SizeNESW = 5,
        SizeNS = 6,
        SizeNWSE = 7,
        SizeWE = 8,
        Sizing = 9,
        Move = 10,
        Rotate = 11,
        RotateAroundCentre = 12,
        MoveSelection = 13,
        RotatePointer = 14,
        RotationCentre = 15,
        CrossHair = 16,
        NoEntry = 17,
    };
    static constexpr int imageSize = 32;
    static constexpr int hotSpot = 11;

    // The cursor for `id`; ids without a cursor of their own give the arrow.
    static wxCursor Make(int id);
    // The 32 x 32 picture of ids 11 to 16: a white shape outlined in black on a masked background, with the hot
    // spot recorded in the image options; an invalid image for every other id.
    static wxImage MakeImage(int id);
};
