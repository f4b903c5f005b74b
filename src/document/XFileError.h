// The message of a failed file operation as the user reads it: what failed, naming the file, then why. Saving,
// opening and exporting word their failures alike through it.
#pragma once

#include "core/XString.h"

class XFileError
{
public:
    // The text `key` of the text table with `path` put in, and `reason` on a line of its own when there is one.
    static XString Message(const char* key, const XString& path, const XString& reason);
    // The system's reason for error number `error`, or nothing when it gave none.
    static XString SystemReason(int error);
    // Why a file that is not a regular file is refused.
    static XString NotRegularReason();
};
