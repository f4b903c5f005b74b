// Connection objects: their kinds, clones and records, and which ports may be joined.
#include "figures/XConnObject.h"

#include <gtest/gtest.h>

#include <memory>

#include "figures/XConnectConstrain.h"
#include "figures/XDirLink.h"
#include "figures/XDirPortContainer.h"
#include "figures/XDirPortDesc.h"
#include "figures/XFigFactory.h"
#include "figures/XFigLayer.h"
#include "figures/XLink.h"
#include "figures/XPortContainer.h"
#include "figures/XPortDesc.h"
#include "figures/XReadContext.h"
#include "figures/XRecordTestSupport.h"
#include "figures/XTestNode.h"

namespace {

// Lets unique_ptr give back one reference instead of deleting, so an object that something else
// still counts outlives the pointer.
struct Releaser
{
    void operator()(XObject* object) const
    {
        if (object != nullptr) {
            object->Release();
        }
    }
};
// Built straight from a raw pointer it adds no reference of its own, which suits a result that
// already carries one for the caller, as that of Connect does. Objects made with new go through
// Hold.
template <class T>
using Held = std::unique_ptr<T, Releaser>;

// Takes a reference before wrapping, so that the Release at the end of the scope has an IncRef to
// pair with. A link made with new starts at 0 and stands at 1 after Hold.
template <class T>
Held<T> Hold(T* object)
{
    object->IncRef();
    return Held<T>(object);
}

}  // namespace

TEST(XConnObject, TheFactoryMakesEveryKindAndNoOther)
{
    const XFigFactory& factory = XFigFactory::Instance();
    // Indexed by kind number, so the order is part of the check: 0 is the plain object, 3 the
    // link, 6 the directed link. A new kind needs an entry here and a higher bound in the loops
    // that run from 0 to 6.
    const XClassInfo* classes[] = {XConnObject::ClassInfo(),    XPortDesc::ClassInfo(),
                                   XPortContainer::ClassInfo(), XLink::ClassInfo(),
                                   XDirPortDesc::ClassInfo(),   XDirPortContainer::ClassInfo(),
                                   XDirLink::ClassInfo()};
    for (int kind = 0; kind <= 6; ++kind) {
        Held<XConnObject> object(factory.CreateConnObject(kind));
        ASSERT_NE(object, nullptr) << "kind " << kind;
        EXPECT_EQ(object->GetKind(), kind);
        // Compares the exact class. IsKindOf would also accept a derived class and so miss a
        // mix-up between a link and a directed link.
        EXPECT_EQ(object->GetClassInfo(), classes[kind]) << "kind " << kind;
        EXPECT_TRUE(object->GetName().IsEmpty());
    }
    // One below the range, one above it and one far outside: the factory answers null, not a
    // fallback object.
    for (int kind : {-1, 7, 100}) {
        EXPECT_EQ(factory.CreateConnObject(kind), nullptr) << "kind " << kind;
    }
}

// Clone keeps the name but neither the kind nor the class: a directed link, too, gives a plain
// object. The clone has an id of its own, because records refer to objects by id and two equal ids
// could not be told apart.
TEST(XConnObject, EveryKindClonesToAPlainNamedObject)
{
    for (int kind = 0; kind <= 6; ++kind) {
        Held<XConnObject> object(XFigFactory::Instance().CreateConnObject(kind));
        object->SetName("TOP_CENTER");
        Held<XConnObject> clone(object->Clone());
        EXPECT_EQ(clone->GetKind(), XConnObject::PlainKind) << "kind " << kind;
        EXPECT_EQ(clone->GetClassInfo(), XConnObject::ClassInfo());
        EXPECT_STREQ(clone->GetName().CStr(), "TOP_CENTER");
        EXPECT_NE(clone->GetId(), object->GetId());
    }
}

