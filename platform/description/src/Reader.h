#pragma once

#include <string>

#include "Fields.h"
#include "description/Description.h"

namespace ZOK::description {

/// Both throw Error.
std::string readFile(const std::string& path);
Server parse(const std::string& path, const std::string& text);

}  // namespace ZOK::description
