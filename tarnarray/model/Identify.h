#pragma once

#include <cstdint>
#include <functional>

#include "zokcmpi/CmpiBroker.h"

namespace ZOK {

/// The return value of an extrinsic method of the storage classes.
enum class MethodResult : std::uint32_t { Completed = 0, Failed = 2, NotServed = 17 };

/// Serves the method "Identify". `identify` takes the duration in the controller's unit, lights the lamps and says
/// whether that worked. Never throws.
MethodResult serveIdentify(const Logger& log, const CmpiName& method, const CmpiArgs& arguments,
                           const std::function<bool(std::uint32_t duration)>& identify);

}  // namespace ZOK
