// Told by a layer's connection constraint about links: asked before two ports are joined, and told once they
// have been. Figure layers implement it to refuse ports they do not hold and to add the link's connector figure.
#pragma once

class XConnectConstrain;
class XConnObject;
class XPortDesc;

class XConnectionListener
{
public:
    virtual ~XConnectionListener() = default;

    // Whether the listener lets `from` be joined to `to`; any listener can refuse.
    virtual bool AcceptsLink(XConnectConstrain* constrain, XPortDesc* from, XPortDesc* to) { return true; }
    virtual void OnConnected(XConnectConstrain* constrain, XConnObject* link) = 0;
};
