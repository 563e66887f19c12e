/*
 * Checks how storage data described in JSON comes out of the controller classes: through getters,
 * searches, change masks, change counters, injected read failures and identify calls. A test puts
 * a description in place, builds a TarnArrayController on it, and compares what the controller
 * returns with literal values. The description is shared state that a later one replaces as a
 * whole, while lists already returned keep their contents, which is how an old list can be
 * compared with a current one. A controller goes on showing its earlier state until its data count
 * is read, so the order of describing and reading matters in the tests that keep one controller.
 */
#include "DescribedServer.h"
#include "zokarray/TarnArrayController.h"

namespace ZOK {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Storage : public DescribedServer {
protected:
    // The fields are the inside of a JSON object without its braces, so several can be joined by
    // commas.
    void describeController(const std::string& fields) const { describe(R"({"controllers": [{)" + fields + "}]}"); }

    TarnArrayController controllerWith(const std::string& fields) const {
        // The description has to be in place before the controller is built and asked for
        // anything.
        describeController(fields);
        return TarnArrayController(0);
    }

    // The list is returned by value because the controller is a temporary that ends with this
    // statement. A second call replaces the description but not the list from the first.
    PhysicalDiskList disks(const std::string& list) const {
        return controllerWith(R"("disks": [)" + list + "]").getAllPhysicalDisks();
    }
    EnclosureList enclosures(const std::string& list) const {
        return controllerWith(R"("enclosures": [)" + list + "]").getAllEnclosures();
    }
    LogicalDiskList drives(const std::string& list) const {
        return controllerWith(R"("logicalDrives": [)" + list + "]").getAllLogicalDisks();
    }
};

// Stands in for the disks in expectations: the bays keep the order of the list, so a wrong order
// fails as well as a wrong choice. It takes any range of physical disks, whichever list type a
// method returns.
template <class Disks>
std::vector<int> bays(const Disks& disks) {
    std::vector<int> result;
    for (const TarnArrayPhysicalDisk& disk : disks) {
        result.push_back(disk.getBay());
    }
    return result;
}

/// The mask and the counterpart of the list's last record.
template <class List>
std::pair<ChangeMask, int> compareLast(const List& old, const List& current) {
    // 99 is neither a position in the short lists used here nor the -1 for no counterpart, so a
    // comparison that leaves the index unset shows up as a mismatch.
    int oldIndex = 99;
    // The current list must hold at least one record, or there is no last one to index.
    const ChangeMask mask = current[current.size() - 1].compare(old, oldIndex);
    return {mask, oldIndex};
}

// One row of a mask table: a JSON record, the bits expected when it is compared with the old list,
// and the position of its counterpart there, or -1 if it has none.
struct RecordChange {
    std::string record;
    ChangeMask mask;
    int oldIndex;
};

TEST_F(Storage, AGetterFailsOnlyForAFieldLeftOutAndThenLeavesItsArgumentAlone) {
    // The model is left out while the serial number is given but empty, which are the two
    // situations the getters have to tell apart.
    const TarnArrayControllerData data =
        controllerWith(R"("serialNumber": "", "status": "0x7001", "location": {"type": "pci slot", "slot": 200})")
            .getTAData();
    std::string text = "untouched";
    EXPECT_NE(data.getModel(text), 0);
    // Default-constructed data has no fields, so even the serial number getter fails on it.
    EXPECT_NE(TarnArrayControllerData().getControllerSerialNumber(text), 0);
    // Checked after two failures and before the first success, since the success below overwrites
    // the text.
    EXPECT_EQ(text, "untouched");
    EXPECT_EQ(data.getControllerSerialNumber(text), 0);
    EXPECT_EQ(text, "");

    ControllerStatus status{};
    EXPECT_EQ(data.getControllerStatus(status), 0);
    // The description gives the status as hexadecimal text, and it arrives as that number.
    EXPECT_EQ(static_cast<int>(status), 0x7001);
    physloc_t location;
    EXPECT_EQ(data.getPhysloc(location), 0);
    // The slot number 200 is the third byte. It does not fit a signed byte, so the match also
    // needs the bytes to be unsigned.
    EXPECT_THAT(location.bytes, ElementsAre(5, 0, 200, 0, 0, 0, 0, 0));
}

TEST_F(Storage, DisksTakeTheirCablingFromTheirEnclosureAndTheirRoleFromTheDrives) {
    // Drives name disks by box times 1000 plus bay: 2004 is box 2, bay 4. The lists contain 2002
    // twice, and 2003 and 2005, for which no disk is described, so repeated and unknown numbers
    // are covered too.
    const TarnArrayController controller = controllerWith(R"(
        "disks": [{"box": 2, "bay": 4}, {"box": 2, "bay": 1, "paths": ["3I"]}, {"box": 7, "bay": 9},
                  {"box": 2, "bay": 2, "configuration": "unassigned", "statistics": {"serviceHours": 0}}],
        "enclosures": [{"box": 2, "boxOnPort": 1, "paths": ["1E", "2E"]}],
        "logicalDrives": [{"dataDisks": [2002, 2001, 2003, 2002], "spareDisks": [2004],
                           "activeSpares": [{"spare": 2004, "replaces": 2003}]},
                          {"spareDisks": [2005]}])");
    const PhysicalDiskList all = controller.getAllPhysicalDisks();
    const auto summary = [](const TarnArrayPhysicalDisk& disk) {
        return pathsToUserStr(disk.getPaths(), disk.getBay()) + "/" + disk.getPort() + "/" +
               disk.diskConfigToStr(disk.getConfiguration()) + (disk.getIsActiveSpare() ? "/active" : "");
    };
    // This disk has no paths of its own, so both come from the enclosure with the same box, 2. The
    // box shown is the enclosure's boxOnPort, 1, and the port is the first path.
    EXPECT_EQ(summary(all[0]), "Port 1E,2E Box 1 Bay 4/1E/Spare/active");
    // A disk's own path wins over those of the enclosure, but the box on the port still comes from
    // the enclosure.
    EXPECT_EQ(summary(all[1]), "Port 3I Box 1 Bay 1/3I/Data");
    // No enclosure has box 7, so port and box are left out, and no drive names the disk.
    EXPECT_EQ(summary(all[2]), "Bay 9//Unassigned");
    // Drive 0 lists 2002 as a data disk, yet the configuration written in the disk's own record
    // wins.
    EXPECT_EQ(summary(all[3]), "Port 1E,2E Box 1 Bay 2/1E/Unassigned");
    EXPECT_EQ(pathsToUserStr(controller.getAllEnclosures()[0].getPaths(), noBay), "Port 1E,2E Box 1");
    // A counter that was not described reads as the largest value, which keeps it apart from the
    // described zero service hours in the next entry.
    EXPECT_EQ(all[3].getDiskStatistics()[21], UINT64_MAX);
    EXPECT_EQ(all[3].getDiskStatistics()[22], 0U);

    const LogicalDiskList volumes = controller.getAllLogicalDisks();
    // The result follows the order of the disk list, not of the drive's own lists, and includes
    // the spare. The repeated 2002 gives one disk and the unknown 2003 gives none.
    EXPECT_THAT(bays(volumes[0].logicalToAllPhysicals(all)), ElementsAre(4, 1, 2));
    EXPECT_EQ(volumes[0].getReplacedDiskID(2004), 2003);
    // 2003 is the disk being replaced, not a spare, so the lookup works from spare to replaced
    // disk only.
    EXPECT_EQ(volumes[0].getReplacedDiskID(2003), -1);
    // The one spare of this drive is already active. The spare of the next drive replaces nothing
    // and so counts as available.
    EXPECT_FALSE(volumes[0].getAtLeastOneSpareAvailable());
    EXPECT_TRUE(volumes[1].getAtLeastOneSpareAvailable());
    // A drive described without a number takes its position in the list.
    EXPECT_EQ(volumes[1].getLogicalVolumeNumber(), 1U);
}

TEST_F(Storage, SearchesGoBySerialNumberOrElseByPlace) {
    const PhysicalDiskList old = disks(R"({"serialNumber": "A", "bay": 1}, {"box": 1, "bay": 2},
                                          {"serialNumber": "A", "bay": 3}, {"serialNumber": "B", "bay": 4})");
    // The serial number decides, and the first of two equal ones is taken, although the given bay
    // is that of the disk at position 2.
    EXPECT_EQ(findPhysicalDiskInVector("A", 0, 3, old), 0);
    // Serial numbers are compared exactly, trailing space included, and one that finds nothing
    // does not fall back to the place.
    EXPECT_EQ(findPhysicalDiskInVector("A ", 0, 1, old), -1);
    EXPECT_EQ(findPhysicalDiskInVector("", 1, 2, old), 1);
    // Box and bay must both match; bay 2 is in box 1.
    EXPECT_EQ(findPhysicalDiskInVector("", 0, 2, old), -1);
    // The disk in bay 1 has a serial number, so a search by place does not find it.
    EXPECT_EQ(findPhysicalDiskInVector("", 0, 1, old), -1);
    EXPECT_EQ(findPhysicalDiskInVector("", 0, 0, PhysicalDiskList()), -1);

    const PhysicalDiskList current = disks(R"({"serialNumber": "A", "bay": 8}, {"box": 1, "bay": 5})");
    // Disk A moved to bay 8 but is found by its serial number, so it is not new. The disk without
    // one is known by its place, so bay 5 counts as new and bay 2, below, as removed.
    EXPECT_THAT(bays(findNewTAPhysicalDisks(old, current)), ElementsAre(5));
    EXPECT_THAT(bays(findRemovedTAPhysicalDisks(old, current)), ElementsAre(2, 4));

    // The search compares the box, not boxOnPort, so the 4 of the first enclosure does not match.
    EXPECT_EQ(findEnclosureInVector(4, enclosures(R"({"box": 1, "boxOnPort": 4}, {"box": 4})")), 1);
    EXPECT_EQ(findLogicalDiskInVector("V", drives(R"({}, {"serialNumber": "V", "number": 9})")), 1);
    // A path is known by its name: 1E is not new although its other values differ.
    EXPECT_THAT(findNewTAPhysicalPaths({{"1E"}}, {{"1E", 2, PathStatus::Failed}, {"2E"}}),
                ElementsAre(TarnArrayPhysicalPath{"2E"}));
}

TEST_F(Storage, ControllerMasks) {
    // Most rows give the bits for one field. A temperature sets none, an empty serial number still
    // differs from one left out, and 0x800000 serves both the SCSI buses and the cache status. In
    // the last row the bits add up: 0x4000000 and 0x100 give 0x4000100.
    const std::pair<std::string, ChangeMask> cases[] = {
        {R"("temperature": 80)", 0},
        {R"("serialNumber": "")", 0x1},
        {R"("operationalStatus": 2)", 0x20},
        {R"("firmwareVersion": "2")", 0x40},
        {R"("manufacturer": "M")", 0x80},
        {R"("model": "M")", 0x100},
        {R"("cache": {"batteryStatus": 2})", 0x400},
        {R"("cache": {"board": 1})", 0x800},
        {R"("cache": {"battery": 1})", 0x1000},
        {R"("cache": {"state": 1})", 0x2000},
        {R"("cache": {"parityReadErrors": 1})", 0x4000},
        {R"("cache": {"parityWriteErrors": 1})", 0x8000},
        {R"("rebuildPriority": 1)", 0x100000},
        {R"("expandPriority": 1)", 0x200000},
        {R"("sasPorts": 1)", 0x400000},
        {R"("scsiBuses": 1)", 0x800000},
        {R"("cache": {"status": 1})", 0x800000},
        {R"("encryption": {"selfTest": 3})", 0x2000000},
        {R"("encryption": {"cspNvram": 3}, "model": "M")", 0x4000100},
    };
    for (const auto& [fields, mask] : cases) {
        // Every row is compared with default data rather than with the row before it, so the order
        // of the rows does not matter.
        EXPECT_EQ(controllerWith(fields).getTAData().compare({}), mask) << fields;
    }
}

TEST_F(Storage, DiskMasks) {
    const PhysicalDiskList old = disks(R"({"serialNumber": "A", "bay": 1}, {"serialNumber": "A", "bay": 2}, {})");
    // With equal serial numbers the disk in the same place is preferred, so A in bay 2 matches
    // position 1; in a new place the first A is taken. A record without a serial number does not
    // match a disk that has one, even in the same bay, and so gets 0x1 and -1. 4294967296 is 2 to
    // the 32nd, which would read as 0 if cut to 32 bits.
    const RecordChange cases[] = {
        {R"({"serialNumber": "A", "bay": 2})", 0, 1},
        {R"({"serialNumber": "A", "box": 1, "bay": 3})", 0x6, 0},
        {R"({"serialNumber": "B"})", 0x1, -1},
        {R"({"bay": 1})", 0x1, -1},
        {R"({"boxOnPort": 1})", 0x2, 2},
        {R"({"status": "failed"})", 0x10, 2},
        {R"({"configuration": "spare"})", 0x20, 2},
        {R"({"statistics": {}})", 0x40, 2},
        {R"({"remainingBlocks": 4294967296})", 0x80, 2},
        {R"({"activeSpare": true})", 0x100, 2},
        {R"({"paths": ["1I"]})", 0x200, 2},
        {R"({"wear": {"status": "worn out"}})", 0x400, 2},
    };
    for (const RecordChange& change : cases) {
        EXPECT_EQ(compareLast(old, disks(change.record)), std::pair(change.mask, change.oldIndex)) << change.record;
    }
}

TEST_F(Storage, EnclosureMasks) {
    const EnclosureList old = enclosures(R"({"box": 1, "serialNumber": "E"}, {})");
    // A record without a serial number still matches by box and sets no bit for the lack of it.
    // With serial number E the enclosure is followed into box 2, giving 0x80 against position 0
    // instead of 0x1 for a new one.
    const RecordChange cases[] = {
        {R"({"box": 1})", 0, 0},
        {R"({"box": 2})", 0x1, -1},
        {R"({"box": 2, "boxOnPort": 1, "serialNumber": "E"})", 0x80, 0},
        {R"({"fan": "failed"})", 0x4, 1},
        {R"({"powerSupply": "failed"})", 0x8, 1},
        {R"({"temperature": "failed"})", 0x10, 1},
        {R"({"boxOnPort": 3})", 0x20, 1},
        {R"({"paths": ["1I"]})", 0x100, 1},
    };
    for (const RecordChange& change : cases) {
        EXPECT_EQ(compareLast(old, enclosures(change.record)), std::pair(change.mask, change.oldIndex))
            << change.record;
    }
}

TEST_F(Storage, LogicalDriveMasks) {
    const LogicalDiskList old = drives("{}, {}");
    // Drives without a number take their position, so number 1 pairs with the second old drive.
    // Number 7 pairs with none by number, yet the record is compared with position 0, and the
    // differing number adds no bit. An unknown serial number makes the drive new.
    const RecordChange cases[] = {
        {R"({"number": 1})", 0, 1},
        {R"({"serialNumber": "V"})", 0x1, -1},
        {R"({"blocks": 1})", 0x2, 0},
        {R"({"label": "L"})", 0x4, 0},
        {R"({"tolerance": "RAID 5"})", 0x8, 0},
        {R"({"status": "rebuilding", "number": 7})", 0x10, 0},
    };
    for (const RecordChange& change : cases) {
        EXPECT_EQ(compareLast(old, drives(change.record)), std::pair(change.mask, change.oldIndex)) << change.record;
    }
}

TEST_F(Storage, EachCounterMovesForItsOwnChangesOnly) {
    TarnArrayController controller = controllerWith(R"("disks": [{"bay": 1}, {"bay": 2}])");
    const auto counts = [&] {
        // The braces evaluate from left to right, so the data count is read first; that read is
        // what brings in a changed description, and the other two counts then belong to it.
        return std::array{controller.getControllerDataCount(), controller.getDiskVectorCount(),
                          controller.getPossibleSignificantDiskVectorChangeCount()};
    };
    // Each step is measured against the one before, so the order is part of the test. Spelling out
    // an ok status changes no data; power-on hours move the disk count but not the significant
    // one; swapping the disks moves both. A temperature moves the data count even though it sets
    // no mask bit.
    const std::pair<std::string, std::array<bool, 3>> steps[] = {
        {R"("disks": [{"bay": 1}, {"bay": 2, "status": "ok"}])", {false, false, false}},
        {R"("disks": [{"bay": 1}, {"bay": 2, "powerOnHours": 1}])", {false, true, false}},
        {R"("disks": [{"bay": 2}, {"bay": 1}])", {false, true, true}},
        {R"("disks": [{"bay": 2}, {"bay": 1}], "temperature": 50)", {true, false, false}},
        {"", {true, true, true}},
        {R"("enclosures": [{}])", {false, true, false}},
        {R"("enclosures": [{}], "logicalDrives": [{}])", {false, true, false}},
    };
    for (const auto& [fields, moves] : steps) {
        const auto before = counts();
        describeController(fields);
        const auto after = counts();
        // Only whether a count differs is checked, not by how much or in which direction.
        EXPECT_THAT(moves, ElementsAre(after[0] != before[0], after[1] != before[1], after[2] != before[2])) << fields;
    }
}

TEST_F(Storage, AControllerShowsOneStateUntilItsDataCountIsRead) {
    TarnArrayController controller = controllerWith(R"("model": "M", "disks": [{"bay": 1}])");
    controller.setLastAllPhysicalDisks(controller.getAllPhysicalDisks());
    describe("{}");
    // The description no longer has a controller, but the data count has not been read since, so
    // the disk is still shown.
    EXPECT_THAT(bays(controller.getAllPhysicalDisks()), ElementsAre(1));

    // The result is dropped on purpose: the call is made to take in the new description.
    controller.getControllerDataCount();
    std::string model;
    EXPECT_NE(controller.getTAData().getModel(model), 0);
    EXPECT_THAT(controller.getAllPhysicalDisks(), IsEmpty());
    // The list stored by the caller is separate from the current data and outlives the change.
    EXPECT_THAT(bays(controller.getLastAllPhysicalDisks()), ElementsAre(1));
}

TEST_F(Storage, NamedReadsFailUntilTheDescriptionChanges) {
    TarnArrayController controller =
        controllerWith(R"("failingReads": ["getAllLogicalDisks", "getControllerDataCount"])");
    EXPECT_THROW(controller.getAllLogicalDisks(), std::runtime_error);
    EXPECT_THROW(controller.getControllerDataCount(), std::runtime_error);
    EXPECT_NO_THROW(controller.getAllPhysicalDisks());
    describeController("");
    // The data count comes first because it takes in the new description. It has to succeed
    // although the old description names this very read as failing.
    EXPECT_NO_THROW(controller.getControllerDataCount());
    EXPECT_NO_THROW(controller.getAllLogicalDisks());
}

TEST_F(Storage, TheNthReadAcrossAllControllersFailsOnce) {
    const auto countControllers = [] {
        // Each count makes its own library, so a count that was broken off leaves no half-finished
        // iteration behind.
        const auto library = internalTarnArrayControllerKDAFactory(Logger("test"));
        int count = 0;
        for (auto* controller = library->getFirstData(); controller; controller = library->getNextData(controller)) {
            controller->getTAData();
            ++count;
        }
        return count;
    };
    // One count over two controllers makes six reads. The loop goes one further: with n at 7 the
    // fault is never reached and the count succeeds at once, which confirms the number.
    constexpr int reads = 6;
    for (int n = 1; n <= reads + 1; ++n) {
        SCOPED_TRACE(n);
        // A new description starts the counting of reads again, so n is relative to this line.
        describe(R"({"controllers": [{}, {}], "faults": {"nthStorageRead": )" + std::to_string(n) + "}}");
        if (n <= reads) {
            EXPECT_THROW(countControllers(), std::runtime_error);
        }
        // For n up to 6 this is the second count, and it succeeds because the fault has already
        // been used up.
        EXPECT_EQ(countControllers(), 2);
    }
    // Asserted rather than expected, because the next line needs a fifth entry to exist.
    ASSERT_THAT(journalLines(), testing::SizeIs(reads));
    EXPECT_EQ(journalLines()[4], R"({"kind":"fault","read":"getTAData","number":5})");
}

TEST_F(Storage, IdentifyIsJournalledWhateverItsOutcome) {
    describe(R"({"controllers": [{"disks": [{"box": 1, "bay": 2}, {"box": 1, "bay": 3}]},
                                 {"identify": "fails"}, {"identify": "throws"}]})");
    TarnArrayController first(0);
    // 4294967295 is the largest 32-bit unsigned number and must reach the journal unchanged.
    EXPECT_EQ(first.identifyAllPhysicalDisks(4294967295), 0);
    EXPECT_EQ(first.identifyPhysicalDisks(std::vector{first.getAllPhysicalDisks()[1]}, 10), 0);
    // A failure described as fails is a negative result, while throws surfaces as an exception;
    // both still leave a journal entry.
    EXPECT_LT(TarnArrayController(1).identifyAllPhysicalDisks(20), 0);
    EXPECT_THROW(TarnArrayController(2).identifyAllPhysicalDisks(30), std::runtime_error);
    // The journal numbers controllers from 1, while the constructor counts from 0. Disks appear as
    // box and bay, and only those that were asked for.
    EXPECT_THAT(journalLines(),
                ElementsAre(R"({"kind":"identify","controller":1,"duration":4294967295,"disks":["1:2","1:3"]})",
                            R"({"kind":"identify","controller":1,"duration":10,"disks":["1:3"]})",
                            R"({"kind":"identify","controller":2,"duration":20,"disks":[]})",
                            R"({"kind":"identify","controller":3,"duration":30,"disks":[]})"));
}

}  // namespace
}  // namespace ZOK
