#pragma once

#include "cmpi/cmpi.h"
#include "zokcmpi/CmpiBroker.h"
#include "zokcmpi/CmpiStatus.h"

namespace ZOK {

/// Throws the status as a CmpiStatus unless it is OK.
void check(const CMPIStatus& status);

/// Calls a slot whose last argument receives a status, and checks that status.
template <class Slot, class... Arguments>
auto checked(Slot slot, Arguments... arguments) {
    CMPIStatus status{CMPI_RC_OK, nullptr};
    const auto result = slot(arguments..., &status);
    check(status);
    return result;
}

/// As `checked`, for a slot that must give an object.
template <class Slot, class... Arguments>
auto* required(Slot slot, Arguments... arguments) {
    auto* object = checked(slot, arguments...);
    if (object == nullptr) {
        throw CmpiStatus(CMPI_RC_ERR_FAILED, "the object manager gave no object");
    }
    return object;
}

/// Copies values into and out of the broker's objects.
class Marshal {
public:
    explicit Marshal(CmpiBroker broker) : _broker(broker.toCMPI()) {}

    CMPIObjectPath* toCMPI(const CmpiObjectPath& path) const;
    CMPIInstance* toCMPI(const CmpiInstance& instance) const;
    CMPIArgs* toCMPI(const std::vector<CmpiProperty>& arguments) const;

    /// Hands the value to `store`, a slot that takes a `const CMPIValue*` and its type.
    template <class Store>
    void pass(const CmpiData& data, Store store) const {
        if (data.isNull()) {
            check(store(nullptr, data.getType()));
        } else if (data.getType() == CMPI_string) {
            // As chars, a text needs no string object of its own.
            check(store(reinterpret_cast<const CMPIValue*>(data.getString().c_str()), CMPI_chars));
        } else {
            const CMPIValue value = valueOf(data);
            check(store(&value, data.getType()));
        }
    }

    static CmpiData fromCMPI(const CMPIData& data);
    static CmpiObjectPath fromCMPI(const CMPIObjectPath* path);
    static CmpiInstance fromCMPI(const CMPIInstance* instance);

private:
    CMPIValue valueOf(const CmpiData& data) const;
    CMPIDateTime* toCMPI(const CmpiDateTime& time) const;
    CMPIArray* toCMPI(const std::vector<CmpiData>& elements, CMPIType elementType) const;
    static CmpiData fromCMPI(const CMPIArray* array, CMPIType type);
    static CmpiData fromCMPI(const CMPIDateTime* time);

    const CMPIBroker* _broker;
};

}  // namespace ZOK
