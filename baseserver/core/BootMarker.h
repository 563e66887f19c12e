// The file that keeps a restarted provider from announcing the same boot twice.
#pragma once

#include <string>

#include "zoklog/Logger.h"

namespace ZOK {

extern const char* osStartUpFile;

bool bootMarkerExists();

/// A failure is only logged.
void writeBootMarker(const Logger& log, const std::string& lastBootUpTime);

}  // namespace ZOK
