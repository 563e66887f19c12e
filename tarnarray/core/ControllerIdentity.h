// The texts by which a controller, and the things behind it, are named.
#pragma once

#include <string>
#include <string_view>

#include "physloc/physloc.h"
#include "zokarray/TarnArrayController.h"

namespace ZOK {

/// What all instances of a controller have in their keys: its serial number as read, or else its location id.
std::string getControllerID(const TarnArrayControllerData& data, int controllerNumber);

/// Such as "PCISLOT-3".
std::string getControllerLocationID(const TarnArrayControllerData& data, int controllerNumber);

/// Such as "Tarn Array in Slot 3".
std::string getControllerDisplayName(const TarnArrayControllerData& data);

/// The display name as some classes give it, who do not call an external controller so.
std::string getControllerDisplayText(const TarnArrayControllerData& data);

std::string stripWhitespace(std::string_view text);

bool isNullLocation(const physloc_t& location);

}  // namespace ZOK
