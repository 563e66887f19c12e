#pragma once

#include <mutex>

namespace ZOK {

/// Holds a mutex for a scope.
using AutoMutex = std::lock_guard<std::mutex>;

}  // namespace ZOK