TEST(XConnObject, RecordsOfEveryKindReadBackWithTheirReferences)
{
    Held<XDirPortContainer> container = Hold(new XDirPortContainer("box"));
    Held<XDirPortDesc> source = Hold(new XDirPortDesc("out", container.get(), XDirPortDesc::sourceDirection));
    Held<XDirPortDesc> sink = Hold(new XDirPortDesc("in", container.get(), 0));
    Held<XDirLink> link = Hold(new XDirLink("wire"));
    // Joined before anything is written, so that the link's record names both ends and the sink
    // must come back connected.
    ASSERT_TRUE(link->Init(nullptr, source.get(), sink.get()));

    // This order fixes the places in the vector filled below: 0 the container, 1 the source, 2 the
    // sink, 3 the link. The casts after the reading rely on it.
    const XConnObject* written[] = {container.get(), source.get(), sink.get(), link.get()};
    const XByteArray bytes = Written([&](XDataOutputStream& out) {
        for (const XConnObject* object : written) {
            // The kind goes in front of each record because Read fills an object that already
            // exists; the reading side needs the number first to have the factory make the right
            // class.
            out.WriteInt32(object->GetKind());
            object->Write(out);
        }
    });

    XReadContext context;
    std::vector<Held<XConnObject>> read;
    ASSERT_TRUE(ReadFromBytes(bytes, [&](XDataInputStream& in) {
        for (int i = 0; i < 4; ++i) {
            int32_t kind = 0;
            in.ReadInt32(kind);
            XConnObject* object = XFigFactory::Instance().CreateConnObject(kind);
            // A kind the factory does not know ends the reading here, before Read could be called
            // on null.
            if (object == nullptr) {
                return in.Reject();
            }
            // Kept before its record is parsed: a failed Read still releases the object, and it
            // stays alive until ResolveReferences has run.
            read.push_back(Hold(object));
            if (!object->Read(in, context)) {
                return false;
            }
        }
        return true;
    }));
    // Owners and link ends are stored as ids and become pointers once all four records are in, so
    // this has to come before the getters below are asked.
    context.ResolveReferences();
    auto* readSource = static_cast<XDirPortDesc*>(read[1].get());
    auto* readSink = static_cast<XDirPortDesc*>(read[2].get());
    auto* readLink = static_cast<XDirLink*>(read[3].get());
    EXPECT_STREQ(read[0]->GetName().CStr(), "box");
    EXPECT_EQ(readSource->GetOwner(), read[0].get());
    EXPECT_EQ(readSink->GetOwner(), read[0].get());
    EXPECT_EQ(readSource->GetDirection(), XDirPortDesc::sourceDirection);
    EXPECT_TRUE(readSink->IsConnected());
    EXPECT_EQ(readLink->GetFrom(), readSource);
    EXPECT_EQ(readLink->GetTo(), readSink);
    EXPECT_STREQ(readLink->GetName().CStr(), "wire");

    const XByteArray again = Written([&](XDataOutputStream& out) {
        for (const Held<XConnObject>& object : read) {
            out.WriteInt32(object->GetKind());
            object->Write(out);
        }
    });
    // The ids in the order the records hold them: the container has its own, each port its own and
    // its owner's, the link its own and those of its two ends, which makes 1 + 2 + 2 + 3 = 8. The
    // objects read back have other ids, so idsB must list the matching ones place by place.
    const std::vector<int32_t> idsA{container->GetId(), source->GetId(), container->GetId(), sink->GetId(),
                                    container->GetId(), link->GetId(),   source->GetId(),    sink->GetId()};
    const std::vector<int32_t> idsB{read[0]->GetId(), read[1]->GetId(), read[0]->GetId(), read[2]->GetId(),
                                    read[0]->GetId(), read[3]->GetId(), read[1]->GetId(), read[2]->GetId()};
    EXPECT_TRUE(SameExceptIds(bytes, idsA, again, idsB));
}

