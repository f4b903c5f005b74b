// What the commands that change which figures a page holds (group, ungroup) need of the page's selection: they
// live in the history longer than any window, so they reach the selection of whichever canvas shows the page
// through its drawing, which the selection registers with while it exists.
#pragma once

#include "core/XList.h"

class XFig;

class XFigSelector
{
public:
    virtual ~XFigSelector() = default;

    virtual bool IsSelected(const XFig* fig) const = 0;
    // Selects exactly `figs`, in list order.
    virtual void SelectOnly(const XList<XFig*>& figs) = 0;
};
