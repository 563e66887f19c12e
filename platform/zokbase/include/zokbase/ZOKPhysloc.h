// The physical-location service: texts for where a device sits in the server.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "physloc/physloc.h"

namespace ZOK {

/// Writes the location as eight hexadecimal pairs with dashes between them: 23 characters and a terminator.
void BMC_physloc_to_str(const physloc_t& location, std::span<char> text);

namespace ZOKPhysloc {

/// Bracket a provider's use of the service; `client` tells the providers apart.
void init(int client);
void close(int client);

/// True on a server that is made of several blades.
bool isIronKite();

/// "Slot 3", "Embedded", or "Controller" for a device outside the server.
std::string physlocToHWLocation(const physloc_t& location);

/// "tag:id", where the id is the slot number, or the device's ordinal when it has no slot.
std::string physlocToUniqueID(std::string_view tag, const physloc_t& location, int ordinal);

/// Lists the levels of a location from the device outwards, each as a text and a descriptor; nothing for the null
/// location. Non-zero on failure.
int createLocationInfoVectors(const physloc_t& location, std::vector<std::string>& information,
                              std::vector<std::uint16_t>& descriptors, bool withChassis);
/// The same, chassis included, for a location in the form of BMC_physloc_to_str.
int createLocationInfoVectors(const std::string& location, std::vector<std::string>& information,
                              std::vector<std::uint16_t>& descriptors);

}  // namespace ZOKPhysloc
}  // namespace ZOK
