#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "host/Value.h"

namespace host {

/// The hypervisor's own providers, which serve the instances that the server description gives them. Like an object
/// manager that is still starting, they first fail as many requests as the description at the start asks.
class Hypervisor {
public:
    /// Takes that number from the description of the moment.
    Hypervisor();

    /// Its instances of a class, none when the class is not its own. Throws Error while it does not answer yet.
    std::vector<Instance> instances(const Path& classPath);

private:
    std::atomic<std::uint32_t> _unanswered;
};

}  // namespace host
