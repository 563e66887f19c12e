#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/Rig.h"

namespace support {

/// A healthy server under watch. All that the tests change is on the second of its controllers.
class Monitored : public testing::Test {
protected:
    Json& controller() { return hardware["controllers"][1]; }
    Json& enclosure() { return controller()["enclosures"][0]; }
    Json& disk() { return controller()["disks"][0]; }
    Json& drive() { return controller()["logicalDrives"][0]; }

    /// Starts a provider on the hardware as it is now, without running a pass.
    void start(bool indications = true) {
        rig.reset();
        rig.emplace(hardware);
        if (indications) {
            rig->indicationsOn();
        }
    }

    /// The alerts of one pass, each of which must name an element that can be fetched.
    std::vector<host::Instance> pass() {
        rig->hardware() = hardware;
        rig->pass(storageProvider);
        auto alerts = rig->takeIndications();
        for (const host::Instance& alert : alerts) {
            const std::string& element = alert["AlertingManagedElement"].string();
            EXPECT_EQ(outcome([&] { rig->get(host::parsePath(element)); }), "ok") << element;
        }
        return alerts;
    }

    /// Such as "Cntlr 2, Accelerator 8, DiskDrive 4".
    static std::string events(const std::vector<host::Instance>& alerts) {
        static const std::map<std::string, std::string> senders{
            {"ZOK_TarnArrayCntlrIndication", "Cntlr"},
            {"ZOK_TarnArrayIndication", "Accelerator"},
            {"ZOK_TarnArrayStorageEnclosureIndication", "Enclosure"},
            {"ZOK_TarnArrayStorageEnclosureTempIndication", "EnclosureTemp"},
            {"ZOK_TarnArrayDiskDriveIndication", "DiskDrive"},
            {"ZOK_TarnArrayStorageVolumeIndication", "Volume"},
        };
        std::string text;
        for (const host::Instance& alert : alerts) {
            text += (text.empty() ? "" : ", ") + senders.at(alert.path.className) + ' ' + alert["EventID"].string();
        }
        return text;
    }

    Json hardware = Json::parse(R"({"system": {}, "controllers": [{"serialNumber": "OTHER"}, {
        "serialNumber": "P123", "manufacturer": "Maker", "model": "T400", "firmwareVersion": "1.0", "pciSlot": 3,
        "operationalStatus": 1, "status": 2, "encryption": {"selfTest": 1, "cspNvram": 1},
        "cache": {"status": 1, "state": 5, "batteryStatus": 1, "sizeInBytes": 2097152, "serialNumber": "CACHE"},
        "enclosures": [{"box": 3, "boxOnPort": 1, "paths": ["1E"], "serialNumber": "E1", "model": "Shelf",
                        "manufacturer": "Shelves"}],
        "logicalDrives": [{"number": 4, "serialNumber": "V 1", "tolerance": 5, "dataDisks": [3012]}],
        "disks": [{"box": 3, "bay": 12, "serialNumber": " Z1 X", "model": "DISK  7", "firmwareVersion": "D2",
                   "interface": 2, "lastFailureReason": 20, "wear": {}}]}]})");
    std::optional<Rig> rig;
};

}  // namespace support
