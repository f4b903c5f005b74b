// Sets the grid step of the figure defaults for one test and puts the old one back.
#pragma once

#include "figures/XFigDefaults.h"

class XGridStepScope
{
public:
    explicit XGridStepScope(double step) : saved(XFigDefaults::Instance().GetGridStep())
    {
        XFigDefaults::Instance().SetGridStep(step);
    }
    ~XGridStepScope() { XFigDefaults::Instance().SetGridStep(saved); }
    XGridStepScope(const XGridStepScope&) = delete;
    XGridStepScope& operator=(const XGridStepScope&) = delete;

private:
    double saved;
};
