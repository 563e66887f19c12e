#pragma once

#include <ctime>

#include "zokcmpi/CmpiResult.h"

namespace ZOK {

/// Passes instances on, and adds the group status to those of the computer system.
class AddOpStatusInstanceResult final : public CmpiInstanceResult {
public:
    /// The two arrays pair up: first the server as a whole, then each subsystem that has posted.
    AddOpStatusInstanceResult(CmpiInstanceResult& result, CmpiArray statuses, CmpiArray classNames,
                              std::time_t stateChangeTime)
        : _result(result),
          _statuses(std::move(statuses)),
          _classNames(std::move(classNames)),
          _stateChangeTime(stateChangeTime) {}

    void returnInstance(CmpiInstance instance) override;

private:
    CmpiInstanceResult& _result;
    CmpiArray _statuses;
    CmpiArray _classNames;
    std::time_t _stateChangeTime;
};

}  // namespace ZOK
