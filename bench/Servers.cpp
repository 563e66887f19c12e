/*
 * Builds the JSON text of a server to measure: it takes the sample rack description, puts
 * generated controllers in place of its own, and lets a mishap edit the first of them. Constant
 * texts hold what elements of a kind share, and record() lays each element's own values over them.
 * Disks count from zero within a controller, and that number alone yields a disk's box, bay, id
 * and volume, so the generated lists agree with each other.
 */
#include "Servers.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace bench {
namespace {

using Json = nlohmann::json;

constexpr const char* controllerFields = R"({
    "manufacturer": "Corvane", "model": "Tarn Array Expander 2", "firmwareVersion": "5.03", "type": "SAS",
    "driverName": "tarnsas", "driverVersion": "v6.2.14-118", "operationalStatus": "ok", "status": "ok",
    "temperature": 61, "rebuildPriority": "medium", "expandPriority": "medium", "carrierAuthentication": true,
    "ports": ["1E", "2E"], "sasPorts": 2, "internalPorts": 0, "externalPorts": 2, "scsiBuses": 0,
    "cache": {"board": "present", "battery": "present", "batteryStatus": "ok", "status": "ok", "state": 1,
              "serialNumber": "TC77S10465", "sizeInBytes": 2147483648, "readPercent": 25, "writePercent": 75},
    "licenses": [{"name": "Tarn Volume Cache", "version": 2, "type": 1, "installDate": 1678780800}]
})";

constexpr const char* enclosureFields = R"({
    "paths": ["1E", {"port": "2E", "status": "passive"}], "manufacturer": "Corvane", "model": "Disk Shelf 64",
    "firmwareVersion": "2.18", "bays": 64, "backplaneSpeed": 12
})";

// The sizes fit a volume with a spare: 11721126840 blocks are five disks of 2344225368, which is
// seven data disks less two for parity. The consumed bytes are all eight disks at 512 bytes a
// block.
constexpr const char* volumeFields = R"({
    "tolerance": "RAID 6", "blocks": 11721126840, "consumedBytes": 9601947107328, "stripeSize": 262144,
    "accelerator": 1, "encryptionStatus": 1
})";

constexpr const char* diskFields = R"({
    "manufacturer": "Harrowgate", "model": "HG1200-10K", "firmwareVersion": "3.4", "blocks": 2344225368,
    "rpm": 10000, "negotiatedWidth": 1, "negotiatedSpeed": 12000000000, "powerOnHours": 21475, "encryptionStatus": 1,
    "erase": {"sanitize": true, "overwrite": true}, "carrier": {"application": 11, "bootLoader": 6},
    "statistics": {"sectorsRead": 88231604122, "sectorsWritten": 41200937710, "hardReadErrors": 0,
                   "hardWriteErrors": 0, "eccRecoveredReadErrors": 12, "seekCount": 903117, "seekErrors": 0,
                   "mediaFailures": 0, "hotPlugCount": 1, "serviceHours": 21475}
})";

// Values in more win over those in fields, but only at the top level: a nested object given there
// replaces the whole one.
Json record(const char* fields, const Json& more) {
    Json all = Json::parse(fields);
    all.update(more);
    return all;
}

/// Longer than a string's own buffer, as real ones often are.
std::string serialNumber(const char* prefix, int controller, int index) {
    // Controller 2 and index 17 with the prefix HW3 give HW34100002000017. Under one prefix the
    // numbers stay distinct while the index is below a million.
    return prefix + std::to_string(4'100'000'000'000 + controller * 1'000'000LL + index);
}

int boxOf(int disk) {
    return disk / disksPerEnclosure + 1;
}

int bayOf(int disk) {
    return disk % disksPerEnclosure + 1;
}

// Disk 70 sits in box 2, bay 7, and so has the id 2007. Bays end at 64, so the factor of 1000
// keeps ids apart.
int idOf(int disk) {
    return boxOf(disk) * 1000 + bayOf(disk);
}

