// The senders and their platform, called directly: what no change of the hardware can reach.
#include <set>
#include <sstream>
#include <thread>

#include "alerts/Senders.h"
#include "description/Description.h"
#include "support/Rig.h"
#include "zokbase/ZOKUtil.h"
#include "zokmp/ManagementProcessor.h"

namespace {

using namespace support;
using namespace ZOK;

constexpr const char* ns = "root/cvq";

// The members build on one another: the call needs the rig's services and the context needs the
// call, so the order of declaration must stay as it is. Destruction runs in reverse and takes the
// rig down last.
class Senders : public testing::Test {
protected:
    Senders() {
        // Member initialisers run before this body, so the rig and the call already exist when the
        // description is refreshed and the broker is handed to ZOKUtil.
        description::refresh();
        ZOKUtil::setBroker(CmpiBroker(host::broker()));
    }

    void setProcessor(const Json& faults) {
        // The assignment replaces the whole object, so a second call drops the faults set by the
        // first instead of adding to them.
        rig.hardware()["managementProcessor"] = faults;
        rig.save();
        description::refresh();
    }

    Rig rig{R"({"controllers": [{}]})", {.providers = {storageProvider}}};
    host::Call call{rig.services()};
    const CmpiContext context{call.context()};
    const Logger log{"test"};
};

// Event 77 has no record in any of the six classes. Each sender logs the miss once, hence the
// count of 6.
TEST_F(Senders, AnEventWithoutARecordSendsNothing) {
    const LogCapture lines;
    ZOK_TarnArrayCntlrIndication(log, ns).sendIndication(ControllerEvent{77}, {}, "path", context);
    ZOK_TarnArrayIndication(log, ns).sendIndication(AcceleratorEvent{77}, {}, "path", context);
    ZOK_TarnArrayStorageVolumeIndication(log, ns).sendIndication(VolumeEvent{77}, {}, "path", context);
    ZOK_TarnArrayDiskDriveIndication(log, ns).sendIndication(DiskEvent{77}, {}, "path", context);
    ZOK_TarnArrayStorageEnclosureIndication(log, ns).sendIndication(EnclosureEvent{77}, {}, "path", context);
    ZOK_TarnArrayStorageEnclosureTempIndication(log, ns).sendIndication(TemperatureEvent{77}, {}, "path", context);
    rig.pass();

    EXPECT_EQ(lines.count("No DB record for EventID: 77"), 6);
    EXPECT_EQ(rig.takeOrder(), "");
}

// The rows follow the order of the sends. The same empty path gives the volume an empty location
// but leaves the property out for the disk drive. The heartbeat is given a path and still shows
// none of these columns.
TEST_F(Senders, WhatIsEmptyIsLeftOutButForAVolumesLocation) {
    ZOK_TarnArrayStorageVolumeIndication(log, ns).sendIndication(VolumeEvent::Ok, {}, "", context);
    ZOK_TarnArrayDiskDriveIndication(log, ns).sendIndication(DiskEvent::Ok, {}, "", context);
    ZOK_TarnArrayIndication(log, ns).sendIndication(AcceleratorEvent::Heartbeat, {}, "a path", context);

    EXPECT_EQ(table(rig.takeIndications(),
                    {"HWLogicalLocation", "AlertingManagedElement", "AlertingElementFormat", "HWSerialNumber",
                     "VariableNames", "DeviceOperationalStatus", "DeviceOperationalStatusPrevious"}),
              R"(
        "" absent absent absent absent absent absent
        absent absent absent absent absent absent absent
        absent absent absent absent absent absent absent
    )");
}

TEST_F(Senders, TheLogFollowsASend) {
    LogCapture lines;
    // Taking the log empties it, so the second use sees the second sender's lines alone. The
    // prefix is cut from info lines of the named class; a line of another level or source stays
    // whole and breaks the comparison.
    const auto takeMessages = [&](const std::string& className) {
        std::vector<std::string> messages;
        const std::string source = "info test:" + className + ": ";
        std::istringstream all(lines.take());
        for (std::string line; std::getline(all, line);) {
            messages.push_back(line.starts_with(source) ? line.substr(source.size()) : line);
        }
        return Text(messages);
    };

    // The sender is a temporary that dies at the end of this statement, so the log taken next
    // already holds its destructor's line.
    ZOK_TarnArrayStorageVolumeIndication(log, ns).sendIndication(VolumeEvent::Failed, {.failureDescription = "Why"}, "",
                                                                 context);
    EXPECT_EQ(takeMessages("ZOK_TarnArrayStorageVolumeIndication"), R"(
        cxtor
        Creating TarnArray Indication Storage Volume DB
        Send Tarn Array Storage Volume indication: 2
        set variable names: Why
        Tarn Array Storage Volume - populating SNMP trap info
        calling sentSnmpTrapPassThrough pass the trap 3034 to Warden
        Sent snmp trap to Warden 3034
        Tarn Array Storage Volume sending SNMP trap info
        broker call deliverIndication ZOK_TarnArrayStorageVolumeIndication
        dxtor
    )");

    // This log has no line for the delivery, although the test of empty values above takes an
    // indication for the same event.
    ZOK_TarnArrayDiskDriveIndication(log, ns).sendIndication(
        DiskEvent::Ok, {.previousStatus = 0x8003, .driveInterface = 3, .failureDescription = "Why"}, "", context);
    EXPECT_EQ(takeMessages("ZOK_TarnArrayDiskDriveIndication"), R"(
        cxtor
        Creating TarnArray Indication DB
        Send Tarn Array indication: 1
        set variable properties: Description: Why Drive Interface: 3
        Tarn Array Disk Drive populating SNMP trap info
        dxtor
    )");
}

TEST_F(Senders, AFailureOfAnyBrokerFunctionIsOnlyLogged) {
    // Built before the first fault is armed, so the calls counted below are those of
    // sendIndication.
    const ZOK_TarnArrayDiskDriveIndication sender(log, ns);
    LogCapture lines(LogLevel::Error);
    long nth = 1;
    // Round n makes the nth broker call of a send fail. The loop ends at the first send that
    // finishes before reaching its nth call: with 40 calls, rounds 1 to 40 fail and nth stops at
    // 41.
    for (;; ++nth) {
        SCOPED_TRACE(nth);
        rig.brokerFault().arm(nth);
        sender.sendIndication(DiskEvent::Failed, {.failureDescription = "Why"}, "path", context);
        if (!rig.brokerFault().fired()) {
            break;
        }
        // An alert that could be made all the same must be delivered; any other, reported.
        EXPECT_EQ(static_cast<int>(rig.takeIndications().size()) + lines.count("indication send failure: "), 1);
        // An error left in the capture would be counted again in the next round and spoil the sum
        // of 1.
        lines.take();
    }
    // The fault of the last round has not fired and is still armed, so it is withdrawn before the
    // rig is used again.
    rig.brokerFault().arm(0);
    // Guards against a loop that ends early and proves little: at least 30 different calls must
    // have failed in turn.
    EXPECT_GT(nth, 30);
    // One trap per send, the last and undisturbed one included, so a failing broker call must not
    // hold back the trap.
    EXPECT_EQ(rig.takeTraps().size(), static_cast<std::size_t>(nth));
}

TEST_F(Senders, TheAddressComesFromTheContext) {
    // The function table is copied so that getEntry can be replaced while the other functions and
    // the handle stay those of the real context.
    CMPIContextFT functions = *call.context()->ft;
    // A C function pointer allows no captures, so the lambda reaches the host through the current
    // call. Any other name yields "other", which exposes a lookup under the wrong key.
    functions.getEntry = [](const CMPIContext*, const char* name, CMPIStatus*) {
        return host::Call::current()->newData(std::string_view(name) == "NetworkIPAddress" ? "192.0.2.7" : "other");
    };
    const CMPIContext withAddress{call.context()->hdl, &functions};
    Alert alert(log, "Some_Indication", ns, {});
    alert.setRecordFields(CmpiContext(&withAddress));

    EXPECT_EQ(alert.getInstance().getProperty("NetworkIPAddress").getString(), "192.0.2.7");
}

TEST_F(Senders, TheManagementProcessorRecordsOnlyWhatItTakes) {
    CVAlertIndication alert(log, "Some_Indication", ns, 2);
    alert.setEventID("5");
    alert.setSummary("Five");
    EXPECT_EQ(mpKDAFactory(log)->setHostName("taken"), 0);
    EXPECT_EQ(alert.mp_event_gen(), 0);

    // Each setProcessor call starts from a fresh object, so one refusal is tested at a time. The
    // journal at the end must hold just the two entries accepted before this line.
    setProcessor({{"refuseHostName", true}});
    EXPECT_NE(mpKDAFactory(log)->setHostName("refused"), 0);
    setProcessor({{"refuseEvents", true}});
    EXPECT_NE(alert.mp_event_gen(), 0);
    setProcessor({{"noAccess", true}});
    EXPECT_EQ(mpKDAFactory(log), nullptr);

    rig.pass();
    EXPECT_EQ(Json(rig.takeJournal("hostName")), Json::parse(R"([{"kind": "hostName", "name": "taken"}])"));
    EXPECT_EQ(Json(rig.takeJournal("event")),
              Json::parse(R"([{"kind": "event", "class": "Some_Indication", "eventId": "5", "summary": "Five"}])"));
}

TEST(IndicationThreads, NoTwoIndicationsShareAnId) {
    constexpr std::size_t each = 500;
    std::array<std::vector<std::uint32_t>, 4> ids;
    {
        // The threads join when this vector is destroyed at the end of the block, so the ids are
        // complete before they are read. Each thread fills its own vector, which is why no lock is
        // needed.
        std::vector<std::jthread> threads;
        for (auto& own : ids) {
            threads.emplace_back([&own] {
                while (own.size() < each) {
                    own.push_back(CIMIndication("Some_Indication", ns, 2).getId());
                }
            });
        }
    }
    std::set<std::uint32_t> distinct;
    for (const auto& own : ids) {
        distinct.insert(own.begin(), own.end());
    }
    EXPECT_EQ(distinct.size(), ids.size() * each);
}

/// "| event | severity | summary |" for every record of a class.
std::vector<std::string> recordsOf(const std::string& className) {
    // A severity outside this map makes at() throw, which fails the test rather than printing an
    // unnamed level.
    const std::map<int, std::string> severities{{2, "Information"}, {3, "Warning"}, {5, "Major"}, {6, "Critical"}};
    const IndicationDB database(Logger(), className);
    std::vector<std::string> rows;
    // The database is probed number by number, so rows come out in ascending order and an event
    // from 1000 upwards would go unnoticed.
    for (int event = 0; event < 1000; ++event) {
        if (IndDBRec record; database.getRecord(event, record) == 0) {
            rows.push_back("| " + record.eventId + " | " + severities.at(record.severity) + " | " + record.summary +
                           " |");
        }
    }
    return rows;
}

TEST(IndicationDatabase, HoldsTheEventsThatTheOperatorsDocumentLists) {
    std::map<std::string, std::vector<std::string>> documented;
    std::istringstream document(readFile(EVENTS_DOCUMENT));
    std::string className;
    for (std::string line; std::getline(document, line);) {
        if (line.starts_with("### ")) {
            // The heading names the class for the rows below it, up to the next heading. Header
            // and separator rows are skipped because their third character is no digit.
            className = line.substr(4);
        } else if (line.starts_with("| ") && std::isdigit(line[2]) != 0) {
            // Drops the last column, which the database rows lack. The search starts before the
            // closing bar, so "| 5 | Major | Five | x |" becomes "| 5 | Major | Five |".
            documented[className].push_back(line.substr(0, line.rfind('|', line.size() - 2) + 1));
        }
    }
    // Without this count, a document whose format no longer matches the parser would leave nothing
    // to compare and the test would pass.
    EXPECT_EQ(documented.size(), 7U);
    for (const auto& [name, rows] : documented) {
        // Vectors compare in order, so the document has to list its events by ascending number.
        EXPECT_EQ(recordsOf(name), rows) << name;
    }
}

}  // namespace
