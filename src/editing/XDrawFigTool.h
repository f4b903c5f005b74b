// The drawing tool of the default tool: draws a figure of one type id of the figure factory with the current
// default styles. The toolbar chooses the type (rectangle at first).
#pragma once

#include "editing/XDrawTool.h"

class XDrawFigTool : public XDrawTool
{
    X_DECLARE_CLASS(XDrawFigTool)

public:
    explicit XDrawFigTool(int figType);

    // "mode.drag.draw" followed by the localised name of the type.
    XString GetStatusText() const override;
    // The factory's figure of the type at (x, y), size 0, with the default styles.
    XFig* CreateFig(double x, double y) override;

    int GetFigType() const { return figType; }
    void SetFigType(int value) { figType = value; }

private:
    int figType;
};
