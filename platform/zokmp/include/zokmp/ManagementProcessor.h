// The server's management processor. Every operation returns 0 when the processor took what it was given.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zoklog/Logger.h"
#include "zokmp/Varbind.h"

namespace ZOK {

/// Hands SNMP traps to the management processor, which sends them on to its own trap destinations.
class MPKDASMIF {
public:
    explicit MPKDASMIF(Logger log) : _log(std::move(log)) {}

    int sentSnmpTrapPassThrough(const std::uint32_t& trapNumber, const std::vector<varbind>& varbinds) const;

private:
    Logger _log;
};

/// Access to the management processor's settings.
class MPKDA {
public:
    explicit MPKDA(Logger log) : _log(std::move(log)) {}

    int setHostName(const std::string& hostName) const;

private:
    Logger _log;
};

/// Null when no access object can be made.
std::unique_ptr<MPKDA> mpKDAFactory(const Logger& log);

}  // namespace ZOK
