#include "zokbase/ZOKPhysloc.h"

#include <charconv>
#include <cstdio>

#include "description/Description.h"

namespace ZOK {
namespace {

// Values of CIM's LocationInfoDesc.
constexpr std::uint16_t describesChassis = 4;
constexpr std::uint16_t describesBoard = 6;
constexpr std::uint16_t describesSlot = 7;

constexpr std::size_t pairWidth = 3;  // two digits and a dash

}  // namespace

void BMC_physloc_to_str(const physloc_t& location, std::span<char> text) {
    const auto& b = location.bytes;
    std::snprintf(text.data(), text.size(), "%02X-%02X-%02X-%02X-%02X-%02X-%02X-%02X", b[0], b[1], b[2], b[3], b[4],
                  b[5], b[6], b[7]);
}

namespace ZOKPhysloc {

// Locations come from the server description, so there is no device to open or close.
void init(int /*client*/) {}
void close(int /*client*/) {}

bool isIronKite() {
    const auto server = description::current();
    return server->system && server->system->ironKite.value_or(false);
}

std::string physlocToHWLocation(const physloc_t& location) {
    switch (locationType(location)) {
    case LocationType::PciSlot:
        return "Slot " + std::to_string(slotNumber(location));
    case LocationType::External:
        return "Controller";
    default:
        return "Embedded";
    }
}

std::string physlocToUniqueID(std::string_view tag, const physloc_t& location, int ordinal) {
    const int id = locationType(location) == LocationType::PciSlot ? slotNumber(location) : ordinal;
    return std::string(tag) + ':' + std::to_string(id);
}

int createLocationInfoVectors(const physloc_t& location, std::vector<std::string>& information,
                              std::vector<std::uint16_t>& descriptors, bool withChassis) {
    if (description::current()->faults.locationLists) {
        return -1;
    }
    if (location == BMC_physloc_NULL) {
        return 0;
    }
    const bool inSlot = locationType(location) == LocationType::PciSlot;
    information.push_back(inSlot ? std::to_string(slotNumber(location)) : "1");
    descriptors.push_back(inSlot ? describesSlot : describesBoard);
    if (withChassis) {
        information.emplace_back("1");
        descriptors.push_back(describesChassis);
    }
    return 0;
}

int createLocationInfoVectors(const std::string& location, std::vector<std::string>& information,
                              std::vector<std::uint16_t>& descriptors) {
    physloc_t parsed;
    if (location.size() + 1 != parsed.bytes.size() * pairWidth) {
        return -1;
    }
    for (std::size_t i = 0; i < parsed.bytes.size(); ++i) {
        const char* pair = location.data() + i * pairWidth;
        if (std::from_chars(pair, pair + 2, parsed.bytes[i], 16).ec != std::errc()) {
            return -1;
        }
    }
    return createLocationInfoVectors(parsed, information, descriptors, true);
}

}  // namespace ZOKPhysloc
}  // namespace ZOK
