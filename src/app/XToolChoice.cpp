/*
 * Finds the row of a constant table that tells which mode, figure type and handle mode a
 * drawing-tool command stands for.
 */
#include "app/XToolChoice.h"

#include "app/XCommandIds.h"
#include "figures/XFig.h"
#include "figures/XFigFactory.h"

namespace
{
// Figure types of the factory's table.
constexpr int ellipseType = 2;
constexpr int rectType = XFig::rectType;
constexpr int textType = 4;
constexpr int lineType = 32;
constexpr int connectorType = 33;

// Rows give command, mode, figure type and handle mode. The rotate tool selects just as the
// pointer does and differs only in its handle mode of 1.
const XToolChoice choices[] = {
    {XCommandIds::idToolPointer, XToolChoice::selectFigures, XFigFactory::noType, 0},
    {XCommandIds::idToolConnector, XToolChoice::createFigures, connectorType, 0},
    {XCommandIds::idToolText, XToolChoice::createFigures, textType, 0},
    {XCommandIds::idToolRect, XToolChoice::createFigures, rectType, 0},
    {XCommandIds::idToolEllipse, XToolChoice::createFigures, ellipseType, 0},
    {XCommandIds::idToolLine, XToolChoice::createFigures, lineType, 0},
    {XCommandIds::idToolRotate, XToolChoice::selectFigures, XFigFactory::noType, 1},
};
} // namespace

const XToolChoice* XToolChoice::Find(int commandId)
{
    for (const XToolChoice& choice : choices) {
        if (choice.commandId == commandId) {
            // Points into the static table, so it stays valid while the program runs and must not
            // be freed.
            return &choice;
        }
    }
    return nullptr;
}
