#pragma once

#include <optional>
#include <utility>

namespace ZOK {

/// Calls a data-access getter that fills its argument and returns 0, and gives the value only if it did.
/// Name T to choose among overloaded getters.
template <class T, class Record>
std::optional<T> tryRead(const Record& record, int (Record::*getter)(T&) const) {
    T value{};
    return (record.*getter)(value) == 0 ? std::optional(std::move(value)) : std::nullopt;
}

/// The same with a fallback, by default 0 or the empty text.
template <class T, class Record>
T readOr(const Record& record, int (Record::*getter)(T&) const, std::type_identity_t<T> fallback = {}) {
    return tryRead(record, getter).value_or(std::move(fallback));
}

}  // namespace ZOK
