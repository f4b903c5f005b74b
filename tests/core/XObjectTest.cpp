/*
 * Checks runtime class records, object ids and reference counting through small classes derived
 * from XObject. Three of them form the tree that the kind checks walk, while a fourth counts its
 * destructions in the test's own variable, so a deletion can be seen without touching the dead
 * object. The counting tests call IncRef, DecRef and Release by hand, because no smart pointer is
 * involved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <unordered_set>

#include "core/XObject.h"

namespace {

class XShapeObj : public XObject
{
    X_DECLARE_CLASS(XShapeObj)
};
X_IMPLEMENT_CLASS(XShapeObj, XObject)

class XBoxObj : public XShapeObj
{
    X_DECLARE_CLASS(XBoxObj)
};
X_IMPLEMENT_CLASS(XBoxObj, XShapeObj)

class XLinkObj : public XObject
{
    X_DECLARE_CLASS(XLinkObj)
};
X_IMPLEMENT_CLASS(XLinkObj, XObject)

class XCountedObj : public XObject
{
public:
    explicit XCountedObj(int* deaths) : deaths(deaths) {}
    // The counter must outlive the object, since the destructor writes through the pointer.
    ~XCountedObj() override { ++*deaths; }

private:
    int* deaths;  // counter owned by the test
};

}  // namespace

TEST(XObject, IsKindOfFollowsTheChainOfRecords)
{
    struct Case
    {
        const XClassInfo* info;
        bool box;
        bool shape;
        bool link;
    };
    // The box matches its own record, the shape's and the root's, but a shape is no box and a null
    // record matches nothing.
    const Case cases[] = {
        {XBoxObj::ClassInfo(), true, false, false},
        {XShapeObj::ClassInfo(), true, true, false},
        {XLinkObj::ClassInfo(), false, false, true},
        {XObject::ClassInfo(), true, true, true},
        {nullptr, false, false, false},
    };
    const XBoxObj box;
    const XShapeObj shape;
    const XLinkObj link;
    for (const Case& c : cases) {
        EXPECT_EQ(box.IsKindOf(c.info), c.box);
        EXPECT_EQ(shape.IsKindOf(c.info), c.shape);
        EXPECT_EQ(link.IsKindOf(c.info), c.link);
    }
    const XObject& asBase = box;
    EXPECT_EQ(asBase.GetClassInfo(), XBoxObj::ClassInfo());
    EXPECT_EQ(XBoxObj::ClassInfo()->GetBase(), XShapeObj::ClassInfo());
    EXPECT_EQ(XObject::ClassInfo()->GetBase(), nullptr);
}

TEST(XObject, IdsAreNeverZeroAndNeverRepeatWithinARun)
{
    std::unordered_set<int32_t> seen;
    for (int i = 0; i < 1000000; ++i) {
        const XObject object;
        ASSERT_NE(object.GetId(), 0);
        ASSERT_TRUE(seen.insert(object.GetId()).second) << "repeated id " << object.GetId();
    }
}

TEST(XObject, CopyGetsAFreshIdAndStartsUnshared)
{
    XShapeObj original;
    // A count of 1 on the source makes a wrongly copied count visible: both targets must still
    // show 0.
    original.IncRef();
    const XShapeObj copy(original);
    EXPECT_NE(copy.GetId(), original.GetId());
    EXPECT_EQ(copy.GetRefCount(), 0);

    XShapeObj assigned;
    const int32_t ownId = assigned.GetId();
    assigned = original;
    EXPECT_EQ(assigned.GetId(), ownId);
    EXPECT_EQ(assigned.GetRefCount(), 0);
    original.DecRef();
}

TEST(XObject, DecRefNeverDeletesReleaseDeletesAtZero)
{
    int deaths = 0;
    auto* object = new XCountedObj(&deaths);
    object->IncRef();
    object->IncRef();
    EXPECT_EQ(object->DecRef(), 1);
    EXPECT_EQ(object->DecRef(), 0);
    EXPECT_EQ(deaths, 0);
    // The object is still alive at count 0 and can be taken up again: the count goes to 2, one
    // Release leaves 1 and the next one deletes.
    object->IncRef();
    object->IncRef();
    object->Release();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(object->GetRefCount(), 1);
    object->Release();
    EXPECT_EQ(deaths, 1);
}

TEST(XObject, ReleaseOfAnUnsharedObjectDeletesIt)
{
    int deaths = 0;
    (new XCountedObj(&deaths))->Release();
    EXPECT_EQ(deaths, 1);
}
