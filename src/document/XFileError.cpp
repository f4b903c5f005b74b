/*
 * Builds failure texts from two parts, the text table's sentence about the file and a reason below
 * it; an empty reason simply leaves the second line out.
 */
#include "document/XFileError.h"

#include "text/XTextTable.h"

#include <cstring>

XString XFileError::Message(const char* key, const XString& path, const XString& reason)
{
    XString text = XTextTable::GuiWith(key, path);
    if (!reason.IsEmpty()) {
        text.Append("\n");
        text.Append(reason);
    }
    return text;
}

XString XFileError::SystemReason(int error)
{
    return error != 0 ? XString(std::strerror(error)) : XString();
}

XString XFileError::NotRegularReason()
{
    return XString(XTextTable::Gui("err.file.notregular"));
}
