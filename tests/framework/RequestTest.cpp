// What any client may ask, put to the storage provider through CMPI.
#include "support/Rig.h"

namespace support {
namespace {

using host::Filters;
using host::Path;

// The exact counts and class lists in the tests rest on this hardware, so a test that needs more
// devices adds them through rig.hardware() instead of here.
constexpr const char* smallServer = R"({
    "hostName": "host-a",
    "system": {},
    "controllers": [{
        "serialNumber": "C1", "operationalStatus": "ok", "ports": ["1E", "2E"],
        "enclosures": [{"box": 1, "paths": ["1E", "2E"]}],
        "logicalDrives": [{"serialNumber": "V1", "tolerance": "RAID 0", "dataDisks": [1001]}],
        "disks": [{"box": 1, "bay": 1, "model": "M", "serialNumber": "D1"}]
    }]
})";

// With the storage provider alone, ZOK_ComputerSystem can be named but not fetched. Tests that
// need the base server's classes leave this option out.
const RigOptions storageAlone{.providers = {storageProvider}};
const host::Properties forThirty{{"Duration", std::uint32_t{30}}};

Path with(Path path, std::string_view key, const host::Value& value) {
    host::set(path.keys, key, value);
    return path;
}

TEST(Requests, GetFindsAPathInAnySpellingButOnlyWithItsExactKeys) {
    Rig rig(smallServer, storageAlone);
    // Case is ignored in the namespace, the class name and the key names, and the order of keys is
    // free, as the second row shows. Values are compared exactly, so "c1" misses "C1". One key too
    // many, one too few or none at all gives 6, the CIM status for not found.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(ZOK_TAArraySystem.CreationClassName="ZOK_TAArraySystem",Name="C1")", "ok"},
        {R"(ROOT/CVQ:zok_taarraysystem.name="C1",CREATIONCLASSNAME="ZOK_TAArraySystem")", "ok"},
        {R"(ZOK_TAArraySystem.CreationClassName="ZOK_TAArraySystem",Name="c1")", "6"},
        {R"(ZOK_TAArraySystem.CreationClassName="C1",Name="ZOK_TAArraySystem")", "6"},
        {R"(ZOK_TAArraySystem.CreationClassName="ZOK_TAArraySystem",Name="C1",Extra="")", "6"},
        {R"(ZOK_TAArraySystem.Name="C1")", "6"},
        {R"(ZOK_TAArraySystem)", "6"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.first);
        const Path path = host::parsePath(each.first);
        EXPECT_EQ(outcome([&] { rig.get(path); }), each.second);
        // Walking from an unknown path is no error: the list is just empty where get answers 6.
        EXPECT_EQ(rig.referenceNames(path).empty(), each.second != "ok");
    }

    const Path link = rig.only("ZOK_TAArraySystemDiskDrive").path;
    Path bare = link["GroupComponent"].reference();
    bare.nameSpace.clear();
    EXPECT_EQ(outcome([&] { rig.get(with(link, "GroupComponent", bare)); }), "ok");
    // A null, a string or a number where a reference belongs has to end as not found, not as a
    // type error.
    for (const host::Value& odd : {host::Value::null(CMPI_ref), host::Value("C1"), host::Value(std::uint16_t{1})}) {
        EXPECT_EQ(outcome([&] { rig.get(with(link, "GroupComponent", odd)); }), "6");
    }
}

