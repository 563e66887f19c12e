/*
 * Finds a short English text for a CMPI return code by searching a constant table from the top.
 */
#include "host/Error.h"

#include <algorithm>
#include <array>

namespace host {
namespace {

struct Meaning {
    CMPIrc code;
    std::string_view text;
};

// The array takes its size from the rows, so a new code needs only a row of its own. The search
// stops at the first match, so a second row for the same code would have no effect.
constexpr std::array meanings{
    Meaning{CMPI_RC_OK, "OK"},
    Meaning{CMPI_RC_ERR_FAILED, "failed"},
    Meaning{CMPI_RC_ERR_ACCESS_DENIED, "access denied"},
    Meaning{CMPI_RC_ERR_INVALID_NAMESPACE, "invalid namespace"},
    Meaning{CMPI_RC_ERR_INVALID_PARAMETER, "invalid parameter"},
    Meaning{CMPI_RC_ERR_INVALID_CLASS, "invalid class"},
    Meaning{CMPI_RC_ERR_NOT_FOUND, "not found"},
    Meaning{CMPI_RC_ERR_NOT_SUPPORTED, "not supported"},
    Meaning{CMPI_RC_ERR_NO_SUCH_PROPERTY, "no such property"},
    Meaning{CMPI_RC_ERR_TYPE_MISMATCH, "type mismatch"},
    Meaning{CMPI_RC_ERR_METHOD_NOT_AVAILABLE, "method not available"},
    Meaning{CMPI_RC_ERR_METHOD_NOT_FOUND, "method not found"},
    Meaning{CMPI_RC_DO_NOT_UNLOAD, "do not unload"},
    Meaning{CMPI_RC_NEVER_UNLOAD, "never unload"},
    Meaning{CMPI_RC_ERR_INVALID_HANDLE, "invalid handle"},
    Meaning{CMPI_RC_ERR_INVALID_DATA_TYPE, "invalid data type"},
    Meaning{CMPI_RC_ERROR_SYSTEM, "system error"},
};

}  // namespace

std::string_view meaningOf(CMPIrc code) {
    // A code without a row is no failure but gives "error". The views refer to string literals, so
    // a caller may keep them.
    const auto* row = std::ranges::find(meanings, code, &Meaning::code);
    return row == meanings.end() ? "error" : row->text;
}

}  // namespace host
