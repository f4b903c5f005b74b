/*
 * Works out sheet ranges and placements from plain numbers and keeps no state. RangeOf starts from
 * PagesOf and narrows it; Place checks its input, then fits the paper into the area left inside
 * the margins.
 */
#include "document/XPrintLayout.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

XPrintLayout::PageInfo XPrintLayout::PagesOf(int pageCount)
{
    PageInfo info;
    if (pageCount > 0) {
        info.minPage = 1;
        info.maxPage = pageCount;
        info.fromPage = 1;
        info.toPage = pageCount;
    }
    return info;
}

bool XPrintLayout::HasPage(int pageCount, int n)
{
    return n >= 1 && n <= pageCount;
}

XPrintLayout::PageInfo XPrintLayout::RangeOf(int pageCount, int from, int to)
{
    PageInfo info = PagesOf(pageCount);
    if (pageCount <= 0 || from == 0) {
        return info;
    }
    // Of 10 pages, 3 to 20 becomes 3 to 10, while 12 to 15 becomes 12 to 10, an empty range.
    info.fromPage = std::max(from, 1);
    info.toPage = std::min(to, pageCount);
    return info;
}

bool XPrintLayout::Place(const Sheet& sheet, const Margins& margins, const Paper& paper, Placement& placement)
{
    placement = Placement();
    for (double value : {sheet.paperX, sheet.paperY, sheet.paperWidth, sheet.paperHeight, sheet.unitsPerMmX,
                         sheet.unitsPerMmY, margins.left, margins.top, margins.right, margins.bottom, paper.width,
                         paper.height, paper.originX, paper.originY}) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    const double left = sheet.paperX + margins.left * sheet.unitsPerMmX;
    const double top = sheet.paperY + margins.top * sheet.unitsPerMmY;
    const double width = sheet.paperWidth - (margins.left + margins.right) * sheet.unitsPerMmX;
    const double height = sheet.paperHeight - (margins.top + margins.bottom) * sheet.unitsPerMmY;
    if (!(width > 0) || !(height > 0) || !(paper.width > 0) || !(paper.height > 0)) {
        return false;
    }
    // The tighter direction decides. With 180 by 267 units free and paper of 794 by 1123, the
    // ratios are 0.2267 and 0.2378; at 0.2267 the paper fills the width and leaves 12.4 units of
    // height, half above it.
    const double scale = std::min(width / paper.width, height / paper.height);
    placement.scale = scale;
    placement.offsetX = left + (width - paper.width * scale) * 0.5;
    placement.offsetY = top + (height - paper.height * scale) * 0.5;
    return true;
}
