// One command of the main frame, defined once: the text keys and kind its menu item or tool is built from, the
// rule that enables and ticks it, and the frame's handler it runs. XActionTable holds every action; the menu
// bar, the two toolbars and the frame's bindings are built from it.
#pragma once

#include "app/XCommandRules.h"

#include <wx/defs.h>

class wxCommandEvent;
class XMainFrame;

class XAction
{
public:
    enum class Kind
    {
        normal,    // a menu item or tool
        check,     // ... with a check mark of its own
        radio,     // ... ticked one at a time with its neighbours of this kind up to the next separator
        dropDown,  // a tool with a drop-down arrow, which sends its own event; no menu item
        comboBox,  // a combo box on a toolbar, which answers when an entry is chosen; no menu item
    };

    // Who applies the rule.
    enum class Update
    {
        onIdle,           // the toolkit's update-UI pass
        // XMainFrame::ShowDocumentState, whenever a document's history changes: the state must be right at once
        // after each command, not at the next idle time.
        onHistoryChange,
    };

    using Handler = void (XMainFrame::*)(wxCommandEvent&);

    // Both text pointers, stem and tipKey, point at string literals.
    int id;  // of XCommandIds
    // Menus take "<stem>.title" (with the accelerator after a tab) and "<stem>.status"; tools take "<stem>.name",
    // "<stem>.tips" and "<stem>.status". Null for a combo box, which shows no texts.
    const char* stem;
    Kind kind;
    XCommandRules::Rule rule;
    Handler handler;  // null while the command does nothing at all
    Update update = Update::onIdle;
    const char* tipKey = nullptr;  // the tool's tip when it is not "<stem>.tips"

    // The toolkit's kind of the menu item or tool: a drop-down is a plain tool with an arrow.
    wxItemKind ItemKind() const;
};
