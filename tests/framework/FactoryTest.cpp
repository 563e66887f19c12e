// What the storage provider builds at start-up, seen as a whole.
#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

#include "support/Rig.h"

namespace support {
namespace {

const RigOptions storageAlone{.providers = {storageProvider}};

/// The storage classes in the order in which the log shows their instances being made, without "ZOK_TA".
Text creations(const std::string& log) {
    const std::string prefix = "ZOK_TA";
    std::vector<std::string> names;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find(prefix);
        const std::size_t end = line.find(": cxtor()");
        // A mark that is missing gives npos, the largest value. Without the prefix, start cannot
        // be less than end, and the second condition covers a missing constructor mark. A prefix
        // after the mark is rejected as well, which keeps the length from wrapping around.
        if (start < end && end != std::string::npos) {
            names.push_back(line.substr(start + prefix.size(), end - start - prefix.size()));
        }
    }
    return Text(std::move(names));
}

// Splits at any white space, so the expected list can be laid out in groups without affecting the
// comparison.
Text words(const std::string& text) {
    std::istringstream in(text);
    return Text({std::istream_iterator<std::string>(in), {}});
}

TEST(Factory, MakesTheInstancesInAFixedOrder) {
    // Must exist before the rig, because the instances are made and logged while the rig is
    // constructed.
    const LogCapture log;
    // The two disks and two drives differ on purpose. The first disk has a carrier, statistics and
    // a described enclosure, and the second has none of these and an empty path list. The first
    // drive has a spare in use, and the second is a cache.
    const Rig rig(Json::parse(R"({"controllers": [{
        "serialNumber": "C", "ports": ["1I"], "licenses": [{}], "carrierAuthentication": true,
        "enclosures": [{"box": 1, "paths": ["1I"], "firmwareVersion": "1.0"}],
        "disks": [
            {"id": 1, "box": 1, "bay": 1, "serialNumber": "D", "carrier": {"status": 2}, "statistics": {}},
            {"id": 2, "box": 2, "bay": 1, "paths": []}
        ],
        "logicalDrives": [
            {"serialNumber": "A", "type": "cached", "dataDisks": [1], "spareDisks": [2],
             "activeSpares": [{"spare": 2, "replaces": 1}]},
            {"serialNumber": "B", "type": "cache", "relatedLun": 0}
        ]
    }]})"),
                  storageAlone);

    // Compares the whole sequence, repeats included: StorageCapabilities stands there twice, once
    // for each of the two pools. The group of the second disk is shorter than that of the first,
    // without ports, firmware, drive cage association or statistics.
    EXPECT_EQ(creations(log.text()), words(R"(
        ArraySystem ComputerSystemArraySystem
        SoftwareIdentityDriver InstalledSoftwareIdentityDriver ElementSoftwareIdentityDriver
        PhysicalPackage PhysicalPackageArraySystem Firmware FirmwareArraySystem ArraySystemFirmware
        PortController ArraySystemPortController PhysicalPackagePortController ComputerSystemPortController
        Product ProductPhysicalPackage ArraySystemLocation PhysicalPackageArraySystemLocation
        ArrayController ArraySystemArrayController ArrayControllerPhysicalPackage
        ArrayControllerPhysicalPackageArrayController PhysicalPackageArrayControllerPhysicalPackage
        ArrayControllerLocation ArrayControllerPhysicalPackageArrayControllerLocation
        License ArrayControllerLicense
        DAPort ArraySystemDAPort SCSIProtocolEndpoint ArraySystemSCSIProtocolEndpoint DAPortSCSIProtocolEndpoint
        SCSIProtocolController ArraySystemSCSIProtocolController SCSIProtocolEndpointSCSIProtocolController
        PrimordialPool StorageCapabilities PrimordialPoolStorageCapabilities ArraySystemPrimordialPool
        StoragePool StorageCapabilities StoragePoolStorageCapabilities ArraySystemStoragePool PrimordialPoolStoragePool
        ISASPort ArraySystemISASPort ISASSCSIProtocolEndpoint ArraySystemISASSCSIProtocolEndpoint
        ISASPortISASSCSIProtocolEndpoint PortControllerISASPort

        StorageEnclosure PhysicalPackageStorageEnclosure StorageEnclosureLocation StorageEnclosureEnclosureLocation
        StorageEnclosureProcessor StorageEnclosureStorageEnclosureProcessor ArraySystemStorageEnclosureProcessor
        EnclosureFirmware StorageEnclosureProcessorEnclosureFirmware
        DriveCage DriveCageLocation DriveCageDriveCageLocation StorageEnclosureDriveCage

        DiskDrive ArraySystemDiskDrive StorageExtent ArraySystemStorageExtent DiskDriveStorageExtent
        TSASPort ArraySystemTSASPort TSASSCSIProtocolEndpoint ArraySystemTSASSCSIProtocolEndpoint
        TSASPortTSASSCSIProtocolEndpoint DiskDriveTSASSCSIProtocolEndpoint SCSIInitiatorTargetLogicalUnitPath
        StoragePoolStorageExtent DiskDriveFirmware DiskDriveDiskDriveFirmware
        TarnDriveCarrierAppFirmware TarnDrvCarrierAppElementFirmwareIdentity TarnDrvCarrierAppInstalledFirmwareIdentity
        TarnDriveCarrierBootldrFirmware TarnDrvCarrierBootldrElementFirmwareIdentity
        TarnDrvCarrierBootldrInstalledFirmwareIdentity
        DiskPhysicalPackage DriveCageDiskPhysicalPackage DiskPhysicalPackageDiskDrive
        DiskDriveLocation DiskPhysicalPackageDiskDriveLocation MediaAccessStatData DiskDriveMediaAccessStatData

        DiskDrive ArraySystemDiskDrive StorageExtent ArraySystemStorageExtent DiskDriveStorageExtent
        DiskPhysicalPackage DiskPhysicalPackageDiskDrive DiskDriveLocation DiskPhysicalPackageDiskDriveLocation

        StorageVolume ArraySystemStorageVolume SCSIProtocolControllerStorageVolume
        StorageSetting StorageVolumeStorageSetting StoragePoolStorageVolume StorageExtentStorageVolume
        StorageRedundancySet SpareExtentStorageRedundancySet SpareExtentStorageExtent StorageRedundancySetStorageExtent

        StorageVolume ArraySystemStorageVolume SCSIProtocolControllerStorageVolume
        StorageSetting StorageVolumeStorageSetting StoragePoolStorageVolume

        StorageVolume StorageVolume CacheVolumeStorageVolume
        StorageSpecificCollection StorageGroupHostedCollection StorageSpecificCollectionArraySystem
    )"));
}