TEST(XConnObject, ReferencesToObjectsOfTheWrongClassStayEmpty)
{
    // A descriptor whose owner id names another descriptor; a link whose start names a container and whose
    // end names nothing read.
    Held<XPortContainer> container = Hold(new XPortContainer());
    Held<XPortDesc> port = Hold(new XPortDesc("p", container.get()));
    XReadContext context;
    // Puts the port under the container's id, so the owner id in the port's record leads to a
    // descriptor where a container is wanted.
    context.MapId(container->GetId(), port.get());
    constexpr int32_t containerId = 4343;
    // The real container under a second id, for the link to name as its start, where a port is
    // wanted.
    context.MapId(containerId, container.get());
    Held<XPortDesc> readPort = Hold(new XPortDesc());
    Held<XLink> readLink = Hold(new XLink());
    const XByteArray portBytes = Stored(*port);
    const XByteArray linkBytes = Written([&](XDataOutputStream& out) {
        // A link record laid out by hand: the id 77, a zero byte, the name, then the ids of start
        // and end. 4343 leads to the container; 4242 is not mapped at all.
        out.WriteInt32(77).WriteByte(0).WriteString("l").WriteInt32(containerId).WriteInt32(4242);
    });
    // Both reads succeed. A reference that leads to the wrong class or nowhere does not spoil the
    // record; it ends as null once the references are resolved.
    ASSERT_TRUE(ReadFromBytes(portBytes, [&](XDataInputStream& in) { return readPort->Read(in, context); }));
    ASSERT_TRUE(ReadFromBytes(linkBytes, [&](XDataInputStream& in) { return readLink->Read(in, context); }));
    context.ResolveReferences();
    EXPECT_EQ(readPort->GetOwner(), nullptr);
    EXPECT_EQ(readLink->GetFrom(), nullptr);
    EXPECT_EQ(readLink->GetTo(), nullptr);
}

TEST(XConnObject, TruncatedRecordsAreRefused)
{
    Held<XPortContainer> container = Hold(new XPortContainer("c"));
    Held<XDirPortDesc> port = Hold(new XDirPortDesc("p", container.get(), 1));
    const XByteArray bytes = Stored(*port);
    // Stops one byte short, since the full length is a valid record. The context and the copy are
    // new in each round, so nothing read from a shorter prefix can help a longer one.
    for (int len = 0; len < bytes.Length(); ++len) {
        XReadContext context;
        Held<XDirPortDesc> copy = Hold(new XDirPortDesc());
        EXPECT_FALSE(ReadFromBytes(Prefix(bytes, len), [&](XDataInputStream& in) { return copy->Read(in, context); }))
            << "length " << len;
    }
}

// Which two ports may be joined, by the kinds of their descriptors and containers.
namespace {

// The roles a port can play in a table row; Make turns each into a real object.
enum class PortKind
{
    Plain,           // an undirected descriptor of a plain container
    TakenPlain,      // the same, already linked
    Orphan,          // an undirected descriptor without a container
    Source,          // a directed source of a directed container
    Destination,     // a directed destination of a directed container
    TakenSource,     // a directed source already linked
    // a directed destination already linked; of the three linked roles the one that takes no
    // further link
    TakenDestination,
    DirectedInPlain, // a directed destination of a plain container
    NotAPort,        // a container offered as a port
};

// One row of the table: two roles and whether they may be joined.
struct ConnectCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    PortKind from;
    PortKind to;
    bool allowed;
};

// Makes the two ports of a row and keeps them alive until the test ends. There is one container of
// each sort, so two plain ports share theirs, and the row PlainPorts expects that to be no
// obstacle.
class ConnectPermission : public ::testing::TestWithParam<ConnectCase>
{
protected:
    // Returns a borrowed pointer; the reference goes into held. Two calls with the same role give
    // two distinct objects, so no row joins a port to itself.
    XConnObject* Make(PortKind kind)
    {
        XConnObject* made = nullptr;
        switch (kind) {
        case PortKind::Plain:
        case PortKind::TakenPlain: made = new XPortDesc("p", plain.get()); break;
        case PortKind::Orphan: made = new XPortDesc("o"); break;
        case PortKind::Source:
        case PortKind::TakenSource: made = new XDirPortDesc("s", directed.get(), XDirPortDesc::sourceDirection); break;
        case PortKind::Destination:
        case PortKind::TakenDestination: made = new XDirPortDesc("d", directed.get(), 0); break;
        // Differs from Destination only in its container, so the refusal of this row shows that
        // the container's class counts as well as the descriptor's.
        case PortKind::DirectedInPlain: made = new XDirPortDesc("x", plain.get(), 0); break;
        case PortKind::NotAPort: made = new XPortContainer(); break;
        }
        // Sets the mark directly, without a link behind it. The cast fits because NotAPort, the
        // one role that is no descriptor, is not among these three.
        if (kind == PortKind::TakenPlain || kind == PortKind::TakenSource || kind == PortKind::TakenDestination) {
            static_cast<XPortDesc*>(made)->SetConnected(true);
        }
        held.push_back(Hold(made));
        return made;
    }

