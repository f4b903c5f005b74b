// Pictures of a few figures for other programs: a PNG image on a transparent background at screen resolution
// (one pixel a page unit) and an SVG drawing whose texts stay texts. The clipboard offers both beside its own
// format when figures are copied.
#pragma once

#include <string>

#include "core/XList.h"
#include "core/XRect.h"

class XFig;

class XFigPicture
{
public:
    // A picture larger than this either way, or in pixels, is left out rather than allocated.
    static constexpr int maxSide = 32767;
    static constexpr double maxPixels = double(1 << 26);

    XFigPicture() = delete;

    // The area the figures paint (their boxes through their transforms, with room for pens, arrow heads and
    // shadows), in whole pixels; all zero for no figures.
    static XRect Area(const XList<XFig*>& figs);
    // The PNG file's bytes; empty for no figures or a picture too large.
    static std::string Png(const XList<XFig*>& figs);
    // The SVG document; empty for no figures or a picture too large.
    static std::string Svg(const XList<XFig*>& figs);
};
