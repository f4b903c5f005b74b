// The enable and check rules of the main frame's commands as plain functions of what the frame sees, so that
// every rule can be checked without windows. The action table names each command's rule; the frame gathers the
// state and applies the answer to the menu item or tool.
#pragma once

class XCommandRules
{
public:
    enum class Rule
    {
        none,          // always enabled, no check mark
        documentOpen,  // a document is open
        save,          // the selected document is modified
        saveAll,       // some open document is modified
        undo,          // the selected document's history has something to undo
        redo,          // ... something to redo
        selection,     // the current page has a selection
        paste,         // the clipboard offers something to paste
        group,         // more than one figure selected
        ungroup,       // exactly one group selected
        styleBox,      // the font boxes: a document is open
        // Text style tools: a document is open; ticked from the style source's font or alignment.
        bold,
        italic,
        underline,
        alignLeft,
        alignCenter,
        alignRight,
        alignTop,
        alignMiddle,
        alignBottom,
        shadow,        // a selection; ticked when the first selected figure has a shadow
        lock,          // a selection; ticked when the first selected figure is locked
    };

    // Toolkit alignment bits of text.
    enum
    {
        alignCenter = 0x100,
        alignRight = 0x200,
        alignBottom = 0x400,
        alignMiddle = 0x800,
    };

    struct State
    {
        bool documentOpen = false;      // the notebook has a tab
        bool documentModified = false;  // the selected tab's document is modified
        bool anyModified = false;       // some open document is modified
        bool hasController = false;     // the edit context has a current controller
        int undoCount = 0;              // of the selected document's history
        int redoCount = 0;
        int selectionCount = 0;         // figures selected on the current page
        bool singleSelectionIsGroup = false;
        bool clipboardOffersData = false;  // text, a bitmap, HTML or figures
        // Where the style checks come from: the first selected figure, else the edit context's defaults.
        bool sourceBold = false;
        bool sourceItalic = false;
        bool sourceUnderline = false;
        int sourceAlign = alignCenter | alignMiddle;
        bool firstSelectedHasShadow = false;
        bool firstSelectedIsLocked = false;
    };

    struct Result
    {
        bool enable = true;
        bool setsCheck = false;  // the rule also decides the check mark
        bool check = false;
    };

    // False for Rule::none (the command stays enabled and keeps its check mark); otherwise `out` is the answer.
    static bool Evaluate(Rule rule, const State& state, Result& out);
};
