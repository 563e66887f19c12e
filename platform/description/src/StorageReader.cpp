#include "StorageReader.h"

#include <algorithm>
#include <array>

#include "arraydata/CodeNames.h"

namespace ZOK::description {
namespace {

constexpr std::array counterNames{
    "abortedCommands",
    "badTargetErrors",
    "eccRecoveredReadErrors",
    "formatErrors",
    "hardReadErrors",
    "hardWriteErrors",
    "hardwareErrors",
    "hotPlugCount",
    "mediaFailures",
    "notReadyErrors",
    "otherTimeOuts",
    "scsiBusFaults",
    "sectorsRead",
    "sectorsWritten",
    "seekCount",
    "seekErrors",
    "spinUpErrors",
    "drqTimeOuts",
    "retryRecoveredReadErrors",
    "retryRecoveredWriteErrors",
    "failedReadRecovers",
    "failedWriteRecovers",
    "serviceHours",
};
static_assert(counterNames.size() == std::tuple_size_v<DiskStatistics>);

constexpr std::array failableReads{
    Word{"getTAData", 0},           Word{"getAllEnclosures", 1},
    Word{"getAllPhysicalDisks", 2}, Word{"getAllLogicalDisks", 3},
    Word{"getAllLicenseKey", 4},    Word{"getControllerDataCount", 5},
    Word{"getDiskVectorCount", 6},  Word{"getPossibleSignificantDiskVectorChangeCount", 7},
};

constexpr std::array identifyOutcomes{
    Word{"ok", IdentifyOutcome::Ok},
    Word{"fails", IdentifyOutcome::Fails},
    Word{"throws", IdentifyOutcome::Throws},
};

constexpr std::array locationTypes{
    Word{"external", LocationType::External},
    Word{"embedded", LocationType::Embedded},
    Word{"PCI slot", LocationType::PciSlot},
};

bool contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

bool standsIn(const readings::LogicalDrive& drive, std::int32_t id) {
    return std::ranges::find(drive.activeSpares, id, &readings::ActiveSpare::spare) != drive.activeSpares.end();
}

/// Reads a list of objects whose defaults depend on what was read before them.
template <class T, class ReadElement>
void readList(Fields& fields, std::string_view name, std::vector<T>& out, ReadElement readElement) {
    if (const std::optional<Value> list = fields.take(name)) {
        list->forEachElement([&](const Value& element) {
            Fields elementFields(element);
            readElement(elementFields, out.emplace_back());
            elementFields.rejectUnknown();
        });
    }
}

}  // namespace

template <class Code>
requires requires(Code code) {
    namesOf(code);
}
static std::span<const Word> wordsFor(const Value& /*value*/, Code code) {
    static const auto words = std::apply(
        [](const auto&... names) {
            return std::array{Word{names.text, names.code}...};
        },
        namesOf(code));
    return words;
}

static void readFields(Fields& fields, physloc_t& out) {
    constexpr std::uint64_t highestType = 15;
    if (const std::optional<Value> type = fields.take("type")) {
        out.bytes[0] =
            static_cast<std::uint8_t>(type->isWord() ? type->word(locationTypes) : type->signedNumber(0, highestType));
    }
    fields.read("slot", out.bytes[2]);
}

static void readValue(const Value& list, EncryptionStatusCodes& out) {
    std::size_t count = 0;
    list.forEachElement([&](const Value& code) {
        if (count == out.size()) {
            code.fail("expected at most " + std::to_string(out.size()) + " codes");
        }
        readValue(code, out[count++]);
    });
}

static void readFields(Fields& fields, readings::Cache& out) {
    fields.read("board", out.boardPresent);
    fields.read("battery", out.hasBattery);
    fields.read("batteryStatus", out.batteryStatus);
    fields.read("backupPowerSource", out.backupPowerSource);
    fields.read("status", out.status);
    fields.read("state", out.state);
    fields.read("operationalStatus", out.operationalStatus);
    fields.read("serialNumber", out.serialNumber);
    fields.read("sizeInBytes", out.sizeInBytes);
    fields.read("sizeTotal", out.sizeTotal);
    fields.read("extendedSizeTotal", out.extendedSizeTotal);
    fields.read("readPercent", out.readPercent);
    fields.read("writePercent", out.writePercent);
    fields.read("splitSupported", out.splitSupported);
    fields.read("splitReadSize", out.splitReadSize);
    fields.read("splitWriteSize", out.splitWriteSize);
    fields.read("readCacheStatus", out.readCacheStatus);
    fields.read("parityReadErrors", out.parityReadErrors);
    fields.read("parityWriteErrors", out.parityWriteErrors);
    fields.read("temperature", out.temperature);
    fields.read("superCapTemperature", out.superCapTemperature);
}

static void readFields(Fields& fields, readings::Encryption& out) {
    fields.read("status", out.status);
    fields.read("selfTest", out.selfTest);
    fields.read("cspNvram", out.cspNvram);
    fields.read("controllerPasswordSet", out.controllerPasswordSet);
    fields.read("cryptoOfficerPasswordSet", out.cryptoOfficerPasswordSet);
    fields.read("controllerPasswordAvailable", out.controllerPasswordAvailable);
    fields.read("firmwareLock", out.firmwareLock);
    fields.read("unencryptedDrivePolicy", out.unencryptedDrivePolicy);
    fields.read("encryptedDrivePolicy", out.encryptedDrivePolicy);
}

static void readFields(Fields& fields, readings::Controller& out) {
    fields.read("serialNumber", out.serialNumber);
    fields.read("manufacturer", out.manufacturer);
    fields.read("model", out.model);
    fields.read("firmwareVersion", out.firmwareVersion);
    fields.read("driverName", out.driverName);
    fields.read("driverVersion", out.driverVersion);
    fields.read("location", out.location);
    fields.read("pciSlot", out.pciSlot);
    fields.read("type", out.type);
    fields.read("operationalStatus", out.operationalStatus);
    fields.read("status", out.status);
    fields.read("temperature", out.temperature);
    fields.read("rebuildPriority", out.rebuildPriority);
    fields.read("expandPriority", out.expandPriority);
    fields.read("kprSupported", out.kprSupported);
    fields.read("ports", out.ports);
    fields.read("sasPorts", out.sasPorts);
    fields.read("internalPorts", out.internalPorts);
    fields.read("externalPorts", out.externalPorts);
    fields.read("scsiBuses", out.scsiBuses);
    fields.read("hbaModeSupported", out.hbaModeSupported);
    fields.read("hbaModeEnabled", out.hbaModeEnabled);
    fields.read("sanitizeErase", out.sanitizeErase);
    fields.read("carrierAuthentication", out.carrierAuthentication);
    fields.read("cache", out.cache);
    fields.read("encryption", out.encryption);
}

static void readFields(Fields& fields, readings::License& out) {
    fields.read("name", out.name);
    fields.read("supported", out.supported);
    fields.read("status", out.status);
    fields.read("type", out.type);
    fields.read("version", out.version);
    fields.read("identityType", out.identityType);
    fields.read("identityValue", out.identityValue);
    fields.read("installDate", out.installDate);
    fields.read("validDays", out.validDays);
}

static void readValue(const Value& value, TarnArrayPhysicalPath& out) {
    if (!value.isObject()) {
        out.port = value.text();
        return;
    }
    Fields fields(value);
    fields.require("port", out.port);
    fields.read("status", out.status);
    fields.rejectUnknown();
}

static void readPaths(Fields& fields, PhysicalPaths& out, std::int32_t boxOnPort) {
    fields.read("paths", out);
    for (TarnArrayPhysicalPath& path : out) {
        path.box = boxOnPort;
    }
}

static void readFields(Fields& fields, readings::Enclosure& out) {
    fields.read("box", out.box);
    out.boxOnPort = out.box;
    fields.read("boxOnPort", out.boxOnPort);
    readPaths(fields, out.paths, static_cast<std::int32_t>(out.boxOnPort));
    fields.read("serialNumber", out.serialNumber);
    fields.read("manufacturer", out.manufacturer);
    fields.read("model", out.model);
    fields.read("firmwareVersion", out.firmwareVersion);
    fields.read("status", out.status);
    fields.read("fan", out.fan);
    fields.read("powerSupply", out.powerSupply);
    fields.read("temperature", out.temperature);
    fields.read("bays", out.bays);
    fields.read("backplaneSpeed", out.backplaneSpeed);
    fields.read("duplex", out.duplex);
}

static void readFields(Fields& fields, readings::ActiveSpare& out) {
    fields.require("spare", out.spare);
    fields.require("replaces", out.replaces);
}

static void readLogicalDrive(Fields& fields, readings::LogicalDrive& out, std::size_t position) {
    out.number = static_cast<std::uint32_t>(position);
    fields.read("number", out.number);
    fields.read("serialNumber", out.serialNumber);
    fields.read("label", out.label);
    fields.read("osName", out.osName);
    fields.read("status", out.status);
    fields.read("tolerance", out.tolerance);
    fields.read("dataDisks", out.dataDisks);
    fields.read("spareDisks", out.spareDisks);
    fields.read("activeSpares", out.activeSpares);
    out.spareAvailable = std::ranges::any_of(out.spareDisks, [&](std::int32_t id) { return !standsIn(out, id); });
    fields.read("spareAvailable", out.spareAvailable);
    fields.read("blockSize", out.blockSize);
    fields.read("blocks", out.blocks);
    fields.read("consumedBytes", out.consumedBytes);
    fields.read("stripeSize", out.stripeSize);
    fields.read("deleteable", out.deleteable);
    fields.read("percentComplete", out.percentComplete);
    fields.read("rapidParityPercentComplete", out.rapidParityPercentComplete);
    fields.read("type", out.type);
    fields.read("relatedLun", out.relatedLun);
    fields.read("cacheState", out.cacheState);
    fields.read("accelerator", out.accelerator);
    fields.read("ssdPathStatus", out.ssdPathStatus);
    fields.read("encryptionStatus", out.encryptionStatus);
}

static void readFields(Fields& fields, readings::Wear& out) {
    out.gasGauge = true;
    fields.read("gasGauge", out.gasGauge);
    fields.read("status", out.status);
    fields.read("enduranceUsed", out.enduranceUsed);
    fields.read("lifeRemaining", out.lifeRemaining);
}

static void readFields(Fields& fields, readings::Erase& out) {
    fields.read("sanitize", out.sanitize);
    fields.read("cryptoScramble", out.cryptoScramble);
    fields.read("block", out.block);
    fields.read("overwrite", out.overwrite);
}

static void readFields(Fields& fields, readings::Carrier& out) {
    out.status = CarrierAuthStatus::Authenticated;
    fields.read("status", out.status);
    fields.read("otherStatus", out.otherStatus);
    fields.read("application", out.application);
    fields.read("bootLoader", out.bootLoader);
}

static void readFields(Fields& fields, DiskStatistics& out) {
    out.fill(counterNotReported);
    for (std::size_t i = 0; i < out.size(); ++i) {
        fields.read(counterNames[i], out[i]);
    }
}

/// A disk is cabled as its enclosure is, unless it says otherwise.
static void readPlace(Fields& fields, readings::Disk& out, const std::vector<readings::Enclosure>& enclosures) {
    constexpr std::int64_t idsPerBox = 1000;
    fields.read("box", out.box);
    fields.read("bay", out.bay);
    out.id = static_cast<std::int32_t>(out.box * idsPerBox + out.bay);
    fields.read("id", out.id);

    out.boxOnPort = out.box;
    const auto enclosure =
        std::ranges::find(enclosures, static_cast<std::uint32_t>(out.box), &readings::Enclosure::box);
    if (enclosure != enclosures.end()) {
        out.boxOnPort = static_cast<std::int32_t>(enclosure->boxOnPort);
        out.paths = enclosure->paths;
    }
    fields.read("boxOnPort", out.boxOnPort);
    readPaths(fields, out.paths, out.boxOnPort);
    out.port = out.paths.empty() ? "" : out.paths.front().port;
    fields.read("port", out.port);
}

/// A disk has the role that the logical drives give it, unless it says otherwise.
static void readRole(Fields& fields, readings::Disk& out, const std::vector<readings::LogicalDrive>& drives) {
    for (const readings::LogicalDrive& drive : drives) {
        if (contains(drive.spareDisks, out.id)) {
            out.configuration = DiskConfiguration::Spare;
        } else if (contains(drive.dataDisks, out.id) && out.configuration != DiskConfiguration::Spare) {
            out.configuration = DiskConfiguration::Data;
        }
        out.activeSpare = out.activeSpare || standsIn(drive, out.id);
    }
    fields.read("configuration", out.configuration);
    fields.read("activeSpare", out.activeSpare);
}

static void readDisk(Fields& fields, readings::Disk& out, const Controller& controller) {
    readPlace(fields, out, controller.enclosures);
    readRole(fields, out, controller.logicalDrives);
    fields.read("serialNumber", out.serialNumber);
    fields.read("manufacturer", out.manufacturer);
    fields.read("model", out.model);
    fields.read("firmwareVersion", out.firmwareVersion);
    fields.read("status", out.status);
    fields.read("lastFailureReason", out.lastFailureReason);
    fields.read("blockSize", out.blockSize);
    fields.read("blocks", out.blocks);
    fields.read("remainingBlocks", out.remainingBlocks);
    fields.read("interface", out.interface);
    fields.read("placement", out.placement);
    fields.read("rpm", out.rpm);
    fields.read("negotiatedWidth", out.negotiatedWidth);
    fields.read("negotiatedSpeed", out.negotiatedSpeed);
    fields.read("powerOnHours", out.powerOnHours);
    fields.read("hotSwappable", out.hotSwappable);
    fields.read("encryptionStatus", out.encryptionStatus);
    fields.read("wear", out.wear);
    fields.read("erase", out.erase);
    fields.read("carrier", out.carrier);
    fields.read("statistics", out.statistics);
}

static void readFailures(Fields& fields, Controller& out) {
    if (const std::optional<Value> names = fields.take("failingReads")) {
        names->forEachElement([&](const Value& name) {
            out.failingReads.push_back(failableReads.at(static_cast<std::size_t>(name.word(failableReads))).text);
        });
    }
    if (const std::optional<Value> outcome = fields.take("identify")) {
        out.identify = static_cast<IdentifyOutcome>(outcome->word(identifyOutcomes));
    }
}

void readFields(Fields& fields, Controller& out) {
    readFields(fields, out.data);
    fields.read("licenses", out.licenses);
    fields.read("enclosures", out.enclosures);
    readList(fields, "logicalDrives", out.logicalDrives, [&](Fields& element, readings::LogicalDrive& drive) {
        readLogicalDrive(element, drive, out.logicalDrives.size() - 1);
    });
    readList(fields, "disks", out.disks, [&](Fields& element, readings::Disk& disk) { readDisk(element, disk, out); });
    readFailures(fields, out);
}

}  // namespace ZOK::description
