// Told when a figure leaves a layer, before the layer gives up its reference, so that whoever points at the
// figure without holding it (a page's selection) lets go while the figure still exists. Layers tell their
// drawings; drawings tell the page's editing objects.
#pragma once

class XFig;

class XFigRemovalListener
{
public:
    virtual ~XFigRemovalListener() = default;

    virtual void OnFigRemoved(XFig* fig) = 0;
};
