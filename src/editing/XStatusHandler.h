// Where the editing code reports its status texts; the main frame implements it.
#pragma once

#include "core/XString.h"

class XStatusHandler
{
public:
    virtual ~XStatusHandler() = default;
    virtual void ShowStatus(const XString& text) {}
};
