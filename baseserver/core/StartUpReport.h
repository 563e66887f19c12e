#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BootInfo.h"
#include "serverdata/Readings.h"

namespace ZOK {

/// The errors of the power-on self-test. Codes and messages pair by position.
struct PostErrors {
    std::vector<std::uint8_t> codes;
    std::vector<std::string> messages;
};

/// How the server came up: the build reads it, and the worker reports it.
struct StartUpReport {
    BootInfo boot;
    shutdownCauseEnum shutdownCause = shutdownCauseEnum::None;
    /// Set when the self-test failed, even if it does not say how.
    std::optional<PostErrors> postErrors;
};

}  // namespace ZOK
