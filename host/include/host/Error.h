#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "cmpi/cmpi.h"

namespace host {

/// A failed request: the CMPI code, and the message as what().
class Error : public std::runtime_error {
public:
    Error(CMPIrc code, const std::string& message) : std::runtime_error(message), _code(code) {}

    CMPIrc code() const { return _code; }

private:
    CMPIrc _code;
};

/// What a code means, such as "not found".
std::string_view meaningOf(CMPIrc code);

}  // namespace host
