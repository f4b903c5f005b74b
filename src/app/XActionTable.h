// Every action of the main frame in one table, looked up by command id. The menu bar and the toolbars add their
// items from it in the order of their layout lists (ids, with `separator` between groups); the frame binds each
// action's handler and rule from it.
#pragma once

#include "app/XAction.h"

#include <vector>

class XActionTable
{
public:
    // In a layout list: a separator between two groups of items.
    static constexpr int separator = -1;

    // In command id order, each id once.
    static const std::vector<XAction>& All();
    // The action of command `id`, or null when it has none.
    static const XAction* Find(int id);
};
