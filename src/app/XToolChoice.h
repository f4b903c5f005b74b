// What each drawing-tool button of the main toolbar sets on the shared editing state: whether the default tool
// creates figures, which figure type it draws, and whether selection handles rotate. The main frame applies it.
#pragma once

#include <cstdint>

class XToolChoice
{
public:
    enum
    {
        selectFigures = 0,  // the default tool selects and moves
        createFigures = 1,  // the default tool draws new figures of `figType`
    };

    int commandId;
    int createMode;
    int figType;         // the figure type the tool draws; the factory's noType while it selects
    uint8_t handleMode;  // 1 for rotation handles

    // The choice of a drawing-tool button, or null for any other id.
    static const XToolChoice* Find(int commandId);
};
