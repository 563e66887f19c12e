// What an instance does when the snapshot changes under it. The worker removes the instances of vanished hardware in
// the pass that notices it, so these are made by hand.
#include <gtest/gtest.h>

#include "host/Broker.h"
#include "model/disk/DiskAssociations.h"
#include "model/disk/EnclosureAssociations.h"
#include "model/volume/VolumeAssociations.h"
#include "support/LogCapture.h"
#include "zokcmpi/CmpiStatus.h"

using namespace ZOK;

namespace {

// Keeps a controller and two hardware records from which the tests build single instances. A test
// changes what the controller last saw and then asks the instance, so each case compares the
// record given at construction with the later snapshot.
class InstanceAndSnapshot : public testing::Test {
protected:
    // The class to build must be named by the caller, while the type of the record is deduced.
    template <class Instance>
    Instance make(const auto& record) {
        // The instance gets the address of the fixture's controller, so a list set after this call
        // is still seen by it. The tests that follow moved hardware depend on that.
        return Instance(Logger("test"), "root/cvq", 1, record, &controller);
    }

    // Expects that the path can still be given, that getInstance throws a CmpiStatus with code 100
    // and the text, and that the same text is logged as one error under the class name.
    template <class Instance>
    void expectFailure(const auto& record, const std::string& text) {
        const auto instance = make<Instance>(record);
        SCOPED_TRACE(instance.getClassName());
        // Drops whatever was logged so far, since the last check compares the whole log.
        log.take();
        // Naming the instance must neither throw nor log: a message from here would also upset the
        // comparison at the end.
        EXPECT_NO_THROW(instance.getPath());
        try {
            instance.getInstance();
            // Without this, a getInstance that returns normally would skip the catch block and its
            // two checks.
            ADD_FAILURE() << "no failure";
        } catch (const CmpiStatus& status) {
            EXPECT_EQ(status.getCode(), 100);
            EXPECT_EQ(status.getMsg(), text);
        }
        // Equality, not a search, so a second warning or error fails the test too.
        EXPECT_EQ(log.take(), "error test:" + std::string(instance.getClassName()) + ": " + text + '\n');
    }

