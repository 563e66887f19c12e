/*
 * Supplies the JSON server descriptions from which disk tests build their rigs, and the rig
 * options that load the storage provider alone. One function gives a fixed, fully populated
 * server, and the other wraps a caller's own controller list in the same outer object. The text is
 * parsed anew on each call, so a test can alter its copy without touching another test's.
 */
#pragma once

#include "support/Rig.h"

namespace support {

/// One controller with one enclosure and one disk, which have every instance that they can have and no two values
/// alike.
inline Json fullServer() {
    // The disk's box 2 is also the enclosure's box, which places the disk in that enclosure. The
    // speed 12000000000 and the hours 5000000000 exceed 4294967295, so narrowing to 32 bits would
    // change them. The serial number has spaces at both ends and one inside, which tells trimming
    // from removing every space.
    return Json::parse(R"({"controllers": [{
        "serialNumber": "CTL1", "model": "Tarn T40", "carrierAuthentication": true,
        "enclosures": [{
            "box": 2, "boxOnPort": 4, "paths": ["1E", "2E"],
            "serialNumber": "ENC 1", "manufacturer": "Shelfworks", "model": "Shelf 25", "firmwareVersion": "3.14.1",
            "fan": 32770, "powerSupply": 32775, "temperature": 32777, "bays": 25, "backplaneSpeed": 65548, "duplex": 1
        }],
        "disks": [{
            "box": 2, "bay": 5,
            "serialNumber": " AB C1 ", "manufacturer": "Spindle", "model": "MOD X", "firmwareVersion": "4.12.9",
            "configuration": 2, "interface": 3, "placement": 65537, "encryptionStatus": 65542,
            "rpm": 15000, "negotiatedWidth": 4, "negotiatedSpeed": 12000000000, "powerOnHours": 5000000000,
            "carrier": {"status": 2, "otherStatus": "unused", "application": 7, "bootLoader": 11},
            "statistics": {
                "abortedCommands": 1, "badTargetErrors": 2, "eccRecoveredReadErrors": 3, "formatErrors": 4,
                "hardReadErrors": 5, "hardWriteErrors": 6, "hardwareErrors": 7, "hotPlugCount": 8, "mediaFailures": 9,
                "notReadyErrors": 10, "otherTimeOuts": 11, "scsiBusFaults": 12, "sectorsRead": 13,
                "sectorsWritten": 14, "seekCount": 15, "seekErrors": 16, "spinUpErrors": 17, "drqTimeOuts": 18,
                "retryRecoveredReadErrors": 19, "retryRecoveredWriteErrors": 20, "failedReadRecovers": 21,
                "failedWriteRecovers": 22, "serviceHours": 23
            }
        }]
    }]})");
}

/// A server with the controllers of a JSON list.
inline Json serverOf(std::string_view controllers) {
    // The argument is the bare list in brackets, and the outer object is added here.
    return {{"controllers", Json::parse(controllers)}};
}

// Being inline, this is one object for all sources that include the header.
inline const RigOptions storageOnly{.providers = {storageProvider}};

}  // namespace support
