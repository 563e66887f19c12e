#pragma once

#include "description/Description.h"

namespace ZOK::description {

/// Throws Error for two things in one place, which the providers would serve under one path.
void refuseRepeatedIdentities(const Server& server);

}  // namespace ZOK::description
