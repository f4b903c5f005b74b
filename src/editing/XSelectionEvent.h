// What selection listeners are told after every change of a page's selection: the page's controller and the
// selected figures in selection order. It lives only for the duration of the notification.
#pragma once

#include "core/XList.h"

class XCanvasController;
class XFig;

class XSelectionEvent
{
public:
    XSelectionEvent(XCanvasController* controller, const XList<XFig*>& figs) : controller(controller), figs(figs) {}

    XCanvasController* controller;  // the page whose selection changed, not owned
    XList<XFig*> figs;              // no references held; valid only during the notification
};
