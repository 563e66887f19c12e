/*
 * Serves an Identify call for any class that passes in its own lighting function: the Duration
 * argument is read, scaled and handed over, and the boolean that comes back becomes Completed or
 * Failed.
 */
#include "model/Identify.h"

namespace ZOK {
namespace {

constexpr std::uint32_t controllerUnitsPerDuration = 10;

}  // namespace

MethodResult serveIdentify(const Logger& log, const CmpiName& method, const CmpiArgs& arguments,
                           const std::function<bool(std::uint32_t duration)>& identify) {
    if (method != "Identify") {
        return MethodResult::NotServed;
    }
    try {
        const CmpiData duration = arguments.getArg("Duration");
        // A Duration of another type is turned away before its number is read.
        if (duration.getType() != CMPI_uint32) {
            return MethodResult::NotServed;
        }
        // A Duration of 3 reaches identify as 30.
        const bool lit = identify(duration.getNumber<std::uint32_t>() * controllerUnitsPerDuration);
        return lit ? MethodResult::Completed : MethodResult::Failed;
    } catch (...) {
        log.warn(":invokeMethod Identify, failed to extract Duration arg");
        return MethodResult::NotServed;
    }
}

}  // namespace ZOK
