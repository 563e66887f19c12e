#pragma once

#include <string_view>

namespace ZOK {

[[noreturn]] void failRead(std::string_view name);

/// Counts a read of the hardware, and fails the one that the current description picks by its number.
void countRead(std::string_view name);

}  // namespace ZOK
