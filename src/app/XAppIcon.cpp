/*
 * Decodes the PNG pictures linked into the executable and gathers them in one icon bundle.
 */
#include "app/XAppIcon.h"

#include <wx/bitmap.h>
#include <wx/icon.h>

#include <cstddef>

// The sizes are passed separately because an array declared without its length has no sizeof.
extern const unsigned char appIcon16[];
extern const std::size_t appIcon16Size;
extern const unsigned char appIcon32[];
extern const std::size_t appIcon32Size;
extern const unsigned char appIcon48[];
extern const std::size_t appIcon48Size;

wxIconBundle XAppIcon::Get()
{
    struct Picture
    {
        const unsigned char* data;
        std::size_t size;
    };
    const Picture pictures[] = {
        {appIcon16, appIcon16Size}, {appIcon32, appIcon32Size}, {appIcon48, appIcon48Size}};

    wxIconBundle bundle;
    for (const Picture& p : pictures)
    {
        wxBitmap bitmap = wxBitmap::NewFromPNGData(p.data, p.size);
        // A picture that fails to decode is left out; the others still go in.
        if (!bitmap.IsOk())
            continue;
        wxIcon icon;
        icon.CopyFromBitmap(bitmap);
        bundle.AddIcon(icon);
    }
    return bundle;
}
