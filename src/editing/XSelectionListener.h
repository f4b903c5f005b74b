// Receives the changes of a page's selection; the canvas implements it to pass every change on to the main
// frame's style controls.
#pragma once

class XSelectionEvent;

class XSelectionListener
{
public:
    virtual ~XSelectionListener() = default;

    virtual void OnSelectionChanged(const XSelectionEvent& event) = 0;
};