    // Members go in reverse order of declaration, so held lets the ports go before the containers;
    // keep it last.
    Held<XPortContainer> plain = Hold(new XPortContainer());
    Held<XDirPortContainer> directed = Hold(new XDirPortContainer());
    std::vector<Held<XConnObject>> held;
};

}  // namespace

TEST_P(ConnectPermission, ConstraintAnswersAndConnectsAccordingly)
{
    const ConnectCase& c = GetParam();
    XConnectConstrain constrain;
    XConnObject* from = Make(c.from);
    XConnObject* to = Make(c.to);
    // Asked before Connect, which marks a directed destination as taken and would turn the answer
    // to false.
    EXPECT_EQ(constrain.CanConnect(from, to), c.allowed);
    // The result already carries the caller's reference, so it is wrapped without Hold. The count
    // of 1 checked below shows that nothing else holds the new link.
    Held<XLink> link(constrain.Connect(from, to, nullptr));
    EXPECT_EQ(link != nullptr, c.allowed);
    if (link != nullptr) {
        // The ends stay as they were given. In the row DestinationToSource the link starts at the
        // destination and is not turned round.
        EXPECT_EQ(link->GetFrom(), from);
        EXPECT_EQ(link->GetTo(), to);
        EXPECT_EQ(link->GetRefCount(), 1);
        // The link's class follows the ports. Looking at one end is enough, because the allowed
        // rows join two plain or two directed ports.
        const bool directed = from->IsKindOf(XDirPortDesc::ClassInfo());
        EXPECT_EQ(link->IsKindOf(XDirLink::ClassInfo()), directed);
    }
}

// The rows spell out the rules: both ends must be ports with a container; plain joins plain even
// when already linked; a directed pair needs one source and one free destination, in either order;
// plain and directed do not mix.
INSTANTIATE_TEST_SUITE_P(
    XConnectConstrain, ConnectPermission,
    ::testing::Values(ConnectCase{"PlainPorts", PortKind::Plain, PortKind::Plain, true},
                      ConnectCase{"PlainPortsJoinedBefore", PortKind::TakenPlain, PortKind::TakenPlain, true},
                      ConnectCase{"PortWithoutContainer", PortKind::Orphan, PortKind::Plain, false},
                      ConnectCase{"ToPortWithoutContainer", PortKind::Plain, PortKind::Orphan, false},
                      ConnectCase{"SourceToDestination", PortKind::Source, PortKind::Destination, true},
                      ConnectCase{"DestinationToSource", PortKind::Destination, PortKind::Source, true},
                      ConnectCase{"TwoDestinations", PortKind::Destination, PortKind::Destination, false},
                      ConnectCase{"TwoSources", PortKind::Source, PortKind::Source, false},
                      ConnectCase{"LinkedSourceTakesMore", PortKind::TakenSource, PortKind::Destination, true},
                      ConnectCase{"LinkedDestinationTakesNoMore", PortKind::Source, PortKind::TakenDestination,
                                  false},
                      ConnectCase{"PlainToDirected", PortKind::Plain, PortKind::Destination, false},
                      ConnectCase{"DirectedToPlain", PortKind::Source, PortKind::Plain, false},
                      ConnectCase{"DirectedPortOfPlainContainer", PortKind::Source, PortKind::DirectedInPlain,
                                  false},
                      ConnectCase{"ContainerIsNoPort", PortKind::NotAPort, PortKind::Plain, false},
                      ConnectCase{"ToContainer", PortKind::Plain, PortKind::NotAPort, false}),
    [](const ::testing::TestParamInfo<ConnectCase>& info) { return std::string(info.param.name); });

