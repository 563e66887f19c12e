#include "common/Trap.h"

#include <algorithm>
#include <concepts>
#include <cstring>
#include <iterator>

#include "zokbase/ZOKUtil.h"

namespace ZOK {
namespace {

void store(varbind& record, std::integral auto number) {
    record.type = VarbindType::Integer;
    record.valueLength = sizeof number;
    std::memcpy(record.value.data(), &number, sizeof number);
}

void store(varbind& record, const std::string& text) {
    record.type = VarbindType::OctetString;
    record.valueLength = static_cast<std::uint32_t>(text.copy(record.value.data(), varbind::maxTextLength));
}

varbind toVarbind(const TrapVariable& variable) {
    varbind record = variable.oid.newVarbind();
    std::visit([&record](const auto& value) { store(record, value); }, variable.value);
    return record;
}

}  // namespace

std::string Oid::str() const {
    std::string text;
    for (std::uint32_t i = 0; i < _length; ++i) {
        text += i == 0 ? "" : ".";
        text += std::to_string(_numbers[i]);
    }
    return text;
}

TrapVariable flagsVariable(TrapFlags flags) {
    return {.name = "cvkHoTrapFlags",
            .oid = enterpriseOid.with(11, 2, 11, 1),
            .value = static_cast<std::int32_t>(flags),
            .listed = false};
}

TrapVariable sysNameVariable() {
    return {.name = "sysName", .oid = {1, 3, 6, 1, 2, 1, 1, 5}, .value = ZOKUtil::getHostName(), .listed = false};
}

std::vector<varbind> varbindsOf(const Trap& trap) {
    std::vector<varbind> records;
    std::ranges::transform(trap.variables, std::back_inserter(records), toVarbind);
    return records;
}

}  // namespace ZOK
