// The program's icon in the sizes the window manager asks for; shipped inside the executable.
#pragma once

#include <wx/iconbndl.h>

class XAppIcon
{
public:
    static wxIconBundle Get();
};
