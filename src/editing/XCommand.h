// Base of every undoable change: the code that makes a change builds the command and hands it to the canvas
// controller's Execute, which gives it to the project's command manager.
#pragma once

#include "core/XObject.h"
#include "core/XString.h"

class XCanvasController;

class XCommand : public XObject
{
    X_DECLARE_CLASS(XCommand)

public:
    XCommand(XCanvasController* controller, const XString& name);
    XCommand(const XCommand&) = delete;
    XCommand& operator=(const XCommand&) = delete;
    // Concrete commands release the figure references they hold here, deleting figures nothing else holds.
    ~XCommand() override;

    // Makes the change (again); the manager calls it when the user redoes.
    virtual void Redo() = 0;
    // Takes the change back.
    virtual void Undo() = 0;

    XCanvasController* GetController() const { return controller; }
    // Identifies the command in code; never shown to the user.
    const XString& GetName() const { return name; }

protected:
    XCanvasController* controller;  // the page the command acts on, not owned
    XString name;
};
