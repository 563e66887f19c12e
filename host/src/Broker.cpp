/*
 * Implements the function tables through which a provider calls back into the host, together with
 * the frame that those functions share. Each function in the tables hands a lambda to perform or
 * answer, which run admit first to find the call on this thread and turn a thrown exception into a
 * status. Requests for instances, methods, deliveries and class ancestry go on to the Services of
 * that call, while the factories make objects that the Call owns. The broker fault is counted in
 * admit, so it counts uses of the broker and not the objects made during one.
 */
#include "host/Broker.h"

#include "Answer.h"
#include "Objects.h"
#include "description/Description.h"
#include "host/Text.h"

namespace host {
namespace {

// A Call can be constructed with null services. The functions that need an object manager then
// fail as not supported, while the plain factories go on working.
Services& servicesOf(const Call& call) {
    if (call.services() == nullptr) {
        throw Error(CMPI_RC_ERR_NOT_SUPPORTED, "this call has no object manager");
    }
    return *call.services();
}

/// A context that was kept from an earlier call is refused.
Services& servicesOf(const Call& call, const CMPIContext* context) {
    // The addresses are compared, since the contents would not tell two calls apart: the
    // constructor of Call points each context at the same entries.
    if (context != call.context()) {
        throw Error(CMPI_RC_ERR_INVALID_HANDLE, "not the context of this call");
    }
    return servicesOf(call);
}

// The array must end with a null pointer. A null array gives no list at all, which stays distinct
// from an array whose first entry is null: that gives a list without names.
PropertyList listOf(const char** properties) {
    if (properties == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (; *properties != nullptr; ++properties) {
        names.emplace_back(*properties);
    }
    return names;
}

CMPIStatus deliverIndication(const CMPIBroker*, const CMPIContext* context, const char* nameSpace,
                             const CMPIInstance* instance) {
    return perform([&](Call& call) {
        Instance indication = contentOf(instance);
        // The namespace argument replaces the one in the instance's own path.
        indication.path.nameSpace = required(nameSpace);
        servicesOf(call, context).deliverIndication(indication);
    });
}

CMPIInstance* getInstance(const CMPIBroker*, const CMPIContext* context, const CMPIObjectPath* path,
                          const char** properties, CMPIStatus* status) {
    return answer(status, [&](Call& call) {
        return call.newInstance(servicesOf(call, context).getInstance(contentOf(path), listOf(properties)));
    });
}

CMPIEnumeration* enumerateInstances(const CMPIBroker*, const CMPIContext* context, const CMPIObjectPath* path,
                                    const char** properties, CMPIStatus* status) {
    return answer(status, [&](Call& call) {
        // The services return the complete result before the enumeration is made, so a failure on
        // the way gives null and a status, not a shorter enumeration.
        return call.newEnumeration(servicesOf(call, context).enumerateInstances(contentOf(path), listOf(properties)));
    });
}

CMPIData invokeMethod(const CMPIBroker*, const CMPIContext* context, const CMPIObjectPath* path, const char* method,
                      const CMPIArgs* in, CMPIArgs* out, CMPIStatus* status) {
    return answer(status, [&](Call& call) {
        MethodResult result = servicesOf(call, context).invokeMethod(contentOf(path), required(method), contentOf(in));
        // A caller may pass null when it does not want the out arguments. Otherwise they replace
        // the whole content of out, and only after success: an exception from the services leaves
        // out as it was.
        if (out != nullptr) {
            contentOf(out) = std::move(result.out);
        }
        return call.newData(result.value);
    });
}

CMPIInstance* newInstance(const CMPIBroker*, const CMPIObjectPath* path, CMPIStatus* status) {
    // The instance starts without properties; the keys of the path are not copied into them here.
    return answer(status, [&](Call& call) { return call.newInstance({contentOf(path), {}}); });
}

/// An empty namespace is that of the class, as in a path that leaves it out.
CMPIObjectPath* newObjectPath(const CMPIBroker*, const char* nameSpace, const char* className, CMPIStatus* status) {
    return answer(status, [&](Call& call) {
        Path path{required(nameSpace), required(className)};
        if (!path.nameSpace.empty() && !isNamespace(path.nameSpace)) {
            throw Error(CMPI_RC_ERR_INVALID_NAMESPACE, "not a namespace: " + inQuotes(path.nameSpace));
        }
        // The check gets the name alone and does not ask the object manager, so a well-formed name
        // that no provider serves still makes a path.
        if (!isName(path.className)) {
            throw Error(CMPI_RC_ERR_NOT_FOUND, "not a class name: " + inQuotes(path.className));
        }
        return call.newPath(std::move(path));
    });
}

CMPIArgs* newArgs(const CMPIBroker*, CMPIStatus* status) {
    return answer(status, [](Call& call) { return call.newArgs({}); });
}

CMPIString* newString(const CMPIBroker*, const char* text, CMPIStatus* status) {
    return answer(status, [&](Call& call) { return call.newString(required(text)); });
}

/// Takes the type of an element, not of the array: a CIM type, or chars.
CMPIArray* newArray(const CMPIBroker*, CMPICount size, CMPIType type, CMPIStatus* status) {
    return answer(status, [&](Call& call) {
        if ((type & CMPI_ARRAY) != 0) {
            throw Error(CMPI_RC_ERR_INVALID_DATA_TYPE, "an array of " + typeName(type) + ": arrays hold no arrays");
        }
        if (type == CMPI_instance) {  // the standard allows them, but no value here holds one
            throw Error(CMPI_RC_ERR_INVALID_DATA_TYPE, "an array of embedded instances, which zokhost does not hold");
        }
        if (type != CMPI_chars && !isCimType(type)) {
            throw Error(CMPI_RC_ERR_INVALID_DATA_TYPE, "an array of " + typeName(type) + ": not a CIM type");
        }
        // A size of 3 gives three null elements. The array records the type as it was asked for,
        // the nulls carry what keptType makes of it.
        return call.newArray(type, Value::Elements(size, Value::null(keptType(type))));
    });
}

/// The description may have the broker keep time as an object manager with a 32-bit clock does.
bool timeIn32Bits() {
    return ZOK::description::current()->faults.timeIn32Bits;
}

CMPIDateTime* newDateTimeFromBinary(const CMPIBroker*, std::uint64_t microseconds, CMPIBoolean interval,
                                    CMPIStatus* status) {
    return answer(status, [&](Call& call) {
        // Every nonzero CMPIBoolean means an interval, not just 1.
        return call.newDateTime(countedDateTime(microseconds, interval != 0, timeIn32Bits()));
    });
}

CMPIDateTime* newDateTimeFromChars(const CMPIBroker*, const char* text, CMPIStatus* status) {
    return answer(status, [&](Call& call) { return call.newDateTime(parseDateTime(required(text), timeIn32Bits())); });
}

CMPIBoolean classPathIsA(const CMPIBroker*, const CMPIObjectPath* path, const char* className, CMPIStatus* status) {
    return answer(status, [&](Call& call) -> CMPIBoolean {
        // There is no context argument to compare here, and only the class name of the path
        // counts, not its namespace or keys.
        return servicesOf(call).isA(contentOf(path).className, required(className));
    });
}

// Slots that are not named in this table or the next are zero, so a new broker function can be
// reached only after it is entered here.
constexpr CMPIBrokerFT services{
    .brokerVersion = CMPICurrentVersion,
    .brokerName = "zokhost",
    .deliverIndication = deliverIndication,
    .getInstance = getInstance,
    .enumerateInstances = enumerateInstances,
    .invokeMethod = invokeMethod,
};

constexpr CMPIBrokerEncFT factories{
    .ftVersion = CMPICurrentVersion,
    .newInstance = newInstance,
    .newObjectPath = newObjectPath,
    .newArgs = newArgs,
    .newString = newString,
    .newArray = newArray,
    .newDateTimeFromBinary = newDateTimeFromBinary,
    .newDateTimeFromChars = newDateTimeFromChars,
    .classPathIsA = classPathIsA,
};

// One constant broker serves every thread. The functions ignore their broker argument, because
// what differs between calls is found through Call::current.
constexpr CMPIBroker theBroker{.bft = &services, .eft = &factories};

}  // namespace

const CMPIBroker* broker() {
    return &theBroker;
}

// An nth of 1 strikes at the next counted use, and zero or less disarms. The flag is cleared
// first, so that a strike right after the countdown is set is not wiped out.
void BrokerFault::arm(long nth) {
    _fired = false;
    _countdown = nth;
}

bool BrokerFault::strikes() {
    // Armed with 3, the uses leave 2 and 1, and the third reaches 0 and strikes. After that the
    // load sees 0 and stops the count from falling further. If two threads pass the load together
    // at 1, only one of them sees the decrement give 0.
    if (_countdown.load(std::memory_order_relaxed) <= 0 || --_countdown != 0) {
        return false;
    }
    _fired = true;
    return true;
}

Call& admit() {
    Call* call = Call::current();
    if (call == nullptr) {
        throw Error(CMPI_RC_ERR_FAILED, "the broker was used outside a call");
    }
    // A call without services has no fault to count for.
    if (call->services() != nullptr && call->services()->brokerFault().strikes()) {
        throw Error(CMPI_RC_ERR_FAILED, "injected broker fault");
    }
    return *call;
}

// Must run inside a catch block: the bare throw raises the current exception again to sort it by
// type, and without one it would end the program.
CMPIStatus statusOfException() noexcept {
    Call* call = Call::current();
    try {
        throw;
    } catch (const Error& error) {
        // The current call owns the message, so the text lives no longer than that call. Without a
        // call nothing could own it, and the code goes out alone.
        return {error.code(), call == nullptr ? nullptr : call->newString(error.what())};
    } catch (...) {
        return {CMPI_RC_ERR_FAILED, nullptr};
    }
}

const char* required(const char* text) {
    if (text == nullptr) {
        throw Error(CMPI_RC_ERR_INVALID_PARAMETER, "null text");
    }
    return text;
}

// The way back from a status to an Error. The message is read here, so the call that owns it must
// still exist.
void check(const CMPIStatus& status) {
    if (status.rc != CMPI_RC_OK) {
        throw Error(status.rc, status.msg == nullptr ? "" : contentOf(status.msg));
    }
}

}  // namespace host
