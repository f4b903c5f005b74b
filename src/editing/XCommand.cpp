#include "editing/XCommand.h"

X_IMPLEMENT_CLASS(XCommand, XObject)

XCommand::XCommand(XCanvasController* controller, const XString& name) : controller(controller), name(name) {}

XCommand::~XCommand() = default;
