#include "app/XCommandRules.h"

#include "app/XCommandIds.h"

namespace
{
using Ids = XCommandIds;

bool InRange(int id, int first, int last)
{
    return id >= first && id <= last;
}

// The check mark of a style tool from the source's font and alignment; false for the two font boxes.
bool StyleCheck(int id, const XCommandRules::State& s)
{
    const int horizontal = s.sourceAlign & (XCommandRules::alignCenter | XCommandRules::alignRight);
    const int vertical = s.sourceAlign & (XCommandRules::alignMiddle | XCommandRules::alignBottom);
    switch (id) {
    case Ids::idBold:
        return s.sourceBold;
    case Ids::idItalic:
        return s.sourceItalic;
    case Ids::idUnderline:
        return s.sourceUnderline;
    case Ids::idAlignLeft:
        return horizontal == 0;
    case Ids::idAlignCenter:
        return (s.sourceAlign & XCommandRules::alignCenter) != 0;
    case Ids::idAlignRight:
        return (s.sourceAlign & XCommandRules::alignRight) != 0;
    case Ids::idAlignTop:
        return vertical == 0;
    case Ids::idAlignMiddle:
        return (s.sourceAlign & XCommandRules::alignMiddle) != 0;
    case Ids::idAlignBottom:
        return (s.sourceAlign & XCommandRules::alignBottom) != 0;
    default:
        return false;
    }
}
} // namespace

XCommandRules::Rule XCommandRules::RuleFor(int id)
{
    switch (id) {
    case Ids::idSave:
        return Rule::save;
    case Ids::idSaveAll:
        return Rule::saveAll;
    case Ids::idUndo:
        return Rule::undo;
    case Ids::idRedo:
        return Rule::redo;
    case Ids::idPaste:
        return Rule::paste;
    case Ids::idGroup:
        return Rule::group;
    case Ids::idUngroup:
        return Rule::ungroup;
    case Ids::idShadow:
        return Rule::shadow;
    case Ids::idLock:
        return Rule::lock;
    default:
        break;
    }
    if (id == Ids::idSaveAs || InRange(id, Ids::idPageSetup, Ids::idPrint)
        || InRange(id, Ids::idToolPointer, Ids::idToolRotate) || InRange(id, Ids::idTextColour, Ids::idLineEnds)) {
        return Rule::documentOpen;
    }
    if (InRange(id, Ids::idCut, Ids::idDelete) || InRange(id, Ids::idBringToTop, Ids::idSendBackward)) {
        return Rule::selection;
    }
    if (InRange(id, Ids::idFontFace, Ids::idAlignBottom)) {
        return Rule::style;
    }
    return Rule::none;
}

bool XCommandRules::Evaluate(int id, const State& s, Result& out)
{
    const Rule rule = RuleFor(id);
    const bool onPage = s.documentOpen && s.hasController;
    const bool selected = onPage && s.selectionCount > 0;
    out = Result();
    switch (rule) {
    case Rule::none:
        return false;
    case Rule::documentOpen:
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
    case Rule::style:
        out.enable = s.documentOpen;
        out.setsCheck = id != Ids::idFontFace && id != Ids::idFontSize;
        out.check = StyleCheck(id, s);
        break;
    case Rule::shadow:
        out.enable = selected;
        out.setsCheck = true;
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