TEST(XConnectConstrain, ConnectMarksBothEndsAndTellsTheListenersOnce)
{
    Held<XDirPortContainer> container = Hold(new XDirPortContainer());
    Held<XDirPortDesc> source = Hold(new XDirPortDesc("s", container.get(), XDirPortDesc::sourceDirection));
    Held<XDirPortDesc> sink = Hold(new XDirPortDesc("d", container.get(), 0));
    XConnectConstrain constrain;
    struct Counter : XConnectionListener
    {
        void OnConnected(XConnectConstrain*, XConnObject* link) override { links.push_back(link); }
        std::vector<XConnObject*> links;
    } counter;
    constrain.AddListener(&counter);
    Held<XLink> link(constrain.Connect(source.get(), sink.get(), nullptr));
    ASSERT_NE(link, nullptr);
    // One entry, so the listener was told once, and with the very link that Connect returned.
    EXPECT_EQ(counter.links, std::vector<XConnObject*>{link.get()});
    EXPECT_TRUE(sink->IsConnected());
    EXPECT_FALSE(source->IsConnected());  // a source stays open
    // The destination is taken now.
    Held<XDirPortDesc> second = Hold(new XDirPortDesc("s2", container.get(), XDirPortDesc::sourceDirection));
    // A refused attempt returns null and tells no listener, so the list keeps its single entry.
    EXPECT_EQ(constrain.Connect(second.get(), sink.get(), nullptr), nullptr);
    EXPECT_EQ(counter.links.size(), 1u);
}

TEST(XConnectConstrain, AGivenLinkIsUsedAndComesBackWithAReferenceForTheCaller)
{
    Held<XPortContainer> container = Hold(new XPortContainer());
    Held<XPortDesc> a = Hold(new XPortDesc("a", container.get()));
    Held<XPortDesc> b = Hold(new XPortDesc("b", container.get()));
    Held<XLink> given = Hold(new XLink("given"));
    XConnectConstrain constrain;
    // Connect adds a reference even to a link the caller already holds: Hold makes it 1, Connect
    // 2, and the two holders release one each. Wrapping this result in Hold would leave one
    // reference that nobody gives back.
    Held<XLink> link(constrain.Connect(a.get(), b.get(), given.get()));
    EXPECT_EQ(link.get(), given.get());
    EXPECT_EQ(given->GetRefCount(), 2);
    EXPECT_EQ(given->GetFrom(), a.get());
}

TEST(XFigLayer, JoinsOnlyPortsOfItsOwnShapes)
{
    // Given to the layer and not deleted here; the raw pointer is kept to call Connect while the
    // layer lives.
    auto* constrain = new XConnectConstrain();
    XFigLayer layer(constrain);
    auto* inLayer = new XTestNode(0, 0, 100, 50);
    auto* other = new XTestNode(0, 0, 100, 50);
    auto* elsewhere = new XTestNode(200, 0, 100, 50);
    for (XNodeFig* node : {inLayer, other, elsewhere}) {
        node->Initialize(0);
    }
    layer.AddFig(inLayer);
    layer.AddFig(other);
    // The layer never gets this node, so the test holds it.
    Held<XNodeFig> outside = Hold<XNodeFig>(elsewhere);
    // Ports are found by position. On a node of 100 by 50 at the origin, (50, 0) is the middle of
    // the top edge and (100, 25) that of the right edge; for the node at x = 200 the top middle
    // lies at 200 + 50 = 250.
    XConnObject* a = inLayer->PortDescAt(50, 0);
    XConnObject* b = other->PortDescAt(100, 25);
    XConnObject* c = elsewhere->PortDescAt(250, 0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(c, nullptr);
    // A shape the layer does not hold (one inside a group, or none at all) is refused, and nothing is marked.
    EXPECT_EQ(constrain->Connect(a, c, nullptr), nullptr);
    EXPECT_FALSE(static_cast<XPortDesc*>(a)->IsConnected());
    EXPECT_FALSE(static_cast<XPortDesc*>(c)->IsConnected());
    // The same first port is accepted with a partner from the layer, so the refusal above was due
    // to the other shape.
    Held<XLink> link(constrain->Connect(a, b, nullptr));
    EXPECT_NE(link, nullptr);
}
