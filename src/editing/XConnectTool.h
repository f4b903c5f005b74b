// The tool that joins two connectable shapes: pushed by the tool stack when a press lands on a visible port of an
// unselected shape, it drags a rubber-band line from that port and, released over another port that accepts it,
// has the layer's connection rule make the connector, which it records as an XCmdCreate. Anywhere else the line
// goes and nothing is recorded. Snapping is off while it drags.
#pragma once

#include "editing/XDrawTool.h"

class XConnObject;
class XNodeFig;
class XPortFig;

class XConnectTool : public XDrawTool
{
    X_DECLARE_CLASS(XConnectTool)

public:
    XConnectTool();

    // "mode.drag.connect".
    XString GetStatusText() const override;
    // A line at (x, y), size 0, with the default styles: the rubber band.
    XFig* CreateFig(double x, double y) override;
    // Drops the rubber band and restores the snap switch.
    bool Cancel() override;

    void OnMouseDown(XMouseEvent& event) override;
    void OnMouseUp(XMouseEvent& event) override;

private:
    // Drops the rubber band, forgets the source and restores the snap switch.
    void EndConnection();

    XNodeFig* sourceFig;       // the shape pressed on, not owned; on the page while the drag lasts
    XConnObject* sourceDesc;   // the descriptor of the port pressed on, not owned (the shape's)
    XPortFig* sourcePort;      // that port, not owned (the shape's)
    bool savedSnap;
    bool snapSaved;            // snapping is switched off by this tool and must go back
};
