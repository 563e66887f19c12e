/*
 * Checks the associations that link disks and enclosures to their systems, packages, locations,
 * firmware and statistics. A table gives the two ends of each class, in key order, and whatever
 * properties it has beyond them. One rig, built from the full server, serves the whole table: the
 * loop takes the instance of a class, turns its path into text through endsOf and compares path
 * and properties with the row.
 */
#include <cstring>

#include "Servers.h"

using namespace support;

namespace {

/// "Role=Class" for each key, with the classes' common prefix left out.
std::string endsOf(const host::Path& association) {
    std::string ends;
    for (const auto& [role, end] : association.keys) {
        // The prefix is cut by its length of six characters, without a look at what they are:
        // "ZOK_TADiskDrive" becomes "DiskDrive". A class name shorter than that would make substr
        // throw.
        ends += (ends.empty() ? "" : " ") + role + '=' + end.reference().className.substr(std::strlen("ZOK_TA"));
    }
    return ends;
}

TEST(DiskAndEnclosureAssociations, HaveTheirRolesInOrder) {
    constexpr const char* runningSoftware = R"(
        ElementSoftwareStatus uint16[] [2, 6]
        UpgradeCondition uint16 3
    )";
    // The order of the ends matters, since some classes put Dependent before Antecedent. A row
    // without a third member expects no further properties, so an extra one fails the test.
    const struct {
        const char* className;
        const char* ends;
        const char* furtherProperties = "";
    } cases[] = {
        {"ZOK_TAArraySystemDiskDrive", "GroupComponent=ArraySystem PartComponent=DiskDrive"},
        {"ZOK_TAArraySystemStorageExtent", "GroupComponent=ArraySystem PartComponent=StorageExtent"},
        {"ZOK_TADiskDriveStorageExtent", "Antecedent=DiskDrive Dependent=StorageExtent"},
        {"ZOK_TADiskPhysicalPackageDiskDrive", "Dependent=DiskDrive Antecedent=DiskPhysicalPackage"},
        {"ZOK_TADiskPhysicalPackageDiskDriveLocation",
         "PhysicalLocation=DiskDriveLocation Element=DiskPhysicalPackage"},
        {"ZOK_TADiskDriveMediaAccessStatData", "ManagedElement=DiskDrive Stats=MediaAccessStatData"},
        {"ZOK_TADiskDriveDiskDriveFirmware", "Dependent=DiskDrive Antecedent=DiskDriveFirmware", runningSoftware},
        {"ZOK_TATarnDrvCarrierAppElementFirmwareIdentity", "Dependent=DiskDrive Antecedent=TarnDriveCarrierAppFirmware",
         runningSoftware},
        {"ZOK_TATarnDrvCarrierAppInstalledFirmwareIdentity",
         "System=ArraySystem InstalledSoftware=TarnDriveCarrierAppFirmware"},
        {"ZOK_TATarnDrvCarrierBootldrElementFirmwareIdentity",
         "Dependent=DiskDrive Antecedent=TarnDriveCarrierBootldrFirmware", runningSoftware},
        {"ZOK_TATarnDrvCarrierBootldrInstalledFirmwareIdentity",
         "System=ArraySystem InstalledSoftware=TarnDriveCarrierBootldrFirmware"},
        {"ZOK_TAPhysicalPackageStorageEnclosure", "PartComponent=StorageEnclosure GroupComponent=PhysicalPackage"},
        {"ZOK_TAArraySystemStorageEnclosureProcessor",
         "GroupComponent=ArraySystem PartComponent=StorageEnclosureProcessor"},
        {"ZOK_TAStorageEnclosureEnclosureLocation",
         "PhysicalLocation=StorageEnclosureLocation Element=StorageEnclosure"},
        {"ZOK_TAStorageEnclosureStorageEnclosureProcessor",
         "Dependent=StorageEnclosureProcessor Antecedent=StorageEnclosure"},
        {"ZOK_TAStorageEnclosureProcessorEnclosureFirmware",
         "Dependent=StorageEnclosureProcessor Antecedent=EnclosureFirmware", runningSoftware},
        {"ZOK_TAStorageEnclosureDriveCage", "PartComponent=DriveCage GroupComponent=StorageEnclosure"},
        {"ZOK_TADriveCageDriveCageLocation", "PhysicalLocation=DriveCageLocation Element=DriveCage"},
        {"ZOK_TADriveCageDiskPhysicalPackage", "PartComponent=DiskPhysicalPackage GroupComponent=DriveCage"},
    };
    Rig rig(fullServer(), storageOnly);
    for (const auto& [className, ends, furtherProperties] : cases) {
        SCOPED_TRACE(className);
        const auto association = rig.only(className);
        const host::Properties& references = association.path.keys;
        // This has to be an ASSERT: the lines below index two references, which is only valid once
        // the path is known to have both keys.
        ASSERT_EQ(endsOf(association.path), ends);
        // The references stand twice in an association, as keys of its path and as its first two
        // properties, and both must agree in order.
        EXPECT_EQ(association.properties.at(0), references[0]);
        EXPECT_EQ(association.properties.at(1), references[1]);
        EXPECT_EQ(textWithout(association, {references[0].name, references[1].name}), furtherProperties);
    }
    EXPECT_TRUE(consistent(rig));
}

}  // namespace
