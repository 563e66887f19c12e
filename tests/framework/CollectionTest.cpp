// The collection in states that no described server brings about on demand.
#include <gtest/gtest.h>

#include "host/Broker.h"
#include "support/Text.h"
#include "zokbase/CmpiManagedInstanceCollection.h"
#include "zokbase/ZOKUtil.h"

namespace ZOK {
namespace {

using support::Text;

// The smallest instance the collection can hold: its path has the single key Id, so two things
// with one id and one namespace have equal paths.
class Thing final : public CmpiManagedInstance {
public:
    explicit Thing(std::string id, std::string_view ns = "root/a")
        : CmpiManagedInstance(Logger(), ns, "Thing"), _id(std::move(id)) {}

    CmpiObjectPath getPath() const override {
        auto path = newPath();
        path.addKey("Id", _id);
        return path;
    }
    CmpiInstance getInstance() const override { return newInstance(); }

private:
    std::string _id;
};

// Each end may be a managed instance or a bare object path, as the constructor is a template over
// both. The tests use a path for an end that is outside the collection, or to name a member
// without pointing to it.
class Link final : public Association {
public:
    Link(const auto& from, const auto& to) : Association(Logger(), "root/a", "Link", {"From", from}, {"To", to}) {}
};

// An association with three ends, for the cases in which a path has more than one opposite.
class Triple final : public CmpiManagedInstanceMultiAssociation {
public:
    Triple(const Thing* a, const Thing* b, const Thing* c)
        : CmpiManagedInstanceMultiAssociation(Logger(), "root/a", "Triple", {"A", a}, {"B", b}, {"C", c}) {}
};

/// A thing by its id, an association by the ids of its ends: "a-b".
std::string idOf(const CmpiObjectPath& path) {
    // Reference keys are followed recursively. For a link from a to b, the key From leads to a
    // path with Id "a" and To to one with Id "b", and the parts are joined to "a-b". An empty path
    // gives an empty string.
    std::string id;
    for (const auto& [name, value] : path.getKeys()) {
        id += (id.empty() ? "" : "-") + (value.getType() == CMPI_ref ? idOf(value.getReference()) : value.getString());
    }
    return id;
}

// Joins the ids in the order in which they are returned, so the expectations also fix the order of
// the answers.
struct Ids final : CmpiObjectPathResult {
    void returnObjectPath(const CmpiObjectPath& path) override { all += (all.empty() ? "" : " ") + idOf(path); }
    std::string all;
};

/// An object manager for which everything is a "Base".
struct CountingServices final : host::Services {
    host::Instance getInstance(const host::Path&, const host::PropertyList&) override { return {}; }
    std::vector<host::Instance> enumerateInstances(const host::Path&, const host::PropertyList&) override { return {}; }
    host::MethodResult invokeMethod(const host::Path&, const std::string&, const host::Properties&) override {
        return {};
    }
    void deliverIndication(const host::Instance&) override {}
    host::BrokerFault& brokerFault() override { return fault; }
    // Notes the class at each question, without the ancestor, so a class asked about twice appears
    // twice. The list is mutable because this method is const.
    bool isA(std::string_view className, std::string_view ancestor) const override {
        asked.emplace_back(className);
        return ancestor == "Base";
    }

    host::BrokerFault fault;
    mutable std::vector<std::string> asked;
};

// Starts each test with three unlinked things in one namespace. The collection must stay declared
// before the pointers, because their initializers create the things in it.
class Collection : public testing::Test {
protected:
    std::string all(const char* className, const char* ns = "root/a") const {
        Ids ids;
        things.enumInstanceNames(ids, {ns, className});
        return ids.all;
    }
    std::string neighbours(const CmpiObjectPath& path, const AssociatorFilter& filter = {}) const {
        Ids ids;
        things.associatorNames(ids, path, filter);
        return ids.all;
    }
    std::string links(const CmpiObjectPath& path) const {
        Ids ids;
        things.referenceNames(ids, path, {});
        return ids.all;
    }

