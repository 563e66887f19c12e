#include "zokmp/ManagementProcessor.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "description/Description.h"
#include "description/Journal.h"

namespace ZOK {
namespace {

constexpr int taken = 0;
constexpr int refused = 1;

std::string toHex(const varbind& record) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(2 * sizeof record);
    for (const unsigned char byte : std::bit_cast<std::array<unsigned char, sizeof record>>(record)) {
        text += digits[byte / digits.size()];
        text += digits[byte % digits.size()];
    }
    return text;
}

}  // namespace

int MPKDASMIF::sentSnmpTrapPassThrough(const std::uint32_t& trapNumber, const std::vector<varbind>& varbinds) const {
    if (description::current()->managementProcessor.refuseTraps) {
        _log.info("the management processor refuses traps");
        return refused;
    }
    std::vector<std::string> records;
    std::ranges::transform(varbinds, std::back_inserter(records), toHex);
    description::journal("trap", {{"number", std::int64_t{trapNumber}}, {"varbinds", std::move(records)}});
    return taken;
}

int MPKDA::setHostName(const std::string& hostName) const {
    if (description::current()->managementProcessor.refuseHostName) {
        _log.info("the management processor refuses the host name");
        return refused;
    }
    description::journal("hostName", {{"name", hostName}});
    return taken;
}

std::unique_ptr<MPKDA> mpKDAFactory(const Logger& log) {
    return description::current()->managementProcessor.noAccess ? nullptr : std::make_unique<MPKDA>(log);
}

}  // namespace ZOK
