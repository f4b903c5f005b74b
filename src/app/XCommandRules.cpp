/*
 * Decides from a snapshot of the frame's state whether a command is enabled and, for some rules,
 * whether it is ticked. Evaluate works out the enabling itself and leaves the ticks of the text
 * style tools to StyleCheck. Neither keeps anything between calls, so the answer depends on the
 * arguments alone.
 */
#include "app/XCommandRules.h"

namespace
{
using Rule = XCommandRules::Rule;

// The check mark of a text style tool from the source's font and alignment.
bool StyleCheck(Rule rule, const XCommandRules::State& s)
{
    // Left and top have no bit of their own; they hold when neither other bit of their direction
    // is set. The default 0x900 gives horizontal 0x100 and vertical 0x800, so centre and middle
    // are ticked.
    const int horizontal = s.sourceAlign & (XCommandRules::alignCenter | XCommandRules::alignRight);
    const int vertical = s.sourceAlign & (XCommandRules::alignMiddle | XCommandRules::alignBottom);
    switch (rule) {
    case Rule::bold:
        return s.sourceBold;
    case Rule::italic:
        return s.sourceItalic;
    case Rule::underline:
        return s.sourceUnderline;
    case Rule::alignLeft:
        return horizontal == 0;
    case Rule::alignCenter:
        return (s.sourceAlign & XCommandRules::alignCenter) != 0;
    case Rule::alignRight:
        return (s.sourceAlign & XCommandRules::alignRight) != 0;
    case Rule::alignTop:
        return vertical == 0;
    case Rule::alignMiddle:
        return (s.sourceAlign & XCommandRules::alignMiddle) != 0;
    case Rule::alignBottom:
        return (s.sourceAlign & XCommandRules::alignBottom) != 0;
    default:
        return false;
    }
}
} // namespace

bool XCommandRules::Evaluate(Rule rule, const State& s, Result& out)
{
    // A document can be open with no current controller; rules about the selection or pasting need
    // both.
    const bool onPage = s.documentOpen && s.hasController;
    const bool selected = onPage && s.selectionCount > 0;
    // Clears what an earlier call left in `out`, so that setsCheck is true only where a case below
    // sets it.
    out = Result();
    switch (rule) {
    case Rule::none:
        return false;
    case Rule::documentOpen:
    case Rule::styleBox:
        out.enable = s.documentOpen;
        break;
    case Rule::save:
        out.enable = s.documentOpen && s.documentModified;
        break;
    case Rule::saveAll:
        out.enable = s.anyModified;
        break;
    case Rule::undo:
        out.enable = s.documentOpen && s.undoCount > 0;
        break;
    case Rule::redo:
        out.enable = s.documentOpen && s.redoCount > 0;
        break;
    case Rule::selection:
        out.enable = selected;
        break;
    case Rule::paste:
        out.enable = onPage && s.clipboardOffersData;
        break;
    case Rule::group:
        out.enable = selected && s.selectionCount > 1;
        break;
    case Rule::ungroup:
        out.enable = selected && s.selectionCount == 1 && s.singleSelectionIsGroup;
        break;
    case Rule::bold:
    case Rule::italic:
    case Rule::underline:
    case Rule::alignLeft:
    case Rule::alignCenter:
    case Rule::alignRight:
    case Rule::alignTop:
    case Rule::alignMiddle:
    case Rule::alignBottom:
        out.enable = s.documentOpen;
        out.setsCheck = true;
        // The tick follows the style source even when the tool is disabled.
        out.check = StyleCheck(rule, s);
        break;
    case Rule::shadow:
        out.enable = selected;
        out.setsCheck = true;
        // Without a selection the tick is off, whatever the flag of the first figure says.
        out.check = selected && s.firstSelectedHasShadow;
        break;
    case Rule::lock:
        out.enable = selected;
        out.setsCheck = true;
        out.check = selected && s.firstSelectedIsLocked;
        break;
    }
    return true;
}