// The package is the PartComponent of its link to the drive cage and the Antecedent of its link to
// the disk drive. The role names the property that holds the starting point, resultRole the one
// that holds the far end, so role "GroupComponent" finds nothing here.
TEST(Requests, FiltersNarrowTheWalkAndCoverSubclasses) {
    Rig rig(smallServer, storageAlone);
    const Path package = rig.only("ZOK_TADiskPhysicalPackage").path;
    // A base class covers its subclasses, while an unknown class, or one that is no association,
    // gives an empty list instead of an error. The filters of a row must hold together: in the
    // last one CIM_Dependency leads to the disk drive, which is no CIM_Location, so nothing is
    // left.
    const std::vector<std::pair<Filters, const char*>> associators{
        {{}, "ZOK_TADiskDrive \n ZOK_TADiskDriveLocation \n ZOK_TADriveCage"},
        {{.associationClass = "zok_tadiskphysicalpackagediskdrive"}, "ZOK_TADiskDrive"},
        {{.associationClass = "CIM_Component"}, "ZOK_TADriveCage"},
        {{.associationClass = "ZOK_TADiskDrive"}, ""},
        {{.resultClass = "ZOK_TADiskDrive"}, "ZOK_TADiskDrive"},
        {{.resultClass = "CIM_ManagedSystemElement"}, "ZOK_TADiskDrive \n ZOK_TADriveCage"},
        {{.resultClass = "NoSuchClass"}, ""},
        {{.role = "partcomponent"}, "ZOK_TADriveCage"},
        {{.role = "GroupComponent"}, ""},
        {{.resultRole = "Dependent"}, "ZOK_TADiskDrive"},
        {{.resultRole = "Antecedent"}, ""},
        {{"CIM_Dependency", "CIM_LogicalDevice", "Antecedent", "Dependent"}, "ZOK_TADiskDrive"},
        {{.associationClass = "CIM_Dependency", .resultClass = "CIM_Location"}, ""},
    };
    for (const auto& [filters, expected] : associators) {
        SCOPED_TRACE(filters.associationClass + '/' + filters.resultClass + '/' + filters.role + '/' +
                     filters.resultRole);
        EXPECT_EQ(classNames(rig.associatorNames(package, filters)).sorted(), expected);
        EXPECT_EQ(classNames(rig.associators(package, filters)).sorted(), expected);
    }

    // Here the result class is that of the association.
    const std::vector<std::pair<Filters, const char*>> references{
        {{.resultClass = "CIM_Dependency"}, "ZOK_TADiskPhysicalPackageDiskDrive"},
        {{.resultClass = "CIM_DiskDrive"}, ""},
        {{.role = "PartComponent"}, "ZOK_TADriveCageDiskPhysicalPackage"},
        {{.resultClass = "CIM_Dependency", .role = "PartComponent"}, ""},
    };
    for (const auto& [filters, expected] : references) {
        SCOPED_TRACE(filters.resultClass + '/' + filters.role);
        EXPECT_EQ(classNames(rig.referenceNames(package, filters)), expected);
        EXPECT_EQ(classNames(rig.references(package, filters)), expected);
    }
}

TEST(Requests, APropertyListKeepsWhatItNamesAndTheKeys) {
    Rig rig(smallServer, storageAlone);
    const Path system = rig.only("ZOK_TAArraySystem").path;
    const Path disk = rig.only("ZOK_TADiskDrive").path;
    // Names in the list are matched without regard to case, and one that the class lacks is passed
    // over. CreationClassName and Name come back unasked because they are the keys.
    const std::vector<std::string> wanted{"healthstate", "NoSuchProperty"};
    const char* expected = R"(
        CreationClassName string "ZOK_TAArraySystem"
        Name string "C1"
        HealthState uint16 5
    )";
    EXPECT_EQ(text(rig.get(system, wanted)), expected);
    EXPECT_EQ(text(rig.instances("ZOK_TAArraySystem", wanted).at(0)), expected);
    EXPECT_EQ(text(rig.associators(disk, {.resultClass = "CIM_System"}, wanted).at(0)), expected);
    // An empty list differs from no list: it leaves just the two keys.
    EXPECT_EQ(rig.get(system, std::vector<std::string>{}).properties.size(), 2U);

    const Filters allocation{.resultClass = "ZOK_TAStoragePoolStorageVolume"};
    const Path volume = rig.only("ZOK_TAStorageVolume").path;
    // SpaceConsumed belongs to the association itself, so the list has to be applied to references
    // as well.
    EXPECT_TRUE(rig.references(volume, allocation).at(0).has("SpaceConsumed"));
    EXPECT_FALSE(rig.references(volume, allocation, wanted).at(0).has("SpaceConsumed"));
}

