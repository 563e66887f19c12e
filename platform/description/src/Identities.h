#pragma once

#include "description/Description.h"

namespace ZOK::description {

/// Throws Error for two ports of a controller named alike, two enclosures, disks or blades in one place, or two
/// hypervisor instances with one path: the providers would serve one path for both, and the object manager keep one.
/// Serial numbers may repeat.
void refuseRepeatedIdentities(const Server& server);

}  // namespace ZOK::description
