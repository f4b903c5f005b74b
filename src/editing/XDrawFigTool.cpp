/*
 * Looks up both the status text and the new figure by figType at each call, so a changed type
 * applies from the next press.
 */
#include "editing/XDrawFigTool.h"

#include "figures/XFigFactory.h"
#include "text/XTextTable.h"

X_IMPLEMENT_CLASS(XDrawFigTool, XDrawTool)

XDrawFigTool::XDrawFigTool(int figType) : figType(figType) {}

XString XDrawFigTool::GetStatusText() const
{
    XString text(XTextTable::Core("mode.drag.draw"));
    text.Append(XFigFactory::Instance().GetTypeName(figType));
    return text;
}

XFig* XDrawFigTool::CreateFig(double x, double y)
{
    return XFigFactory::Instance().CreateFig(figType, x, y, 0, 0, true);
}
