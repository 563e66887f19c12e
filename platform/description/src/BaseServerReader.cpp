#include "BaseServerReader.h"

#include <array>

namespace ZOK::description {

static std::span<const Word> wordsFor(const Value& /*value*/, operatingSystemEnum /*code*/) {
    using enum operatingSystemEnum;
    static constexpr std::array words{Word{"hypervisor", Hypervisor}, Word{"Linux", Linux}};
    return words;
}

static std::span<const Word> wordsFor(const Value& /*value*/, shutdownCauseEnum /*code*/) {
    using enum shutdownCauseEnum;
    static constexpr std::array words{Word{"none", None}, Word{"watchdog", Watchdog}, Word{"overheating", Overheating},
                                      Word{"fan failure", FanFailure}, Word{"power fault", PowerFault}};
    return words;
}

static std::span<const Word> wordsFor(const Value& /*value*/, TPMStatusEnum /*code*/) {
    using enum TPMStatusEnum;
    static constexpr std::array words{Word{"absent", Absent}, Word{"disabled", Disabled}, Word{"enabled", Enabled}};
    return words;
}

static std::span<const Word> wordsFor(const Value& /*value*/, LedType /*code*/) {
    using enum LedType;
    static constexpr std::array words{Word{"location", Location}, Word{"health", Health}, Word{"power", Power},
                                      Word{"enclosure location", EnclosureLocation}};
    return words;
}

static std::span<const Word> wordsFor(const Value& /*value*/, LedState /*code*/) {
    using enum LedState;
    static constexpr std::array words{Word{"on", On}, Word{"off", Off}, Word{"blinking", Blinking}};
    return words;
}

static std::span<const Word> wordsFor(const Value& /*value*/, Outcome /*code*/) {
    using enum Outcome;
    static constexpr std::array words{Word{"ok", Ok}, Word{"fails", Fails}, Word{"throws", Throws},
                                      Word{"out of memory", OutOfMemory}};
    return words;
}

static void readFields(Fields& fields, readings::Owner& out) {
    fields.read("name", out.name);
    fields.read("contact", out.contact);
    fields.read("pager", out.pager);
}

static void readFields(Fields& fields, readings::OperatingSystem& out) {
    fields.read("name", out.name);
    fields.read("type", out.type);
    fields.read("description", out.description);
    fields.read("version", out.version);
    fields.read("otherTypeDescription", out.otherTypeDescription);
}

static void readFields(Fields& fields, readings::Solution& out) {
    fields.read("included", out.included);
    fields.read("name", out.name);
}

static void readFields(Fields& fields, readings::Cpld& out) {
    fields.read("versions", out.versions);
    fields.read("kxChassis", out.kxChassis);
}

static void readFields(Fields& fields, readings::Post& out) {
    fields.read("errorOccurred", out.errorOccurred);
    fields.read("codes", out.codes);
    fields.read("messages", out.messages);
}

void readFields(Fields& fields, readings::System& out) {
    fields.read("manufacturer", out.manufacturer);
    fields.read("productName", out.productName);
    fields.read("productId", out.productId);
    fields.read("skuNumber", out.skuNumber);
    fields.read("hardwareVersion", out.hardwareVersion);
    fields.read("serialNumber", out.serialNumber);
    fields.read("uuid", out.uuid);
    fields.read("virtualSerialNumber", out.virtualSerialNumber);
    fields.read("virtualUuid", out.virtualUuid);
    fields.read("macAddress", out.macAddress);
    fields.read("correlatableId", out.correlatableId);
    fields.read("assetTag", out.assetTag);
    fields.read("chassisType", out.chassisType);
    fields.read("chassisTypeText", out.chassisTypeText);
    fields.read("tpm", out.tpm);
    fields.read("resettable", out.resettable);
    fields.read("ironKite", out.ironKite);
    fields.read("partitionNumber", out.partitionNumber);
    fields.read("primaryOwner", out.primaryOwner);
    fields.read("secondaryOwner", out.secondaryOwner);
    fields.read("os", out.os);
    fields.read("solution", out.solution);
    fields.read("cpld", out.cpld);
    fields.read("shutdownCause", out.shutdownCause);
    fields.read("post", out.post);
}

void readFields(Fields& fields, readings::Blade& out) {
    fields.read("manufacturer", out.manufacturer);
    fields.read("productName", out.productName);
    fields.read("version", out.version);
    fields.read("skuNumber", out.skuNumber);
    fields.read("serialNumber", out.serialNumber);
    fields.read("chassisType", out.chassisType);
    fields.read("oemInformation", out.oemInformation);
}

void readFields(Fields& fields, readings::Led& out) {
    fields.read("type", out.type);
    fields.read("state", out.state);
}

void readFields(Fields& fields, readings::Firmware& out) {
    fields.read("name", out.name);
    fields.read("caption", out.caption);
    fields.read("version", out.version);
    fields.read("majorMinor", out.majorMinor);
    fields.read("identityInfo", out.identityInfo);
    fields.read("releaseDate", out.releaseDate);
    fields.read("bootIndicator", out.bootIndicator);
    fields.read("active", out.active);
}

void readFields(Fields& fields, BaseServerFaults& out) {
    fields.read("openSystem", out.openSystem);
    fields.read("readSystem", out.readSystem);
    fields.read("firstBlade", out.firstBlade);
    fields.read("nextBlade", out.nextBlade);
    fields.read("refreshSolution", out.refreshSolution);
    fields.read("updateOsStatus", out.updateOsStatus);
    fields.read("openLeds", out.openLeds);
    fields.read("firstLed", out.firstLed);
    fields.read("nextLed", out.nextLed);
    fields.read("openFirmware", out.openFirmware);
    fields.read("firstFirmware", out.firstFirmware);
    fields.read("nextFirmware", out.nextFirmware);
}

}  // namespace ZOK::description
