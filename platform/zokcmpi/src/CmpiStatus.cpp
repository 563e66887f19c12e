/*
 * Formats a failure for the log as its numeric code, followed by a colon and the message unless
 * that is empty.
 */
#include "zokcmpi/CmpiStatus.h"

namespace ZOK {

CmpiStatus::CmpiStatus(CMPIrc code, const std::string& message) : std::runtime_error(message), _code(code) {}

CmpiStatus::~CmpiStatus() = default;

std::string CmpiStatus::str() const {
    const std::string code = "CMPI status " + std::to_string(_code);
    return *getMsg() == '\0' ? code : code + ": " + getMsg();
}

}  // namespace ZOK