// An instance of this class has three ends, so a walk from the initiator must return both the
// target and the logical unit.
TEST(Requests, AnAssociationOfThreeLeadsToBothOtherEndsAndNothingComesTwice) {
    Rig rig(smallServer, storageAlone);
    const std::string ofThree = "ZOK_TASCSIInitiatorTargetLogicalUnitPath";
    const Path extent = rig.only("ZOK_TAStorageExtent").path;
    const Path initiator = rig.names("ZOK_TAISASSCSIProtocolEndpoint").at(0);
    EXPECT_EQ(rig.referenceNames(extent, {.resultClass = ofThree, .role = "LogicalUnit"}).size(), 2U);
    EXPECT_EQ(classNames(rig.associatorNames(initiator, {ofThree})),
              "ZOK_TATSASSCSIProtocolEndpoint \n ZOK_TAStorageExtent");
    EXPECT_EQ(text(rig.associatorNames(extent, {.associationClass = ofThree, .resultRole = "Target"})),
              text(rig.names("ZOK_TATSASSCSIProtocolEndpoint")));

    // Two associations join the firmware and its array system.
    const Path firmware = rig.only("ZOK_TAFirmware").path;
    // References are counted by link, so there are two, while associators must drop the second
    // sighting of the same array system.
    EXPECT_EQ(rig.referenceNames(firmware).size(), 2U);
    EXPECT_EQ(classNames(rig.associatorNames(firmware)), "ZOK_TAArraySystem");
    EXPECT_EQ(classNames(rig.associators(firmware)), "ZOK_TAArraySystem");
}

TEST(Requests, WithoutTheBaseServerTheComputerSystemIsOnlyAName) {
    Rig rig(smallServer, storageAlone);
    const Path system = rig.only("ZOK_TAArraySystem").path;
    const Filters upwards{.resultClass = "CIM_ComputerSystem", .role = "PartComponent"};
    const auto names = rig.associatorNames(system, upwards);
    EXPECT_EQ(text(names), R"(root/cvq:ZOK_ComputerSystem.CreationClassName="ZOK_ComputerSystem",Name="host-a")");
    EXPECT_EQ(classNames(rig.associators(names.at(0))).sorted(),
              "ZOK_TAArraySystem \n ZOK_TAPortController \n ZOK_TAStorageSpecificCollection");
    EXPECT_TRUE(rig.associators(with(names.at(0), "Name", "host-b")).empty());

    // Capturing starts here so that the count covers these two walks. The storage provider can
    // build the computer system's path from the host name, but has no instance to give:
    // associators leaves it out and says so once.
    const LogCapture log(ZOK::LogLevel::Warning);
    EXPECT_EQ(rig.associators(system).size(), rig.associatorNames(system).size() - 1);
    EXPECT_EQ(log.count("leaving out the associated ZOK_ComputerSystem"), 1);
}

// Without options both providers run, so the far end can be completed with the base server's own
// instance. A property list has to reach that provider too.
TEST(Requests, TheComputerSystemIsFetchedFromTheBaseServer) {
    Rig rig(sample("rack"));
    const host::Instance server = rig.only("ZOK_ComputerSystem");
    const Path system = rig.names("ZOK_TAArraySystem").at(0);
    const Filters upwards{.resultClass = "CIM_ComputerSystem", .role = "PartComponent"};
    EXPECT_EQ(text(rig.associators(system, upwards).at(0)), text(server));

    const std::vector<std::string> wanted{"ElementName"};
    EXPECT_EQ(text(rig.associators(system, upwards, wanted).at(0)).sorted(),
              text(server, {"CreationClassName", "ElementName", "Name"}));
}

