#pragma once

#include <algorithm>

#include "zokcmpi/CmpiData.h"

namespace ZOK {

/// The value of that name in a list of CmpiProperty, or null.
auto* findValue(auto& properties, const CmpiName& name) {
    const auto found = std::ranges::find(properties, name, &CmpiProperty::name);
    return found != properties.end() ? &found->value : nullptr;
}

/// Appends the value, or replaces the one that has its name.
inline void setValue(std::vector<CmpiProperty>& properties, CmpiName&& name, CmpiData&& value) {
    if (CmpiData* earlier = findValue(properties, name)) {
        *earlier = std::move(value);
    } else {
        properties.push_back({std::move(name), std::move(value)});
    }
}

}  // namespace ZOK
