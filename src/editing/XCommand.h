// Base of every undoable change. The history (XCmdManager::Execute) runs a command once and keeps it for undo
// and redo. A command holds the model objects it acts on and nothing else: never a window or a controller,
// because the views of a page come and go while the history keeps its commands.
#pragma once

#include "core/XObject.h"
#include "core/XString.h"

class XCommand : public XObject
{
    X_DECLARE_CLASS(XCommand)

public:
    explicit XCommand(const XString& name);
    XCommand(const XCommand&) = delete;
    XCommand& operator=(const XCommand&) = delete;
    // Concrete commands release the references they hold here, deleting objects nothing else holds.
    ~XCommand() override;

    // Makes the change the first time, when the history executes the command: by default the same as Redo. A
    // command handed over after a tool already changed the model live overrides it to do nothing more, so that
    // the change is made exactly once.
    virtual void Do();
    // Makes the change again after an undo.
    virtual void Redo() = 0;
    // Takes the change back.
    virtual void Undo() = 0;

    // Whether the command changes what a document is. A command that only changes how the document is looked at
    // (which page is shown) answers false: it is an undo step, but the history does not count it as a
    // modification.
    virtual bool CountsAsEdit() const { return true; }

    // Identifies the command in code; never shown to the user.
    const XString& GetName() const { return name; }

protected:
    XString name;
};