// The disk sits under the first controller and carries its serial number as SystemName. After the
// trade the disk belongs to B: the old path must be gone, the new one differs in that key alone,
// and A has no disks left.
TEST(Requests, KeysFollowControllersThatTradeTheirIds) {
    Rig rig(R"({"controllers": [{"serialNumber": "A", "disks": [{"serialNumber": "D1"}]}, {"serialNumber": "B"}]})",
            storageAlone);
    const LogCapture quiet;
    const Path a = rig.only("ZOK_TAArraySystem", "Name", "A").path;
    const Path b = with(a, "Name", "B");
    const Filters disks{.resultClass = "CIM_DiskDrive"};
    const Path disk = rig.associatorNames(a, disks).at(0);

    // Both serial numbers change before the one pass; a pass in between would see two controllers
    // named B.
    rig.hardware()["controllers"][0]["serialNumber"] = "B";
    rig.hardware()["controllers"][1]["serialNumber"] = "A";
    rig.pass();
    EXPECT_EQ(outcome([&] { rig.get(disk); }), "6");
    EXPECT_EQ(rig.associatorNames(b, disks), std::vector{with(disk, "SystemName", "B")});
    EXPECT_TRUE(rig.associatorNames(a, disks).empty());
    EXPECT_TRUE(consistent(rig));
}

// The instances exist, so status 7, not supported, comes from the kind of request and not from a
// missing target.
TEST(Requests, ChangesAndQueriesAreNotSupported) {
    Rig rig(smallServer);
    for (const char* className : {"ZOK_TAArraySystem", "ZOK_AutoStartBaseServer"}) {
        SCOPED_TRACE(className);
        const host::Instance instance = rig.only(className);
        EXPECT_EQ(outcome([&] { rig.create(instance); }), "7");
        EXPECT_EQ(outcome([&] { rig.modify(instance); }), "7");
        EXPECT_EQ(outcome([&] { rig.remove(instance.path); }), "7");
        EXPECT_EQ(outcome([&] { rig.query(className, "SELECT * FROM X", "WQL"); }), "7");
    }
}

// A refusal arrives as the return value 17, not as a thrown status, and is the same for a wrong
// class, an unknown key value, a path without keys and an unknown method. Method names ignore
// case.
TEST(Requests, MethodsReachOnlyTheThreeClassesThatIdentify) {
    Rig rig(smallServer, storageAlone);
    struct Case {
        Path target;
        const char* method;
        std::uint32_t answer;
    };
    const Path disk = rig.only("ZOK_TADiskDrive").path;
    const std::vector<Case> cases{
        {disk, "Identify", 0},
        {rig.only("ZOK_TAStorageVolume").path, "IDENTIFY", 0},
        {rig.only("ZOK_TAArraySystem").path, "Identify", 0},
        {rig.only("ZOK_TAPortController").path, "Identify", 17},
        {with(disk, "DeviceID", "other"), "Identify", 17},
        {Path{disk.nameSpace, disk.className}, "Identify", 17},
        {disk, "Reset", 17},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(toText(each.target) + ' ' + each.method);
        EXPECT_EQ(rig.invoke(each.target, each.method, forThirty).value, host::Value(each.answer));
        // An accepted call leaves one entry. Taking the entries also clears them, or the second
        // accepted row would count two.
        EXPECT_EQ(rig.takeJournal("identify").size(), each.answer == 0 ? 1U : 0U);
    }

    const LogCapture log;
    EXPECT_EQ(rig.invoke(disk, "performwork").value, host::Value(std::uint32_t{0}));
    EXPECT_EQ(log.count("::_backgroundWorker"), 1);
}

