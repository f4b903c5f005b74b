// The enable and check rules of the main frame's commands, from the state the frame gathers: each command's rule
// as the action table names it.
#include "app/XActionTable.h"
#include "app/XCommandIds.h"
#include "app/XCommandRules.h"
#include "app/XToolChoice.h"
#include "figures/XFigFactory.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

namespace
{
using Ids = XCommandIds;
using State = XCommandRules::State;

// The answer of command `id`'s rule; false, and a failure, when the table has no action `id`.
bool Evaluate(int id, const State& state, XCommandRules::Result& out)
{
    // An id missing from the table leaves `out` as the caller passed it. A listed action whose
    // rule is none is expected to answer false too, but without recording a failure, and
    // CommandsThatAlwaysWorkHaveNoRule depends on telling the two apart.
    const XAction* action = XActionTable::Find(id);
    if (action == nullptr) {
        ADD_FAILURE() << "no action " << id;
        return false;
    }
    return XCommandRules::Evaluate(action->rule, state, out);
}

State NoDocument()
{
    // The defaults of State stand for a frame with nothing open. The other builders start from the
    // same defaults, so a changed default in XCommandRules reaches every case that uses them.
    return State();
}

State DocumentWithoutPage()
{
    // hasController keeps its default here; setting it is the one thing OnPage adds before it runs
    // `change`. Cases that need a document but no current page use this builder.
    State s;
    s.documentOpen = true;
    return s;
}

State OnPage(std::function<void(State&)> change = nullptr)
{
    // `change` runs last, so it can override what the builder set. Without an argument the
    // std::function is empty, and calling an empty one would throw, hence the test before the
    // call.
    State s = DocumentWithoutPage();
    s.hasController = true;
    if (change) {
        change(s);
    }
    return s;
}

// Every state on a page that would enable every rule, but without an open document.
State EverythingButDocument()
{
    State s = OnPage([](State& s) {
        s.documentModified = true;
        s.undoCount = 3;
        s.redoCount = 3;
        s.selectionCount = 1;
        s.singleSelectionIsGroup = true;
        s.clipboardOffersData = true;
    });
    // This has to come after OnPage, which opens the document on the way. hasController and the
    // counts stay set, so a rule that looked at those alone would answer enabled and be caught.
    s.documentOpen = false;
    return s;
}

// One row of the table. `what` is both the failure message and the source of the test's name, so
// it must remain unique once its spaces and punctuation have become underscores.
struct EnableCase
{
    const char* what;
    int id;
    State state;
    bool enabled;
};

// Empty on purpose of type: it only binds EnableCase as the parameter that GetParam returns.
class CommandEnableRules : public ::testing::TestWithParam<EnableCase>
{
};

TEST_P(CommandEnableRules, EnableTheCommandOnlyWhenItCanAct)
{
    const EnableCase& c = GetParam();
    XCommandRules::Result result;
    // An action that is missing or has no rule ends the case here, since `result` would then hold
    // no answer worth comparing.
    ASSERT_TRUE(Evaluate(c.id, c.state, result)) << c.what;
    EXPECT_EQ(c.enabled, result.enable) << c.what;
}

// Many rules appear in pairs on both sides of their limit. Group is off with selectionCount 1 and
// on with 2; ungroup is on with 1 and singleSelectionIsGroup, yet off with 2 and the same flag, so
// the flag alone must not enable it. The array is filled before main runs, lambdas included.
const EnableCase enableCases[] = {
    {"save without a document", Ids::idSave, NoDocument(), false},
    {"save of an unmodified document", Ids::idSave, OnPage(), false},
    {"save of a modified document", Ids::idSave, OnPage([](State& s) { s.documentModified = true; }), true},
    {"save as without a document", Ids::idSaveAs, NoDocument(), false},
    {"save as with a document", Ids::idSaveAs, DocumentWithoutPage(), true},
    {"save all with nothing modified", Ids::idSaveAll, OnPage(), false},
    {"save all with another document modified", Ids::idSaveAll, OnPage([](State& s) { s.anyModified = true; }),
     true},
    {"page setup without a document", Ids::idPageSetup, NoDocument(), false},
    {"print preview with a document", Ids::idPrintPreview, DocumentWithoutPage(), true},
    {"print without a document", Ids::idPrint, NoDocument(), false},
    {"print with a document", Ids::idPrint, DocumentWithoutPage(), true},

    {"undo without a document", Ids::idUndo, EverythingButDocument(), false},
    // The history is the selected document's: no current page is needed.
    {"undo without a current page", Ids::idUndo, [] { State s = DocumentWithoutPage(); s.undoCount = 2; return s; }(),
     true},
    {"undo with an empty history", Ids::idUndo, OnPage(), false},
    {"undo with something to undo", Ids::idUndo, OnPage([](State& s) { s.undoCount = 1; }), true},
    {"undo with only something to redo", Ids::idUndo, OnPage([](State& s) { s.redoCount = 1; }), false},
    {"redo with an empty redo list", Ids::idRedo, OnPage([](State& s) { s.undoCount = 4; }), false},
    {"redo with something to redo", Ids::idRedo, OnPage([](State& s) { s.redoCount = 1; }), true},
    {"redo without a document", Ids::idRedo, EverythingButDocument(), false},

    {"cut without a selection", Ids::idCut, OnPage(), false},
    {"cut with a selection", Ids::idCut, OnPage([](State& s) { s.selectionCount = 1; }), true},
    {"cut without a document", Ids::idCut, EverythingButDocument(), false},
    {"copy with a selection", Ids::idCopy, OnPage([](State& s) { s.selectionCount = 2; }), true},
    {"delete without a selection", Ids::idDelete, OnPage(), false},
    {"bring to top with a selection", Ids::idBringToTop, OnPage([](State& s) { s.selectionCount = 1; }), true},
    {"send backward without a selection", Ids::idSendBackward, OnPage(), false},
    {"selection on a page that is not current", Ids::idCopy,
     [] { State s = DocumentWithoutPage(); s.selectionCount = 2; return s; }(), false},

    {"paste with an empty clipboard", Ids::idPaste, OnPage(), false},
    {"paste with clipboard data", Ids::idPaste, OnPage([](State& s) { s.clipboardOffersData = true; }), true},
    {"paste without a document", Ids::idPaste, EverythingButDocument(), false},

    {"group of one figure", Ids::idGroup, OnPage([](State& s) { s.selectionCount = 1; }), false},
    {"group of two figures", Ids::idGroup, OnPage([](State& s) { s.selectionCount = 2; }), true},
    {"ungroup of a group", Ids::idUngroup,
     OnPage([](State& s) { s.selectionCount = 1; s.singleSelectionIsGroup = true; }), true},
    {"ungroup of a plain figure", Ids::idUngroup, OnPage([](State& s) { s.selectionCount = 1; }), false},
    {"ungroup of a group among others", Ids::idUngroup,
     OnPage([](State& s) { s.selectionCount = 2; s.singleSelectionIsGroup = true; }), false},

    {"pointer tool without a document", Ids::idToolPointer, NoDocument(), false},
    {"rotate tool with a document", Ids::idToolRotate, DocumentWithoutPage(), true},
    {"line tool without a document", Ids::idToolLine, NoDocument(), false},
    {"font face box without a document", Ids::idFontFace, NoDocument(), false},
    {"bold with a document", Ids::idBold, DocumentWithoutPage(), true},
    {"align bottom without a document", Ids::idAlignBottom, NoDocument(), false},
    {"text colour with a document", Ids::idTextColour, DocumentWithoutPage(), true},
    {"arrow ends without a document", Ids::idLineEnds, NoDocument(), false},

    {"lock without a selection", Ids::idLock, OnPage(), false},
    {"shadow with a selection", Ids::idShadow, OnPage([](State& s) { s.selectionCount = 1; }), true},
};

// The last argument names each test after its row instead of its index: "save as with a document"
// becomes save_as_with_a_document.
INSTANTIATE_TEST_SUITE_P(Table, CommandEnableRules, ::testing::ValuesIn(enableCases),
                         [](const ::testing::TestParamInfo<EnableCase>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p != '\0'; ++p) {
                                 // GoogleTest takes only letters, digits and underscores in a
                                 // parameter's name. The cast is needed because isalnum is
                                 // undefined for a negative char.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

TEST(CommandRules, CommandsThatAlwaysWorkHaveNoRule)
{
    const int ids[] = {Ids::idNew,         Ids::idOpen,        Ids::idExit,  Ids::idSelectAll, Ids::idSnap,
                       Ids::idRenderPlain, Ids::idRenderCairo, Ids::idAbout, Ids::idZoom,      Ids::idHelpContents};
    for (int id : ids) {
        XCommandRules::Result result;
        EXPECT_FALSE(Evaluate(id, NoDocument(), result)) << id;
        // A false answer above could also mean an unknown id, so the action itself is looked up as
        // well; the assertion also protects the dereference that follows.
        ASSERT_NE(nullptr, XActionTable::Find(id)) << id;
        EXPECT_EQ(XCommandRules::Rule::none, XActionTable::Find(id)->rule) << id;
    }
}

TEST(CommandRules, EveryCommandWithARuleIsDisabledWithoutADocument)
{
    // The loop takes its actions from the table itself, so an action added there with a rule is
    // covered without touching this test. Actions for which Evaluate gives no answer are passed
    // over.
    for (const XAction& action : XActionTable::All()) {
        XCommandRules::Result result;
        if (XCommandRules::Evaluate(action.rule, EverythingButDocument(), result)) {
            EXPECT_FALSE(result.enable) << action.id;
        }
    }
}

// `align` is the raw alignment value, and the six flags are the expected ticks in the order of the
// `ids` array below.
struct CheckCase
{
    const char* what;
    int align;
    bool left, centre, right, top, middle, bottom;
};

TEST(CommandRules, AlignmentChecksFollowTheSourceAlignmentBits)
{
    // The horizontal and vertical parts are independent: 0x900 is 0x100 with 0x800, and its row
    // expects the centre of the 0x100 row together with the middle of the 0x800 row. Left and top
    // are what remains when no bit of their direction is set, as 0x000 shows.
    const CheckCase cases[] = {
        {"default centred and middle", 0x900, false, true, false, false, true, false},
        {"no bits: left and top", 0x000, true, false, false, true, false, false},
        {"right and bottom", 0x600, false, false, true, false, false, true},
        {"centre and top", 0x100, false, true, false, true, false, false},
        {"left and middle", 0x800, true, false, false, false, true, false},
    };
    const int ids[] = {Ids::idAlignLeft, Ids::idAlignCenter, Ids::idAlignRight,
                       Ids::idAlignTop,  Ids::idAlignMiddle, Ids::idAlignBottom};
    for (const CheckCase& c : cases) {
        State s = DocumentWithoutPage();
        s.sourceAlign = c.align;
        // Index i pairs this array with `ids`, so both must keep the same order and the same
        // length of six.
        const bool expected[] = {c.left, c.centre, c.right, c.top, c.middle, c.bottom};
        for (int i = 0; i < 6; ++i) {
            XCommandRules::Result result;
            ASSERT_TRUE(Evaluate(ids[i], s, result));
            EXPECT_TRUE(result.setsCheck) << c.what;
            EXPECT_EQ(expected[i], result.check) << c.what << " tool " << ids[i];
        }
    }
}

TEST(CommandRules, FontChecksFollowTheSourceFontAndTheBoxesHaveNone)
{
    // Of the three style flags only italic is set, so a bold or underline rule that read the wrong
    // flag would show as a tick. The face box still has a rule, since it is enabled by the
    // document, but it must leave setsCheck false.
    State s = DocumentWithoutPage();
    s.sourceItalic = true;
    XCommandRules::Result bold, italic, underline, face;
    Evaluate(Ids::idBold, s, bold);
    Evaluate(Ids::idItalic, s, italic);
    Evaluate(Ids::idUnderline, s, underline);
    Evaluate(Ids::idFontFace, s, face);
    EXPECT_FALSE(bold.check);
    EXPECT_TRUE(italic.check);
    EXPECT_FALSE(underline.check);
    EXPECT_FALSE(face.setsCheck);
    EXPECT_TRUE(face.enable);
}

TEST(CommandRules, ShadowAndLockAreTickedFromTheFirstSelectedFigureOnly)
{
    // The lock mark is left unset while the shadow mark is set: both tools must claim a tick
    // state, but with different values.
    State s = OnPage([](State& s) {
        s.selectionCount = 1;
        s.firstSelectedHasShadow = true;
    });
    XCommandRules::Result shadow, lock;
    Evaluate(Ids::idShadow, s, shadow);
    Evaluate(Ids::idLock, s, lock);
    EXPECT_TRUE(shadow.setsCheck && shadow.check);
    EXPECT_TRUE(lock.setsCheck);
    EXPECT_FALSE(lock.check);

    // A stale mark of a figure that is no longer selected does not tick the tool.
    s.selectionCount = 0;
    // `shadow` still holds the ticked, enabled result of the first call, so this passes only if
    // the evaluation overwrites both fields with false.
    Evaluate(Ids::idShadow, s, shadow);
    EXPECT_FALSE(shadow.enable);
    EXPECT_FALSE(shadow.check);
}

TEST(ToolChoice, EachDrawingToolSetsItsModeFigureTypeAndHandles)
{
    struct Expected
    {
        int id;
        int createMode;
        int figType;
        int handleMode;
    };
    // The pointer and rotate rows differ in handleMode alone, 0 against 1; both select figures and
    // name no figure type. The drawing tools are listed with literal type numbers, so a
    // renumbering in the tool table fails here.
    const Expected table[] = {
        {Ids::idToolPointer, XToolChoice::selectFigures, XFigFactory::noType, 0},
        {Ids::idToolConnector, XToolChoice::createFigures, 33, 0},
        {Ids::idToolText, XToolChoice::createFigures, 4, 0},
        {Ids::idToolRect, XToolChoice::createFigures, 3, 0},
        {Ids::idToolEllipse, XToolChoice::createFigures, 2, 0},
        {Ids::idToolLine, XToolChoice::createFigures, 32, 0},
        {Ids::idToolRotate, XToolChoice::selectFigures, XFigFactory::noType, 1},
    };
    for (const Expected& e : table) {
        const XToolChoice* choice = XToolChoice::Find(e.id);
        ASSERT_NE(nullptr, choice) << e.id;
        EXPECT_EQ(e.id, choice->commandId);
        EXPECT_EQ(e.createMode, choice->createMode) << e.id;
        EXPECT_EQ(e.figType, choice->figType) << e.id;
        EXPECT_EQ(e.handleMode, choice->handleMode) << e.id;
    }
    // Ids that belong to commands but not to drawing tools must give null, not some default
    // choice.
    EXPECT_EQ(nullptr, XToolChoice::Find(Ids::idZoom));
    EXPECT_EQ(nullptr, XToolChoice::Find(Ids::idUndo));
}
} // namespace