// Both twins are data disks of the drive and the spare replaces the one with id 1. A match by
// serial number alone fits both, so without a stop at the first there would be two associations.
TEST(Factory, TiesASpareToOnlyTheFirstOfTwoDisksWithOneSerialNumber) {
    Rig rig(Json::parse(R"({"controllers": [{
        "disks": [
            {"id": 1, "box": 1, "bay": 1, "serialNumber": "TWIN"},
            {"id": 2, "box": 1, "bay": 2, "serialNumber": "TWIN"},
            {"id": 3, "box": 1, "bay": 3, "serialNumber": "SPARE"}
        ],
        "logicalDrives": [
            {"serialNumber": "V", "dataDisks": [1, 2], "spareDisks": [3], "activeSpares": [{"spare": 3, "replaces": 1}]}
        ]
    }]})"),
            storageAlone);
    EXPECT_EQ(rig.names("ZOK_TASpareExtentStorageExtent").size(), 1U);
}

TEST(Factory, ComesUpEmptyWithoutAController) {
    const LogCapture log;
    Rig rig(Json::object(), storageAlone);
    // A further pass must neither add instances nor repeat the message about the first data, which
    // is counted over the whole log.
    rig.pass();

    EXPECT_EQ(log.count("failed to _internalTAControllerKDA::getFirstData()"), 1);
    // The one instance expected is that of the auto-start class, which does not depend on
    // hardware. All other registered classes must be empty, not merely those known to this test.
    for (const auto& registered : rig.classes()) {
        EXPECT_EQ(rig.names(registered.name).size(), registered.name == "ZOK_AutoStartTarnArray" ? 1U : 0U)
            << registered.name;
    }
}

