#pragma once

#include <vector>

#include "host/Value.h"

namespace host {

/// The instances of a class that the hypervisor's own providers serve, as the server description has them.
std::vector<Instance> hypervisorInstances(const Path& classPath);

}  // namespace host
