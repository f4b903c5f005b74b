// The 16 × 16 images of the main frame's menu items and tools: the desktop's stock images where it has one for
// the command, drawn ones for the rest. The menu bar and the two toolbars take their images from here.
#pragma once

#include <wx/bitmap.h>

class XToolImages
{
public:
    static constexpr int size = 16;

    // The image of command `id`; an invalid bitmap for commands that show none.
    static wxBitmap Get(int id);
    // The greyed form shown while the command is disabled.
    static wxBitmap GetDisabled(int id);
    // A colour tool's image (idTextColour, idLineColour, idFillColour) with a bar of `colour` along its bottom,
    // or, for null, an empty bar: the tool sets no line or no fill. Invalid for other commands.
    static wxBitmap GetColourTool(int id, const wxColour* colour);
};
