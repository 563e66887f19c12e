/*
 * Reads and checks the arguments of the two methods that take any, turning failures into an
 * invalid-parameter status.
 */
#include "core/MethodArguments.h"

#include <optional>

#include "common/Text.h"
#include "zokcmpi/CmpiStatus.h"

namespace ZOK {
namespace {

// `convert` is a pointer to the CmpiData member that reads the wanted type, so a missing argument
// and a wrong type end in the same error, which carries the argument's name.
template <class Convert>
auto fetch(const Logger& log, const CmpiArgs& arguments, const char* name, Convert convert) {
    try {
        return (arguments.getArg(name).*convert)();
    } catch (const CmpiStatus& status) {
        log.error("Error fetching %s arg: %s", name, status.str().c_str());
        throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, name);
    }
}

// Being `[[noreturn]]`, it lets the switch below end its cases without a return or break.
[[noreturn]] void refuse(const Logger& log, const std::string& text) {
    log.error("%s", text.c_str());
    throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, text);
}

/// Nothing when there is no such argument.
std::optional<std::uint32_t> findEventId(const Logger& log, const CmpiArgs& arguments, const char* name) {
    try {
        return arguments.getArg(name).getNumber<std::uint32_t>();
    } catch (const CmpiStatus& status) {
        switch (status.getCode()) {
        case CMPI_RC_ERR_NOT_FOUND:
        case CMPI_RC_ERR_NO_SUCH_PROPERTY:
            return std::nullopt;
        case CMPI_RC_ERR_TYPE_MISMATCH:
        case CMPI_RC_ERR_INVALID_DATA_TYPE:
            refuse(log, concat("Invalid type for ", name, " parameter in SendTestEvent()"));
        default:
            refuse(log, concat("Error getting ", name, " parameter in SendTestEvent(): ", status.getMsg()));
        }
    }
}

}  // namespace

PostedStatus readPostedStatus(const Logger& log, const CmpiArgs& arguments) {
    std::string className = fetch(log, arguments, "ClassName", &CmpiData::getString);
    return {std::move(className), fetch(log, arguments, "Status", &CmpiData::getNumber<std::uint16_t>)};
}

BaseServerEvent readTestEvent(const Logger& log, const CmpiArgs& arguments) {
    // The one argument may go by either of two names, `EventID` or `TestIndicationID`; passing
    // both is refused here.
    if (arguments.getArgCount() != 1) {
        log.error("Incorrect number of arguments in SendTestEvent()");
        throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER);
    }
    auto id = findEventId(log, arguments, "EventID");
    // Only an absent `EventID` leads to the second name; one of the wrong type has already thrown.
    if (!id) {
        id = findEventId(log, arguments, "TestIndicationID");
    }
    if (!id) {
        refuse(log, "TestIndicationID parameter not found in SendTestEvent()");
    }
    // The cast precedes the check because the enum's fixed 32-bit type can hold the result:
    // 4294967295 becomes -1 and is refused, while 102 passes as TestWarning.
    const auto event = static_cast<BaseServerEvent>(*id);
    if (!isTest(event)) {
        refuse(log, "Invalid value for EventID parameter in SendTestEvent()");
    }
    return event;
}

}  // namespace ZOK
