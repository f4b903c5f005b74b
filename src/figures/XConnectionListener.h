// Told by a layer's connection constraint when two ports have been joined by a link; figure layers implement it
// to add the link's connector figure.
#pragma once

class XConnectConstrain;
class XConnObject;

class XConnectionListener
{
public:
    virtual ~XConnectionListener() = default;

    virtual void OnConnected(XConnectConstrain* constrain, XConnObject* link) = 0;
};
