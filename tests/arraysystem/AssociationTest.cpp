/*
 * Checks the association classes against one table that gives, for each class, its two roles, the
 * classes they refer to and any further properties. A loop reads the instances of every row from a
 * rig with two controllers and compares them with the paths of the instances they should join.
 * Position is what ties them together: the first association instance must join the first
 * controller's instances, the second the second's. A last test changes a serial number and follows
 * the association from the old path to the new one.
 */
#include "Controllers.h"

namespace support {
namespace {

// The class name is a string_view so that == compares characters; with plain pointers it would
// compare addresses.
struct End {
    const char* role;
    std::string_view className;
};

// The order of the ends is part of what is tested: first must be the instance's first property and
// second its second. Rows that leave out otherProperties expect nothing beyond the two ends.
struct Association {
    const char* className;
    End first;
    End second;
    std::string_view otherProperties;
};

constexpr std::string_view computerSystem = "ZOK_ComputerSystem";
constexpr std::string_view arraySystem = "ZOK_TAArraySystem";
constexpr std::string_view controller = "ZOK_TAArrayController";
constexpr std::string_view portController = "ZOK_TAPortController";
constexpr std::string_view package = "ZOK_TAPhysicalPackage";
constexpr std::string_view controllerPackage = "ZOK_TAArrayControllerPhysicalPackage";
constexpr std::string_view firmware = "ZOK_TAFirmware";
constexpr std::string_view driver = "ZOK_TASoftwareIdentityDriver";
constexpr std::string_view collection = "ZOK_TAStorageSpecificCollection";

constexpr std::string_view softwareStatus = R"(
    ElementSoftwareStatus uint16[] [2, 6]
    UpgradeCondition uint16 3
)";

// The size is deduced from the rows, so a new association needs one more row and no other change,
// provided both controllers yield an instance of it.
constexpr auto associations = std::to_array<Association>({
    {"ZOK_TAComputerSystemArraySystem", {"GroupComponent", computerSystem}, {"PartComponent", arraySystem}},
    {"ZOK_TAArraySystemArrayController", {"GroupComponent", arraySystem}, {"PartComponent", controller}},
    {"ZOK_TAArraySystemPortController", {"SameElement", arraySystem}, {"SystemElement", portController}},
    {"ZOK_TAComputerSystemPortController", {"GroupComponent", computerSystem}, {"PartComponent", portController}},
    {"ZOK_TAPhysicalPackageArraySystem", {"Dependent", arraySystem}, {"Antecedent", package}},
    {"ZOK_TAPhysicalPackagePortController", {"Dependent", portController}, {"Antecedent", package}},
    {"ZOK_TAProductPhysicalPackage", {"GroupComponent", "ZOK_TAProduct"}, {"PartComponent", package}},
    {"ZOK_TAPhysicalPackageArraySystemLocation",
     {"PhysicalLocation", "ZOK_TAArraySystemLocation"},
     {"Element", package}},
    {"ZOK_TAArrayControllerPhysicalPackageArrayController",
     {"Dependent", controller},
     {"Antecedent", controllerPackage}},
    {"ZOK_TAPhysicalPackageArrayControllerPhysicalPackage",
     {"PartComponent", controllerPackage},
     {"GroupComponent", package}},
    {"ZOK_TAArrayControllerPhysicalPackageArrayControllerLocation",
     {"PhysicalLocation", "ZOK_TAArrayControllerLocation"},
     {"Element", controllerPackage}},
    {"ZOK_TAArraySystemFirmware", {"System", arraySystem}, {"InstalledSoftware", firmware}},
    {"ZOK_TAFirmwareArraySystem", {"Dependent", arraySystem}, {"Antecedent", firmware}, softwareStatus},
    {"ZOK_TAInstalledSoftwareIdentityDriver", {"System", arraySystem}, {"InstalledSoftware", driver}},
    {"ZOK_TAElementSoftwareIdentityDriver", {"Dependent", arraySystem}, {"Antecedent", driver}, softwareStatus},
    {"ZOK_TAArrayControllerLicense", {"Dependent", controller}, {"Antecedent", "ZOK_TALicense"}},
    {"ZOK_TAStorageGroupHostedCollection", {"Antecedent", computerSystem}, {"Dependent", collection}},
    {"ZOK_TAStorageSpecificCollectionArraySystem", {"Member", arraySystem}, {"Collection", collection}},
});

// Both controllers carry a license because the row for ZOK_TAArrayControllerLicense, like the
// others tied to a controller, expects two instances.
constexpr std::string_view twoControllers = R"([{"serialNumber": "A", "licenses": [{}]}, {"licenses": [{}]}])";

bool isOneForTheServer(const End& end) {
    return end.className == computerSystem || end.className == collection;
}

/// The key that names an end of the controller at the given position.
host::Property referenceTo(Rig& rig, const End& end, std::size_t position) {
    if (end.className == computerSystem) {
        // This path is written out rather than asked of the rig, so the computer system's key does
        // not depend on a listing.
        return {end.role,
                host::parsePath(R"(root/cvq:ZOK_ComputerSystem.CreationClassName="ZOK_ComputerSystem",Name="box")")};
    }
    // Relies on names being listed in the order of the controllers. An end shared by the server
    // has a single name, so position 1 would be out of range and at() would throw.
    return {end.role, rig.names(end.className).at(isOneForTheServer(end) ? 0 : position)};
}

TEST(Associations, JoinTheirOwnControllersInstancesInTheOrderOfTheirRoles) {
    Rig rig = rigWith(twoControllers);
    for (const auto& [className, first, second, otherProperties] : associations) {
        SCOPED_TRACE(className);
        const auto instances = rig.instances(className);
        // Just the hosted collection has two ends that exist once, so it has one instance; a
        // single shared end still gives one instance per controller.
        ASSERT_EQ(instances.size(), isOneForTheServer(first) && isOneForTheServer(second) ? 1U : 2U);
        for (std::size_t position = 0; position < instances.size(); ++position) {
            const host::Instance& instance = instances[position];
            const host::Properties ends{referenceTo(rig, first, position), referenceTo(rig, second, position)};
            // The two references serve both as the keys of the path and as the leading properties,
            // and whatever remains after removing them must match the row.
            EXPECT_EQ(keys(instance.path), keys({.keys = ends}));
            EXPECT_EQ(instance.properties.at(0), ends[0]);
            EXPECT_EQ(instance.properties.at(1), ends[1]);
            EXPECT_EQ(textWithout(instance, {first.role, second.role}), otherProperties);
        }
    }
    EXPECT_TRUE(consistent(rig));
}

TEST(Associations, FollowAControllerWhoseIdChanges) {
    Rig rig = rigWith(twoControllers);
    // Read before the change, since this name can no longer be looked up after the pass.
    const host::Path before = rig.only(arraySystem, "Name", "A").path;
    rig.hardware()["controllers"][0]["serialNumber"] = "B";
    rig.pass();

    const host::Path after = rig.only(arraySystem, "Name", "B").path;
    // The far end must have taken the new name too, not just the array system from which the
    // search starts.
    EXPECT_EQ(text(rig.associatorNames(after, {.associationClass = "ZOK_TAArraySystemArrayController"})),
              R"(root/cvq:ZOK_TAArrayController.CreationClassName="ZOK_TAArrayController",Name="B")");
    // The old path must lead nowhere, so no association may still hold a reference to it.
    EXPECT_EQ(text(rig.referenceNames(before)), "");
    EXPECT_TRUE(consistent(rig));
}

}  // namespace
}  // namespace support
