/*
 * Translates an action's kind into the wxItemKind used for menu items and tools.
 */
#include "app/XAction.h"

wxItemKind XAction::ItemKind() const
{
    switch (kind) {
    case Kind::check:
        return wxITEM_CHECK;
    case Kind::radio:
        return wxITEM_RADIO;
    default:
        return wxITEM_NORMAL;
    }
}
