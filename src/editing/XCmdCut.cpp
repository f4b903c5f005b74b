/*
 * Behaves as the deletion it derives from, replacing only its name.
 */
#include "editing/XCmdCut.h"

X_IMPLEMENT_CLASS(XCmdCut, XCmdDelete)
X_IMPLEMENT_POOLED(XCmdCut, 10)

XCmdCut::XCmdCut(XLayer* layer, const XList<XFig*>& figs) : XCmdDelete(layer, figs)
{
    name = "Cut";
}
