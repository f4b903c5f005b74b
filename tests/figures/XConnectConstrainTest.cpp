/*
 * Checks how a connect constraint keeps its listeners and passes a link on to them. The listeners
 * add themselves to one list shared through a pointer, which shows both who was told and in what
 * order. The tests call NotifyConnected directly, so no ports are needed.
 */
#include "figures/XConnectConstrain.h"

#include <gtest/gtest.h>

#include <vector>

#include "figures/XConnObject.h"
#include "figures/XConnectionListener.h"

namespace {

class XRecordingListener : public XConnectionListener
{
public:
    explicit XRecordingListener(std::vector<const XRecordingListener*>* told) : told(told) {}

    void OnConnected(XConnectConstrain* constrain, XConnObject* link) override
    {
        told->push_back(this);
        lastConstrain = constrain;
        lastLink = link;
        // Runs while the constraint is still going through its listeners, so the list changes in
        // the middle of that walk.
        if (removeOnCall != nullptr) {
            constrain->RemoveListener(removeOnCall);
        }
    }

    XConnectConstrain* lastConstrain = nullptr;  // not owned
    XConnObject* lastLink = nullptr;             // not owned
    XConnectionListener* removeOnCall = nullptr; // not owned

private:
    std::vector<const XRecordingListener*>* told;  // owned by the test
};

}  // namespace

TEST(XConnectConstrain, NotifyConnectedTellsEveryListenerOnceInOrder)
{
    std::vector<const XRecordingListener*> told;
    XRecordingListener a(&told);
    XRecordingListener b(&told);
    XConnectConstrain constrain;
    constrain.AddListener(&a);
    constrain.AddListener(&b);
    // A repeated listener and a null one are not taken: four calls leave two listeners, with a
    // still first.
    constrain.AddListener(&a);
    constrain.AddListener(nullptr);
    EXPECT_EQ(constrain.GetListeners().Count(), 2);

    XConnObject link;
    constrain.NotifyConnected(&link);
    EXPECT_EQ(told, (std::vector<const XRecordingListener*>{&a, &b}));
    EXPECT_EQ(b.lastConstrain, &constrain);
    EXPECT_EQ(b.lastLink, &link);

    constrain.RemoveListener(&a);
    told.clear();
    constrain.NotifyConnected(&link);
    EXPECT_EQ(told, (std::vector<const XRecordingListener*>{&b}));
}

TEST(XConnectConstrain, AListenerRemovedDuringNotificationIsNotToldAfterwards)
{
    std::vector<const XRecordingListener*> told;
    XRecordingListener a(&told);
    XRecordingListener b(&told);
    // a is told first and removes b before its turn.
    a.removeOnCall = &b;
    XConnectConstrain constrain;
    constrain.AddListener(&a);
    constrain.AddListener(&b);
    XConnObject link;
    constrain.NotifyConnected(&link);
    EXPECT_EQ(told, (std::vector<const XRecordingListener*>{&a}));
}