TEST(Requests, HardwareTextIsOnlyData) {
    const std::vector<std::string> texts{"%s%n%s%999d", R"(a"b\"c\\,d=e.f:)", "Größe-日本", std::string(20'000, 'x')};
    for (const std::string& odd : texts) {
        SCOPED_TRACE(odd.substr(0, 20));
        const LogCapture log;  // so that every line is formatted
        Json server = Json::parse(smallServer);
        Json& controller = server["controllers"][0];
        controller["serialNumber"] = controller["model"] = controller["firmwareVersion"] = odd;
        Rig rig(server, storageAlone);
        rig.indicationsOn();
        // The disk is added once indications are on, and whatever its arrival reports is taken
        // away, so the later check sees the failure alone.
        rig.hardware()["controllers"][0]["disks"].push_back(
            {{"box", 1}, {"bay", 2}, {"model", odd}, {"serialNumber", odd}});
        rig.pass();
        rig.takeIndications();
        rig.hardware()["controllers"][0]["disks"][1]["status"] = "failed";
        rig.pass();
        EXPECT_EQ(classNames(rig.takeIndications()), "ZOK_TarnArrayDiskDriveIndication");

        const Path disk = rig.only("ZOK_TADiskDrive", "DeviceID", odd + '-' + odd).path;
        EXPECT_EQ(disk["SystemName"].string(), odd);
        // Both paths go through text and back. The link's keys are references with quoted values
        // inside, so the odd text is escaped twice and must be restored twice to find the disk
        // again.
        const Path link = rig.referenceNames(host::parsePath(toText(disk)), {.role = "PartComponent"}).at(0);
        EXPECT_EQ(rig.get(host::parsePath(toText(link)))["PartComponent"].reference(), disk);
    }
}

TEST(Lifetime, EachLibraryPublishesWhenItWantsToWork) {
    Rig rig(smallServer);
    // The name changes after the start: ProviderStartedHostname keeps host-a, while the path of a
    // later answer carries host-b.
    rig.hardware()["hostName"] = "host-b";
    rig.pass();

    const host::Instance storage = rig.only("ZOK_AutoStartTarnArray");
    EXPECT_EQ(text(storage), R"(
        ProviderName string "ZOKTarnArray"
        WorkerMethodNameSpace string "root/cvq"
        WorkerPollInterval uint16 30
        WorkerPollIntervalStagger uint16 18
        ProviderStartedHostname string "host-a"
    )");
    EXPECT_EQ(storage.path.host, "host-b");
    EXPECT_EQ(text(rig.names("ZOK_AutoStartTarnArray")),
              R"(root/cvq:ZOK_AutoStartTarnArray.ProviderName="ZOKTarnArray")");
    EXPECT_EQ(rig.get(storage.path), storage);
    EXPECT_EQ(outcome([&] { rig.get(with(storage.path, "ProviderName", "ZOKBaseServer")); }), "6");
    EXPECT_EQ(table(rig.instances("ZOK_AutoStartBaseServer"),
                    {"ProviderName", "WorkerPollInterval", "WorkerPollIntervalStagger"}),
              R"("ZOKBaseServer" 30 0)");
}

TEST(Lifetime, AnIdleProviderStaysLoadedAndMissesNoChange) {
    Rig rig(sample("rack"));
    Json& status = rig.hardware()["controllers"][0]["disks"][0]["status"];
    rig.indicationsOn();
    status = "failed";
    rig.pass();
    rig.takeIndications();

    // A provider that started afresh would have nothing to say about a healthy disk.
    status = "ok";
    // The recovery is stored before the clean-up and the next pass comes after it, so the
    // remembered failure has to survive the clean-up for the change to be noticed.
    rig.save();
    // 51 is CMPI_RC_NEVER_UNLOAD, which tells the broker to keep the library loaded.
    EXPECT_EQ(rig.cleanUpIdle(storageProvider), 51);
    EXPECT_EQ(rig.cleanUpIdle(baseProvider), 51);
    rig.pass();
    EXPECT_EQ(classNames(rig.takeIndications()), "ZOK_TarnArrayDiskDriveIndication");
}

}  // namespace
}  // namespace support