Json describeVolume(int controller, int number) {
    Json volume = record(volumeFields, {{"serialNumber", serialNumber("3F66", controller, number)},
                                        {"number", number},
                                        {"label", "volume " + std::to_string(number)},
                                        {"osName", "/dev/disks/" + serialNumber("", controller, number)}});
    for (int member = 0; member < disksPerVolume; ++member) {
        // Volume 0 gets the data disks 1001 to 1007 and the spare 1008, while volume 1 has 1009 to
        // 1016 all as data disks.
        const bool spare = number % 2 == 0 && member == disksPerVolume - 1;
        volume[spare ? "spareDisks" : "dataDisks"].push_back(idOf(number * disksPerVolume + member));
    }
    return volume;
}

Json describeController(int number, int disks) {
    Json controller = record(controllerFields, {{"serialNumber", serialNumber("TA9", number, 0)},
                                                {"location", {{"type", "PCI slot"}, {"slot", number}}},
                                                {"pciSlot", number}});
    // An enclosure starts at every 64th disk and a volume at every eighth: 256 disks make 4
    // enclosures and 32 volumes. The count should be a multiple of eight, or the last volume would
    // list disks that are not described.
    for (int disk = 0; disk < disks; ++disk) {
        if (disk % disksPerEnclosure == 0) {
            controller["enclosures"].push_back(
                record(enclosureFields, {{"serialNumber", serialNumber("SH6", number, disk)}, {"box", boxOf(disk)}}));
        }
        if (disk % disksPerVolume == 0) {
            controller["logicalDrives"].push_back(describeVolume(number, disk / disksPerVolume));
        }
        controller["disks"].push_back(
            record(diskFields,
                   {{"serialNumber", serialNumber("HW3", number, disk)}, {"box", boxOf(disk)}, {"bay", bayOf(disk)}}));
    }
    return controller;
}

/// Its volumes stay, as failed ones.
void pullFirstEnclosure(Json& controller) {
    controller["enclosures"].erase(0);
    std::erase_if(controller["disks"].get_ref<Json::array_t&>(), [](const Json& disk) { return disk["box"] == 1; });
    for (Json& volume : controller["logicalDrives"]) {
        if (volume["number"] < disksPerEnclosure / disksPerVolume) {
            volume["status"] = "failed";
        }
    }
}

void suffer(Json& controller, Mishap mishap) {
    // These references point into the arrays, so a case that erases an element must not use the
    // reference to it afterwards.
    Json& disk = controller["disks"][0];
    Json& volume = controller["logicalDrives"][0];
    switch (mishap) {
    case Mishap::None:
        break;
    case Mishap::DiskFailed:
        disk["status"] = "failed";
        volume["status"] = "recovering";
        break;
    case Mishap::SpareActive:
        disk["status"] = "failed";
        volume["status"] = "rebuilding";
        // Volume 0 has an even number and therefore a spare to activate: 1008, which takes the
        // place of disk 1001.
        volume["activeSpares"].push_back({{"spare", volume["spareDisks"][0]}, {"replaces", idOf(0)}});
        break;
    case Mishap::DiskPulled:
        controller["disks"].erase(0);
        volume["status"] = "recovering";
        break;
    case Mishap::PathFailed:
        disk["status"] = "one path failed";
        disk["paths"] = Json::parse(R"(["1E", {"port": "2E", "status": "failed"}])");
        break;
    case Mishap::VolumeDeleted:
        controller["logicalDrives"].erase(0);
        break;
    case Mishap::EnclosurePulled:
        pullFirstEnclosure(controller);
        break;
    }
}

}  // namespace

std::string describe(Shape shape, Mishap mishap, int generation) {
    Json server = Json::parse(std::ifstream(ZOK_BUILD_DIR "/share/zok/servers/rack.json"));
    server["controllers"].clear();
    for (int number = 1; number <= shape.controllers; ++number) {
        server["controllers"].push_back(describeController(number, shape.disksPerController));
    }
    Json& first = server["controllers"][0];
    // Prefixes of their own keep these two apart from the serial numbers made above, whatever the
    // generation.
    first["disks"][0]["serialNumber"] = serialNumber("HW4", 1, generation);
    first["logicalDrives"][0]["serialNumber"] = serialNumber("3F67", 1, generation);
    // Comes last, since it may erase the first disk or volume, and the new serial numbers would
    // then land on the next one.
    suffer(first, mishap);
    return server.dump();
}

}  // namespace bench
