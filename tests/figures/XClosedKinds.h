// Every closed figure kind, made as a drawing tool makes it and dressed in a few styles (some rotated,
// shadowed, hatched, dashed), for the record tests and the rendering of a page that holds them all.
#pragma once

#include <string>
#include <vector>

#include "figures/XFig.h"
#include "figures/XFigFactory.h"
#include "figures/kinds/XTextFig.h"

// The type ids of the closed kinds: ellipse, rectangle, text, element, the polygons, stars and cross, the
// rounded rectangle and square, the parallelogram and the diamond.
inline const std::vector<int>& ClosedKindTypes()
{
    static const std::vector<int> types{2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 29, 30};
    return types;
}

// A figure of `type` made by the factory with defaults in the box (x, y, w, h); `variant` picks its dress: every
// second one hatched, every third one rotated, every fourth one shadowed, every fifth one dashed; every shape
// shows its name as its text, and the kinds with handles have them moved. Reference count 0.
inline XFig* MakeDressedFig(int type, double x, double y, double w, double h, int variant)
{
    XFig* fig = XFigFactory::Instance().CreateFig(type, x, y, w, h, true);
    if (fig == nullptr) {
        return nullptr;
    }
    static const XColour colours[] = {XColour(255, 200, 120), XColour(150, 220, 255), XColour(200, 255, 170),
                                      XColour(255, 180, 220)};
    const XColour colour = colours[variant % 4];
    fig->SetFill(XFill(colour, XColour(60, 60, 160), variant % 2 == 0 ? XFill::DiagonalCrossHatch : XFill::Solid));
    fig->SetPen(XPen(XColour(20, 20, 90), 2.0, variant % 5 == 2 ? XPen::Dash : XPen::SolidLine));
    if (type == XTextFig::textType) {
        fig->SetText("文字 Text");
    } else {
        fig->SetText(XFigFactory::Instance().GetTypeName(type));
    }
    if (fig->GetControlHandleCount() > 0) {
        const XPoint handle = fig->GetControlHandle(0);
        fig->MoveControlHandle(0, handle.x + 6, handle.y);
    }
    if (variant % 4 == 3) {
        fig->SetShadow(true);
        fig->SetShadowOffset(XPoint(5, 5));
    }
    if (variant % 3 == 1) {
        fig->Rotate(20);
    }
    return fig;
}
