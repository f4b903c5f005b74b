/*
 * Makes a command's first run the same as its Redo.
 */
#include "editing/XCommand.h"

X_IMPLEMENT_CLASS(XCommand, XObject)

XCommand::XCommand(const XString& name) : name(name) {}

XCommand::~XCommand() = default;

void XCommand::Do()
{
    Redo();
}
