#pragma once

#include <stdexcept>
#include <string>

#include "cmpi/cmpi.h"

namespace ZOK {

/// A failure as the object manager reports it: thrown by providers, and by every broker call that fails.
class CmpiStatus : public std::runtime_error {
public:
    explicit CmpiStatus(CMPIrc code, const std::string& message = "");
    ~CmpiStatus() override;

    CMPIrc getCode() const { return _code; }
    const char* getMsg() const { return what(); }

    /// Code and message, for the log.
    std::string str() const;

private:
    CMPIrc _code;
};

}  // namespace ZOK
