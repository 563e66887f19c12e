// The object manager's side of CMPI: the broker, and the scope in which its objects live.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cmpi/cmpi.h"
#include "host/Value.h"

namespace host {

/// The properties that a client asks for; nothing stands for all of them.
using PropertyList = std::optional<std::vector<std::string>>;

/// The one broker of the process. Each of its functions works on the innermost Call of the calling thread.
const CMPIBroker* broker();

/// Makes one broker function fail, to show how a provider copes.
class BrokerFault {
public:
    /// The nth broker function from now on, counted from 1, fails with code 1. With 0, none does.
    void arm(long nth);
    bool fired() const { return _fired; }

    /// Counts a broker function, and says whether it is the one.
    bool strikes();

private:
    std::atomic<long> _countdown = 0;
    std::atomic<bool> _fired = false;
};

/// What a provider may ask of the object manager. Failures are thrown as Error.
class Services {
public:
    virtual ~Services() = default;

    virtual Instance getInstance(const Path& path, const PropertyList& properties) = 0;
    virtual std::vector<Instance> enumerateInstances(const Path& classPath, const PropertyList& properties) = 0;
    virtual MethodResult invokeMethod(const Path& path, const std::string& method, const Properties& in) = 0;
    virtual void deliverIndication(const Instance& indication) = 0;
    virtual bool isA(std::string_view className, std::string_view ancestor) const = 0;
    virtual BrokerFault& brokerFault() = 0;
};

/// What a provider has handed to a call's result, copied out of the broker's objects.
struct Returned {
    std::vector<Instance> instances;
    std::vector<Path> paths;
    std::vector<Value> values;
    bool done = false;
};

/// One call into a provider, on the thread that makes it. Every broker object made meanwhile is freed with it.
class Call {
public:
    /// Without services the broker still makes objects, and refuses requests with code 7.
    explicit Call(Services* services = nullptr);
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    const CMPIContext* context() const { return &_context; }
    const CMPIResult* result() const { return &_result; }
    Returned& returned() { return _returned; }
    Services* services() const { return _services; }

    /// A path as it comes from a client: here and in its references no host, and the keys in another order.
    CMPIObjectPath* incoming(const Path& path);

    CMPIString* newString(std::string text);
    CMPIObjectPath* newPath(Path path);
    CMPIInstance* newInstance(Instance instance);
    CMPIArgs* newArgs(Properties arguments);
    CMPIArray* newArray(CMPIType elementType, Value::Elements elements);
    CMPIDateTime* newDateTime(DateTime time);
    CMPIEnumeration* newEnumeration(std::vector<Instance> instances);
    CMPIData newData(const Value& value);

    /// The innermost call of this thread, or null.
    static Call* current();

private:
    template <class FunctionTable, class Content>
    CMPIObject<FunctionTable>* own(const FunctionTable& table, Content content);

    Services* _services;
    Call* _outer;
    Returned _returned;
    CMPIContext _context;
    CMPIResult _result;
    std::vector<std::unique_ptr<void, void (*)(void*)>> _objects;
};

/// What a broker object holds. Throws Error (invalid handle) for a null pointer or an object of another kind.
std::string& contentOf(const CMPIString* string);
Path& contentOf(const CMPIObjectPath* path);
Instance& contentOf(const CMPIInstance* instance);
Properties& contentOf(const CMPIArgs* arguments);

/// Throws Error unless a provider's answer is OK.
void check(const CMPIStatus& status);

}  // namespace host
