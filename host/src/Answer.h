// The frame of every broker function: find the call, count for the fault, and let no exception out.
#pragma once

#include <exception>
#include <type_traits>

#include "host/Broker.h"
#include "host/Error.h"

namespace host {

/// Throws when there is no call on this thread, or when the broker fault strikes.
Call& admit();

/// The status for the exception that is being handled.
CMPIStatus statusOfException() noexcept;

/// Throws Error (invalid parameter) for a null text.
const char* required(const char* text);

/// For the functions that return a status.
template <class Body>
CMPIStatus perform(const Body& body) noexcept {
    try {
        body(admit());
        return {CMPI_RC_OK, nullptr};
    } catch (...) {
        return statusOfException();
    }
}

/// For the functions that return something else, which is null or zero after a failure.
template <class Body>
auto answer(CMPIStatus* status, const Body& body) noexcept {
    std::invoke_result_t<Body, Call&> result{};
    const CMPIStatus outcome = perform([&](Call& call) { result = body(call); });
    if constexpr (std::is_same_v<decltype(result), CMPIData>) {
        if (outcome.rc != CMPI_RC_OK) {
            const bool missing = outcome.rc == CMPI_RC_ERR_NOT_FOUND || outcome.rc == CMPI_RC_ERR_NO_SUCH_PROPERTY;
            result.state = missing ? CMPI_notFound : CMPI_badValue;
        }
    }
    if (status != nullptr) {
        *status = outcome;
    }
    return result;
}

}  // namespace host
