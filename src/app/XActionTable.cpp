/*
 * Holds the one list of the frame's commands and answers lookups in it by command id. The list is
 * built on the first call of All and lasts until the program ends, so its rows can be referred to
 * without copying. Each row ties an id to its text keys, its rule and an XMainFrame member
 * function, which is why the frame's full class is needed here. Find goes through the same list,
 * so both functions hand out the same objects.
 */
#include "app/XActionTable.h"

#include "app/XCommandIds.h"
#include "app/XMainFrame.h"

#include <algorithm>

// The list is a local static: it is filled once, on the first call, and later calls only return
// the reference. Being const, it never grows or moves its rows, which keeps pointers to them
// valid.
const std::vector<XAction>& XActionTable::All()
{
    using Ids = XCommandIds;
    using Kind = XAction::Kind;
    using Rule = XCommandRules::Rule;
    // For save, save all, undo and redo, whose rules read the modified flags and the history
    // counts. Those change with each command, so waiting for idle time would show an old state.
    constexpr XAction::Update byHistory = XAction::Update::onHistoryChange;
    // Equals the field's default. A row has to spell it out only when it also gives a tipKey,
    // since that field comes after update; the cut row does so.
    constexpr XAction::Update onIdle = XAction::Update::onIdle;
    // This handler and those below each serve several rows, so the id carried by the event is what
    // tells the commands apart.
    constexpr XAction::Handler drawingTool = &XMainFrame::OnDrawingTool;
    constexpr XAction::Handler edit = &XMainFrame::OnEditCommand;
    constexpr XAction::Handler fontStyle = &XMainFrame::OnFontStyleTool;
    constexpr XAction::Handler align = &XMainFrame::OnAlignTool;
    constexpr XAction::Handler colourTool = &XMainFrame::OnColourTool;
    constexpr XAction::Handler lineTool = &XMainFrame::OnLineTool;
    constexpr XAction::Handler shadowOrLock = &XMainFrame::OnShadowOrLock;
    // A row with this handler still has its texts and its rule, but the pointer has to be tested
    // before it is used.
    constexpr XAction::Handler nothing = nullptr;

    // Values fill the fields of XAction in declaration order, so a field inserted in the middle
    // would shift every row. The cut row, for example, ends in onIdle and "menu.redo.cut", which
    // replaces the tip key "menu.cut.tips". Combo boxes have a null stem, so no key may be built
    // from it. The horizontal and vertical alignments are all radio items, yet one of each is
    // ticked at the same time; a layout therefore needs a separator between the two groups.
    static const std::vector<XAction> actions = {
        {Ids::idNew, "menu.new", Kind::normal, Rule::none, &XMainFrame::OnNew},
        {Ids::idOpen, "menu.open", Kind::normal, Rule::none, &XMainFrame::OnOpen},
        {Ids::idSave, "menu.save", Kind::normal, Rule::save, &XMainFrame::OnSave, byHistory},
        {Ids::idSaveAs, "menu.saveas", Kind::normal, Rule::documentOpen, &XMainFrame::OnSaveAs},
        {Ids::idSaveAll, "menu.saveall", Kind::normal, Rule::saveAll, &XMainFrame::OnSaveAll, byHistory},
        {Ids::idPageSetup, "menu.printsetup", Kind::normal, Rule::documentOpen, &XMainFrame::OnPageSetup},
        {Ids::idPrintPreview, "menu.printpreview", Kind::normal, Rule::documentOpen, &XMainFrame::OnPrintPreview},
        {Ids::idPrint, "menu.print", Kind::normal, Rule::documentOpen, &XMainFrame::OnPrint},
        {Ids::idExit, "menu.exit", Kind::normal, Rule::none, &XMainFrame::OnExit},
        {Ids::idCut, "menu.cut", Kind::normal, Rule::selection, edit, onIdle, "menu.redo.cut"},
        {Ids::idCopy, "menu.copy", Kind::normal, Rule::selection, edit},
        {Ids::idDelete, "menu.delete", Kind::normal, Rule::selection, edit},
        {Ids::idPaste, "menu.paste", Kind::normal, Rule::paste, edit},
        {Ids::idUndo, "menu.undo", Kind::normal, Rule::undo, &XMainFrame::OnUndo, byHistory},
        {Ids::idRedo, "menu.redo", Kind::normal, Rule::redo, &XMainFrame::OnRedo, byHistory},
        {Ids::idSelectAll, "menu.selectall", Kind::normal, Rule::none, edit},
        {Ids::idSnap, "menu.snap", Kind::check, Rule::none, &XMainFrame::OnSnap},
        {Ids::idGroup, "menu.group", Kind::normal, Rule::group, edit},
        {Ids::idUngroup, "menu.ungroup", Kind::normal, Rule::ungroup, edit},
        {Ids::idBringToTop, "menu.bringtop", Kind::normal, Rule::selection, edit},
        {Ids::idSendToBottom, "menu.bringbottom", Kind::normal, Rule::selection, edit},
        {Ids::idBringForward, "menu.bringfront", Kind::normal, Rule::selection, edit},
        {Ids::idSendBackward, "menu.bringback", Kind::normal, Rule::selection, edit},
        {Ids::idRenderPlain, "menu.gdinormal", Kind::radio, Rule::none, &XMainFrame::OnRenderer},
        {Ids::idRenderCairo, "menu.gdicairo", Kind::radio, Rule::none, &XMainFrame::OnRenderer},
        {Ids::idAbout, "menu.about", Kind::normal, Rule::none, &XMainFrame::OnAbout},
        {Ids::idToolPointer, "tool.pointer", Kind::radio, Rule::documentOpen, drawingTool},
        {Ids::idToolConnector, "tool.connector", Kind::radio, Rule::documentOpen, drawingTool},
        {Ids::idToolText, "tool.text", Kind::radio, Rule::documentOpen, drawingTool},
        {Ids::idToolRect, "tool.rect", Kind::radio, Rule::documentOpen, drawingTool},
        {Ids::idToolEllipse, "tool.ellipse", Kind::radio, Rule::documentOpen, drawingTool},
        {Ids::idToolLine, "tool.line", Kind::radio, Rule::documentOpen, drawingTool},
        {Ids::idToolRotate, "menu.rotate", Kind::radio, Rule::documentOpen, drawingTool},
        {Ids::idZoom, nullptr, Kind::comboBox, Rule::none, &XMainFrame::OnZoom},
        {Ids::idHelpContents, "help.contents", Kind::normal, Rule::none, nothing},
        {Ids::idFontFace, nullptr, Kind::comboBox, Rule::styleBox, &XMainFrame::OnFontFace},
        {Ids::idFontSize, nullptr, Kind::comboBox, Rule::styleBox, &XMainFrame::OnFontSize},
        {Ids::idBold, "font.bold", Kind::check, Rule::bold, fontStyle},
        {Ids::idItalic, "font.italic", Kind::check, Rule::italic, fontStyle},
        {Ids::idUnderline, "font.underline", Kind::check, Rule::underline, fontStyle},
        {Ids::idAlignLeft, "align.left", Kind::radio, Rule::alignLeft, align},
        {Ids::idAlignCenter, "align.center", Kind::radio, Rule::alignCenter, align},
        {Ids::idAlignRight, "align.right", Kind::radio, Rule::alignRight, align},
        {Ids::idAlignTop, "align.top", Kind::radio, Rule::alignTop, align},
        {Ids::idAlignMiddle, "align.middle", Kind::radio, Rule::alignMiddle, align},
        {Ids::idAlignBottom, "align.bottom", Kind::radio, Rule::alignBottom, align},
        {Ids::idTextColour, "text.color", Kind::dropDown, Rule::documentOpen, colourTool},
        {Ids::idLineColour, "line.color", Kind::dropDown, Rule::documentOpen, colourTool},
        {Ids::idFillColour, "fill.color", Kind::dropDown, Rule::documentOpen, colourTool},
        {Ids::idLineWeight, "line.weight", Kind::dropDown, Rule::documentOpen, lineTool},
        {Ids::idLinePattern, "line.pattern", Kind::dropDown, Rule::documentOpen, lineTool},
        {Ids::idLineEnds, "line.ends", Kind::dropDown, Rule::documentOpen, lineTool},
        {Ids::idLock, "lock.add", Kind::check, Rule::lock, shadowOrLock},
        {Ids::idShadow, "shadow.show", Kind::check, Rule::shadow, shadowOrLock},
        {Ids::idClose, "menu.close", Kind::normal, Rule::documentOpen, &XMainFrame::OnCloseDocument},
        {Ids::idExport, "menu.export", Kind::normal, Rule::documentOpen, &XMainFrame::OnExport},
        {Ids::idZoomIn, "menu.zoomin", Kind::normal, Rule::documentOpen, &XMainFrame::OnZoom},
        {Ids::idZoomOut, "menu.zoomout", Kind::normal, Rule::documentOpen, &XMainFrame::OnZoom},
        {Ids::idZoomActual, "menu.zoomactual", Kind::normal, Rule::documentOpen, &XMainFrame::OnZoom},
    };
    return actions;
}

// Compares ids row by row and does not rely on their order. Were an id listed twice, the first row
// would win and the second could not be reached from here.
const XAction* XActionTable::Find(int id)
{
    // Must stay a reference: with a copy, the returned pointer would point into a vector destroyed
    // at the end of this function.
    const std::vector<XAction>& actions = All();
    const auto found =
        std::find_if(actions.begin(), actions.end(), [id](const XAction& action) { return action.id == id; });
    return found != actions.end() ? &*found : nullptr;
}
