#pragma once

#include <cstdint>

#include "arraydata/CodeNames.h"
#include "arraydata/Readings.h"
#include "records/Record.h"

namespace ZOK {

/// What a comparison found. Differences that have no bit of their own are not reported.
using ChangeMask = std::uint32_t;

/// The whole mask of a record that has no counterpart in the old list.
inline constexpr ChangeMask recordUnpaired = 0x1;

}  // namespace ZOK
