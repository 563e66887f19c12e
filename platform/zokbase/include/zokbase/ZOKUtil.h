#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "zokbase/OperationalStatus.h"
#include "zokcmpi/CmpiBroker.h"

namespace ZOK::ZOKUtil {

/// One broker serves the whole process.
void setBroker(const CmpiBroker& broker);
CmpiBroker getBroker();

std::string getHostName();
/// The path of a class on this host, without keys.
CmpiObjectPath makeLocalPath(CmpiName nameSpace, CmpiName className);
CmpiObjectPath getComputerSystemPath();

bool HeartBeatIndicationsEnabled();
bool PerfmonEnabled();
bool TestIndicationsEnabled();

/// Reports a collection's GroupOperationalStatus to the computer system. A failure is only logged.
void postStatus(const Logger& log, const CmpiContext& context, const CmpiInstance& collection);

Health opstatusToHealthState(OperationalStatus status);

/// A version is one or more decimal numbers with points between them.
bool validateVersion(std::string_view text);

// Each is false when the version lacks that part, or the part is too large.
bool stringVersionToMajor(std::string_view text, std::uint16_t& part);
bool stringVersionToMinor(std::string_view text, std::uint16_t& part);
bool stringVersionToRevision(std::string_view text, std::uint16_t& part);

}  // namespace ZOK::ZOKUtil