    CmpiManagedInstanceCollection things{Logger()};
    Thing* a = things.create<Thing>("a");
    Thing* b = things.create<Thing>("b");
    Thing* c = things.create<Thing>("c");
    // The path of a temporary thing that is never added to the collection.
    const CmpiObjectPath outside = Thing("out").getPath();
};

TEST_F(Collection, KeepsNamespacesApart) {
    const Thing* namesake = things.create<Thing>("a", "root/b");
    things.create<Link>(a, b);
    EXPECT_EQ(all("Thing"), "a b c");
    // Class and namespace are matched without regard to case.
    EXPECT_EQ(all("THING", "Root/B"), "a");
    EXPECT_EQ(all("Link", "root/b"), "");
    EXPECT_EQ(things.getManagedInstance(namesake->getPath()), namesake);
    // The namesake has the same class and id as the linked thing in root/a, yet gets no neighbour
    // from it.
    EXPECT_EQ(neighbours(namesake->getPath()), "");
}

TEST_F(Collection, AHiddenInstanceIsPartOfNoAnswerUntilItIsShownOrCleanedUp) {
    things.create<Link>(a, b);
    things.create<Link>(a, c);
    // This end is known by path alone, so the visibility of the link can depend on b only.
    things.create<Link>(outside, b);
    const CmpiObjectPath path = b->getPath();
    ASSERT_EQ(things.getManagedInstance(path), b);

    b->setVisible(false);
    EXPECT_EQ(things.getManagedInstance(path), nullptr);
    EXPECT_EQ(all("Thing"), "a c");
    // Hiding b hides both links that end in it, a-b and out-b, and leaves a-c.
    EXPECT_EQ(all("Link"), "a-c");
    EXPECT_EQ(links(a->getPath()), "a-c");
    EXPECT_EQ(neighbours(a->getPath()), "c");
    EXPECT_EQ(neighbours(path), "");

    b->setVisible(true);
    // "out" comes first although its link was made last: links with an end given as a path are
    // returned before those between instances.
    EXPECT_EQ(neighbours(path), "out a");

    b->setVisible(false);
    // A hidden instance does not block its path: a new one can be created beside it and is the one
    // found.
    const Thing* successor = things.create<Thing>("b");
    EXPECT_EQ(things.getManagedInstance(path), successor);
    things.cleanup();
    // Seven entries existed: three things, three links and the successor. The cleanup drops the
    // hidden b with a-b and out-b, which leaves a, c, the new b and a-c.
    EXPECT_EQ(things.size(), 4U);
    EXPECT_EQ(all("Thing"), "a c b");
}

TEST_F(Collection, ADeletedInstanceTakesItsAssociationsAlong) {
    const CmpiObjectPath path = b->getPath();
    things.create<Link>(a, b);
    // Both ends are the same thing, yet the link may be listed and deleted only once.
    things.create<Link>(b, b);
    things.create<Link>(outside, b);
    // This end names b by path although b is in the collection, and the link must still go when b
    // does.
    things.create<Link>(c, path);
    things.create<Triple>(a, b, c);
    const Link* last = things.create<Link>(a, c);
    // The two links with an end given as a path come first, then the others, each group in order
    // of creation.
    EXPECT_EQ(links(path), "out-b c-b a-b b-b a-b-c");

    things.deleteInstance(*b);
    EXPECT_EQ(things.getManagedInstance(path), nullptr);
    // Of nine entries, b and its five associations are gone. What remains is a, c and a-c.
    EXPECT_EQ(things.size(), 3U);
    EXPECT_EQ(links(c->getPath()), "a-c");
    EXPECT_EQ(links(outside), "");

    // Deleting an association leaves the things at its ends in place.
    things.deleteInstance(*last);
    EXPECT_EQ(all("Thing"), "a c");
    EXPECT_EQ(neighbours(a->getPath()), "");
}

TEST_F(Collection, OfTwoInstancesWithOnePathNeitherGoesInPlaceOfTheOther) {
    const Thing* twin = things.create<Thing>("a");
    things.create<Link>(a, b);
    things.create<Link>(twin, b);
    things.create<Link>(twin, c);
    things.create<Link>(outside, twin);
    // While both exist, the one created first answers for the path.
    EXPECT_EQ(things.getManagedInstance(twin->getPath()), a);
    // Neighbours are gathered by path, so the links of both twins count, and b is given once
    // although each twin has a link to it.
    EXPECT_EQ(neighbours(a->getPath()), "out b c");
    // The two links to b also have equal paths, and one of them is returned.
    EXPECT_EQ(links(b->getPath()), "a-b");

    things.deleteInstance(*a);
    EXPECT_EQ(things.getManagedInstance(twin->getPath()), twin);
    // Only the deleted twin's own link went. The remaining a-b is the one made with the second
    // twin, which now also answers for the path.
    EXPECT_EQ(all("Link"), "a-b a-c out-a");
}

TEST_F(Collection, AsksTheBrokerOnceAboutEachClass) {
    CountingServices services;
    const host::Call call(&services);
    ZOKUtil::setBroker(CmpiBroker(host::broker()));
    things.create<Link>(a, b);
    things.create<Link>(a, c);
    things.create<Triple>(a, b, c);

    // Both filters need the class hierarchy, and b and c are reached through a link and the
    // triple, but each is returned once.
    EXPECT_EQ(neighbours(a->getPath(), {.via = {"Base"}, .resultClass = "Base"}), "b c");
    // Two links and several things were tested, but each class name was asked about a single time.
    EXPECT_EQ(Text(services.asked).sorted(), "Link \n Thing \n Triple");
}

TEST_F(Collection, AnAssociationGivesTheEndsOppositeToAPath) {
    const Link link(a, outside);
    EXPECT_EQ(idOf(link.getAssociatedPath(a->getPath())), "out");
    EXPECT_EQ(idOf(link.getAssociatedPath(outside)), "a");
    // A path that is no end of the association gives an empty path, and so does the association's
    // own path.
    EXPECT_TRUE(link.getAssociatedPath(b->getPath()).empty());
    EXPECT_TRUE(link.getAssociatedPath(link.getPath()).empty());

    const Triple triple(a, b, c);
    // All ends but the given one are returned, in the order in which the constructor names them.
    EXPECT_EQ(triple.getAssociatedPaths(b->getPath()), (std::vector{a->getPath(), c->getPath()}));
    EXPECT_TRUE(triple.getAssociatedPaths(outside).empty());
}

}  // namespace
}  // namespace ZOK