// Collects the classes over all sample servers. A sample need not show every class, but each class
// must have an instance in at least one of them, so a newly registered class needs a sample that
// brings it about.
TEST(Factory, TheSamplesAreConsistentAndBetweenThemShowEveryClass) {
    std::set<std::string> registered;
    std::set<std::string> shown;
    for (const auto& file : std::filesystem::directory_iterator(ZOK_SERVERS_DIR)) {
        const std::string name = file.path().stem();
        SCOPED_TRACE(name);
        // Built with the default options, not with the storage provider alone.
        Rig rig(sample(name));
        EXPECT_TRUE(consistent(rig));
        for (const auto& each : rig.classes()) {
            registered.insert(each.name);
            if (!rig.names(each.name).empty()) {
                shown.insert(each.name);
            }
        }
    }
    // With no samples both sets would be empty and equal, and the comparison below would prove
    // nothing.
    ASSERT_FALSE(registered.empty());
    // Both sets are sorted, so the texts differ exactly where a class is not shown.
    EXPECT_EQ(Text({shown.begin(), shown.end()}), Text({registered.begin(), registered.end()}));
}

/// The standard classes that define keys, with their keys: a class beneath one has exactly these, and a class
/// beneath none of them defines its own.
const std::vector<std::pair<std::string, std::set<std::string>>> standardKeys = {
    {"CIM_System", {"CreationClassName", "Name"}},
    {"CIM_LogicalDevice", {"SystemCreationClassName", "SystemName", "CreationClassName", "DeviceID"}},
    {"CIM_ServiceAccessPoint", {"SystemCreationClassName", "SystemName", "CreationClassName", "Name"}},
    {"CIM_OperatingSystem", {"CSCreationClassName", "CSName", "CreationClassName", "Name"}},
    {"CIM_PhysicalElement", {"CreationClassName", "Tag"}},
    {"CIM_SoftwareIdentity", {"InstanceID"}},
    {"CIM_ResourcePool", {"InstanceID"}},
    {"CIM_Capabilities", {"InstanceID"}},
    {"CIM_SystemSpecificCollection", {"InstanceID"}},
    {"CIM_SettingData", {"InstanceID"}},
    {"CIM_StatisticalData", {"InstanceID"}},
    {"CIM_Location", {"Name", "PhysicalPosition"}},
    {"CIM_Product", {"IdentifyingNumber", "Name", "Vendor", "Version"}},
    {"CIM_Component", {"GroupComponent", "PartComponent"}},
    {"CIM_Dependency", {"Antecedent", "Dependent"}},
    {"CIM_ElementCapabilities", {"ManagedElement", "Capabilities"}},
    {"CIM_ElementSettingData", {"ManagedElement", "SettingData"}},
    {"CIM_ElementStatisticalData", {"ManagedElement", "Stats"}},
    {"CIM_InstalledSoftwareIdentity", {"System", "InstalledSoftware"}},
    {"CIM_LogicalIdentity", {"SystemElement", "SameElement"}},
    {"CIM_MemberOfCollection", {"Collection", "Member"}},
    {"CIM_PhysicalElementLocation", {"Element", "PhysicalLocation"}},
    {"CIM_ProductParentChild", {"Parent", "Child"}},
    {"CIM_SAPAvailableForElement", {"AvailableSAP", "ManagedElement"}},
    {"CIM_SCSIInitiatorTargetLogicalUnitPath", {"Initiator", "Target", "LogicalUnit"}},
};

// An object manager with the standard schema finds an instance only by the keys of the class's registered parent.
TEST(Factory, EveryInstanceHasTheKeysOfItsRegisteredParent) {
    // Holds the classes that were really compared, so that the test can tell at the end whether it
    // did any work.
    std::set<std::string> checked;
    for (const auto& file : std::filesystem::directory_iterator(ZOK_SERVERS_DIR)) {
        Rig rig(sample(file.path().stem()));
        for (const auto& each : rig.classes()) {
            // Asks the registration for the ancestry and takes the first entry that fits, so the
            // order of the table would matter for a class beneath two of its entries.
            const auto parent = std::ranges::find_if(
                standardKeys, [&](const auto& entry) { return rig.registration().isA(each.name, entry.first); });
            // A class beneath none of the entries defines its own keys, and there is nothing to
            // compare them with.
            if (parent == standardKeys.end()) {
                continue;
            }
            for (const auto& path : rig.names(each.name)) {
                checked.insert(each.name);
                // Sets make the order of the keys irrelevant, but a missing key, an extra one or a
                // differently spelled one fails.
                std::set<std::string> keys;
                for (const auto& key : path.keys) {
                    keys.insert(key.name);
                }
                EXPECT_EQ(keys, parent->second) << each.name << " under " << parent->first;
            }
        }
    }
    // The loops make no comparison when no instances are found. This bound keeps such a run from
    // passing, and it counts classes, not paths.
    EXPECT_GT(checked.size(), 100U);
}

}  // namespace
}  // namespace support
