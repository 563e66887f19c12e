/*
 * Turns the hypervisor instances in the server description into Instance values, anew for each
 * request. The constructor reads how many requests are to fail, and instances uses that number up,
 * one for each request that finds something. An empty result tells ObjectManager to turn to its
 * providers.
 */
#include "Hypervisor.h"

#include "description/Description.h"
#include "host/Error.h"

namespace host {
namespace {

using ZOK::description::HypervisorInstance;

/// A malformed date-time stays a string, so that a description can hand a provider one.
Value valueOf(const HypervisorInstance::Property& property, bool timeIn32Bits) {
    try {
        return property.type == "datetime" ? Value(parseDateTime(property.value, timeIn32Bits)) : Value(property.value);
    } catch (const Error&) {
        return property.value;
    }
}

Instance instanceOf(const HypervisorInstance& described, bool timeIn32Bits) {
    Instance instance{{described.nameSpace, described.className}};
    for (const auto& key : described.keys) {
        set(instance.path.keys, key.name, key.value);
    }
    // Keys are properties too, so they are copied before the described properties are set.
    instance.properties = instance.path.keys;
    for (const auto& property : described.properties) {
        set(instance.properties, property.name, valueOf(property, timeIn32Bits));
    }
    return instance;
}

}  // namespace

Hypervisor::Hypervisor() : _unanswered(ZOK::description::current()->faults.hypervisorUnreadable) {}

std::vector<Instance> Hypervisor::instances(const Path& classPath) {
    const auto server = ZOK::description::current();
    std::vector<Instance> instances;
    for (const HypervisorInstance& described : server->hypervisorInstances) {
        // Without a namespace in the request, instances from every namespace match.
        if (sameName(described.className, classPath.className) &&
            (classPath.nameSpace.empty() || sameName(described.nameSpace, classPath.nameSpace))) {
            instances.push_back(instanceOf(described, server->faults.timeIn32Bits));
        }
    }
    // With a count of 2, two matching requests throw and the third is answered; a request that
    // matches nothing uses up no failure. When another thread changes the count first, the
    // exchange reloads left and the loop tries again.
    for (std::uint32_t left = _unanswered; !instances.empty() && left > 0;) {
        if (_unanswered.compare_exchange_weak(left, left - 1)) {
            throw Error(CMPI_RC_ERR_FAILED, "the object manager is not answering yet");
        }
    }
    return instances;
}

}  // namespace host
