// The arguments of the provider's methods. A bad one is logged and thrown as CmpiStatus (invalid parameter).
#pragma once

#include <cstdint>
#include <string>

#include "alerts/BaseServerEvent.h"
#include "zokcmpi/CmpiBroker.h"

namespace ZOK {

struct PostedStatus {
    std::string className;
    std::uint16_t status;
};

/// Of "PostStatus".
PostedStatus readPostedStatus(const Logger& log, const CmpiArgs& arguments);

/// Of "SendTestIndication".
BaseServerEvent readTestEvent(const Logger& log, const CmpiArgs& arguments);

}  // namespace ZOK