    // Messages below Warning are left out, which lets the tests compare the complete text.
    support::LogCapture log{LogLevel::Warning};
    TarnArrayController controller{0};
    const TarnArrayPhysicalDisk disk{{.box = 1, .bay = 1, .serialNumber = "A"}};
    // Not const like the disk, because one test sets its last physical paths.
    TarnArrayEnclosure enclosure{{.box = 1, .paths = {{"1I"}}, .firmwareVersion = "1.0"}};
};

TEST_F(InstanceAndSnapshot, ADiskThatHasLeftFailsTheRequestEvenIfAnotherHasItsBay) {
    // The newcomer has the same box 1 and bay 1 but serial number B, so a lookup satisfied by the
    // location alone would wrongly find it.
    controller.setLastAllPhysicalDisks(std::vector{TarnArrayPhysicalDisk({.box = 1, .bay = 1, .serialNumber = "B"})});
    const std::string notFound = "findPhysicalDiskInVector could not find drive based on serial #";
    // The texts differ by class and are compared exactly: the first two have no space after
    // "getInstance,", and the firmware's lacks "or location".
    expectFailure<ZOK_TADiskDrive>(disk, "getInstance," + notFound + " or location");
    expectFailure<ZOK_TAMediaAccessStatData>(disk, "getInstance," + notFound + " or location");
    expectFailure<ZOK_TADiskPhysicalPackage>(disk, "getInstance, " + notFound + " or location");
    expectFailure<ZOK_TADiskDriveLocation>(disk, "getInstance, " + notFound + " or location");
    expectFailure<ZOK_TAStorageExtent>(disk, "getInstance, " + notFound + " or location");
    expectFailure<ZOK_TADiskDriveFirmware>(disk, "getInstance, " + notFound);

    host::Call call;
    const CmpiArgs arguments(call.newArgs({{"Duration", std::uint32_t{3}}}));
    // Where getInstance throws, invokeMethod returns NotServed, and the lookup failure is seen in
    // the log instead.
    EXPECT_EQ(make<ZOK_TADiskDrive>(disk).invokeMethod("Identify", arguments), MethodResult::NotServed);
    EXPECT_EQ(log.count("error test:ZOK_TADiskDrive: invokeMethod," + notFound + " or location"), 1);
    EXPECT_EQ(log.count(":invokeMethod Identify, failed to extract Duration arg"), 1);
}

TEST_F(InstanceAndSnapshot, AnEnclosureThatHasLeftFailsTheRequest) {
    // The list is not empty but has box 2 alone, so the lookup for box 1 must compare and reject
    // an entry.
    controller.setLastAllEnclosures(std::vector{TarnArrayEnclosure({.box = 2})});
    const std::string text = "getInstance, findEnclosureInVector could not find enclosure";
    expectFailure<ZOK_TAStorageEnclosure>(enclosure, text);
    expectFailure<ZOK_TAStorageEnclosureLocation>(enclosure, text);
    expectFailure<ZOK_TAStorageEnclosureProcessor>(enclosure, text);
    expectFailure<ZOK_TAEnclosureFirmware>(enclosure, text);
    expectFailure<ZOK_TADriveCage>(enclosure, text);
    expectFailure<ZOK_TADriveCageLocation>(enclosure, text);
}

TEST_F(InstanceAndSnapshot, ALogicalDriveThatHasLeftFailsTheRequestAndHasNoSpare) {
    const TarnArrayLogicalDisk drive({.serialNumber = "A", .spareAvailable = true});
    // Drive B has a spare as well, so a spare reported afterwards would have come from the wrong
    // drive.
    controller.setLastLogicalDisks(std::vector{TarnArrayLogicalDisk({.serialNumber = "B", .spareAvailable = true})});
    const std::string text = "getInstance, findLogicalDiskInVector could not find logical based on serial #";
    expectFailure<ZOK_TAStorageVolume>(drive, text);
    expectFailure<ZOK_TAStorageSetting>(drive, text);

    host::Call call;
    const CmpiArgs arguments(call.newArgs({{"Duration", std::uint32_t{3}}}));
    // The volume answers Failed here, whereas the disk drive above answers NotServed for the same
    // method and argument.
    EXPECT_EQ(make<ZOK_TAStorageVolume>(drive).invokeMethod("Identify", arguments), MethodResult::Failed);

    // The redundancy set does not fail like the volume and the setting: it still gives an
    // instance, with a status that is expected to be 4.
    auto set = make<ZOK_TAStorageRedundancySet>(drive);
    set.manageDynamic(false);
    EXPECT_EQ(set.getInstance().getProperty("RedundancyStatus"), std::uint16_t{4});
}

TEST_F(InstanceAndSnapshot, ADiskIsFollowedToAnotherBayAndKeepsItsKey) {
    const auto drive = make<ZOK_TADiskDrive>(disk);
    // Set after the drive was made. The serial number A is unchanged while box, bay and model
    // differ, so the drive must be found by its serial number.
    controller.setLastAllPhysicalDisks(
        std::vector{TarnArrayPhysicalDisk({.box = 2, .bay = 7, .serialNumber = "A", .model = "M"})});
    // The name comes from the new snapshot, bay 7 and not the record's bay 1, while the DeviceID
    // stays as it was, so clients can still address the drive.
    EXPECT_EQ(drive.getInstance().getProperty("ElementName").getString(), "Bay 7");
    EXPECT_EQ(drive.getInstance().getProperty("DeviceID").getString(), "-A");
}

TEST_F(InstanceAndSnapshot, AnEnclosureIsFollowedButForTheListOfItsPorts) {
    enclosure.setLastAllPhysicalPaths(enclosure.getPaths());
    const auto location = make<ZOK_TADriveCageLocation>(enclosure);
    const auto firmware = make<ZOK_TAEnclosureFirmware>(enclosure);
    // Box 1 is kept, so this counts as the same enclosure. The port changes from 1I to 2I, a
    // duplex location appears and the firmware version is gone.
    const EnclosureList recabled =
        std::vector{TarnArrayEnclosure({.box = 1, .paths = {{"2I"}}, .duplex = DuplexLocation::Bottom})};
    controller.setLastAllEnclosures(withLastPaths(recabled));
    // The duplex location is read from the new snapshot, but the port list remains the 1I of the
    // record.
    EXPECT_EQ(location.getInstance().getProperty("ElementLocationTag").getString(), "Duplex Bottom");
    EXPECT_EQ(location.getInstance().getProperty("LocationInformation"), stringArray("1I"));
    // The record's version 1.0 is not used as a fallback when the snapshot has none, so asking for
    // the property throws.
    EXPECT_THROW(firmware.getInstance().getProperty("VersionString"), CmpiStatus);
}

}  // namespace
