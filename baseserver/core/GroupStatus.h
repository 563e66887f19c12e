#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "core/AddOpStatusInstanceResult.h"
#include "zoklog/Logger.h"

namespace ZOK {

/// The latest status that each subsystem has posted, by its class name.
class GroupStatus {
public:
    explicit GroupStatus(Logger log) : _log(std::move(log)) {}

    void post(const std::string& className, std::uint16_t status);

    /// A filter in front of `result` that adds the statuses as they are now.
    AddOpStatusInstanceResult addTo(CmpiInstanceResult& result) const;

private:
    CmpiArray _groupOperationalStatus() const;
    CmpiArray _groupStatusClassNames() const;

    Logger _log;
    mutable std::mutex _groupStatusLock;
    std::map<std::string, std::uint16_t> _groupStatus;
};

}  // namespace ZOK
