#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ZOK::description {

struct JournalField {
    std::string_view name;
    std::variant<std::string, std::int64_t, std::vector<std::string>> value;
};

/// Records something done to the hardware as one line, {"kind":kind, fields...}, at the end of the file that
/// ZOK_JOURNAL names. Without that variable it does nothing.
void journal(std::string_view kind, std::initializer_list<JournalField> fields);

}  // namespace ZOK::description
