/*
 * Connects the object manager's C function tables to the C++ provider classes. A request enters a
 * slot, and answer finds the provider through the interface's handle, converts the arguments and
 * calls the operation with a BrokerResult that passes each answer on. Provider code runs inside
 * guarded, which turns exceptions into a status. The provider owns itself through _self from the
 * first handOut until the last open interface has had its terminating cleanup.
 */
#include "zokcmpi/CmpiProvider.h"

#include "Marshal.h"

namespace ZOK {
namespace {

constexpr int providerVersion = 1;

/// Hands each answer straight on to the object manager.
class BrokerResult final : public CmpiObjectPathResult, public CmpiInstanceResult, public CmpiMethodResult {
public:
    BrokerResult(CmpiBroker broker, const CMPIResult* handle) : _marshal(broker), _handle(handle) {}

    void returnObjectPath(const CmpiObjectPath& path) override {
        check(_handle->ft->returnObjectPath(_handle, _marshal.toCMPI(path)));
    }
    void returnInstance(CmpiInstance instance) override {
        // The instance's property filter takes effect in this conversion, so a provider may add
        // more properties than were asked for.
        check(_handle->ft->returnInstance(_handle, _marshal.toCMPI(instance)));
    }
    void returnValue(const CmpiData& data) override {
        _marshal.pass(data, [this](auto... value) { return _handle->ft->returnData(_handle, value...); });
    }
    // Not part of the result interfaces: answer calls it once the operation has returned, and a
    // provider cannot.
    void returnDone() { check(_handle->ft->returnDone(_handle)); }

private:
    Marshal _marshal;
    const CMPIResult* _handle;
};

CMPIStatus failure(const CmpiProvider& provider, CMPIrc code, const char* message) noexcept {
    const CMPIBroker* broker = provider.getBroker().toCMPI();
    // Runs while an exception is being handled, so it uses no call that throws. An empty message
    // is sent as a null string.
    return {code, *message != '\0' ? broker->eft->newString(broker, message, nullptr) : nullptr};
}

/// No exception may cross a function table.
CMPIStatus guarded(const CmpiProvider& provider, const auto& operation) noexcept {
    // CmpiStatus derives from std::runtime_error, so its handler must come before the one for
    // std::exception. In the other order its code would be lost and each failure would read
    // CMPI_RC_ERR_FAILED.
    try {
        operation();
        return {CMPI_RC_OK, nullptr};
    } catch (const CmpiStatus& status) {
        return failure(provider, status.getCode(), status.getMsg());
    } catch (const std::exception& error) {
        return failure(provider, CMPI_RC_ERR_FAILED, error.what());
    } catch (...) {
        return failure(provider, CMPI_RC_ERR_FAILED, "unknown exception");
    }
}

/// Runs a request that has a path and a result: `operation` of the provider, with `arguments` between those two.
template <class Provider, class... Parameters>
CMPIStatus answer(void (Provider::*operation)(Parameters...), void* handle, const CMPIContext* context,
                  const CMPIResult* resultHandle, const CMPIObjectPath* path, const auto&... makeArgument) noexcept {
    // A cast from void* adjusts no address. The handle must have been stored as a pointer to this
    // same Provider type, not to a base or a derived class.
    Provider& provider = *static_cast<Provider*>(handle);
    return guarded(provider, [&] {
        // The result, the converted path and the other arguments are made inside the guard,
        // because each of them can throw.
        BrokerResult result(provider.getBroker(), resultHandle);
        (provider.*operation)(CmpiContext(context), Marshal::fromCMPI(path), makeArgument()..., result);
        // Skipped when the operation throws: the request then ends with the failure status alone.
        // Answers already returned have gone to the object manager by then.
        result.returnDone();
    });
}

/// Puts off making an argument, which allocates, until it is guarded.
template <class Argument>
auto made(auto... from) {
    // Captures just the raw pointers, by value. They belong to the caller and are read while the
    // request is still running.
    return [from...] { return Argument{from...}; };
}

auto madeAssociatorFilter(const char* associationClass, const char* resultClass, const char* role,
                          const char* resultRole) {
    // The order differs from that of the parameters: association class and role form the inner
    // filter, and result class and result role follow. All four are plain char pointers, so the
    // compiler would not notice a swap.
    return [=] { return AssociatorFilter{{associationClass, role}, resultClass, resultRole}; };
}

// The operation is a template argument, so each slot gets a plain function pointer with nothing to
// capture. Unread takes its types from the slot's signature, which lets one template serve slots
// with different trailing parameters. The provider sees none of those.
template <auto operation, class... Unread>
CMPIStatus notify(CMPIIndicationMI* mi, const CMPIContext* context, Unread... /*filter*/) noexcept {
    auto& provider = *static_cast<CmpiIndicationProvider*>(mi->hdl);
    return guarded(provider, [&] { (provider.*operation)(CmpiContext(context)); });
}

// The parameter types come from the slot it is assigned to, so it fits each of the different
// signatures.
template <class... Unread>
CMPIStatus notSupported(Unread... /*request*/) noexcept {
    return {CMPI_RC_ERR_NOT_SUPPORTED, nullptr};
}

}  // namespace

struct ProviderSlots {
    template <class Provider, class Interface>
    static CMPIStatus cleanup(Interface* mi, const CMPIContext* context, CMPIBoolean terminating) noexcept {
        // Goes through Provider first and then up to its base. Casting the void* straight to
        // CmpiProvider would give a wrong address wherever the base does not lie at the start of
        // the object.
        CmpiProvider& provider = *static_cast<Provider*>(mi->hdl);
        return provider.endInterface(mi, context, terminating != 0);
    }
};

CmpiProvider::~CmpiProvider() = default;

void CmpiProvider::handOut(const void* interface) {
    // The object manager holds a bare pointer, so _self keeps the provider alive meanwhile.
    // shared_from_this needs a shared_ptr that already owns the provider and throws
    // std::bad_weak_ptr otherwise. The lock covers both members because endInterface changes them
    // together.
    const std::scoped_lock lock(_lifetimeLock);
    _openInterfaces.insert(interface);
    _self = shared_from_this();
}

CMPIStatus CmpiProvider::endInterface(const void* interface, const CMPIContext* context, bool terminating) noexcept {
    // An attempt to unload, not the end: the interface stays open and _self is kept. The status of
    // the cleanup is dropped, since the return code has to carry the refusal to unload.
    if (!terminating) {
        guarded(*this, [&] { cleanup(CmpiContext(context), false); });
        return {unloadPolicy() == UnloadPolicy::Never ? CMPI_RC_NEVER_UNLOAD : CMPI_RC_DO_NOT_UNLOAD, nullptr};
    }
    const CMPIStatus status = guarded(*this, [&] {
        // A provider with several interfaces gets one terminating call for each, but just the
        // first runs the final cleanup. The flag is set beforehand, so a cleanup that throws is
        // not tried again.
        if (!_terminating.exchange(true)) {
            cleanup(CmpiContext(context), true);
        }
    });

    std::shared_ptr<CmpiProvider> last;  // outlives the lock, which it destroys
    const std::scoped_lock lock(_lifetimeLock);
    _openInterfaces.erase(interface);
    if (_openInterfaces.empty()) {
        // Giving up _self can make `last` the final owner. Locals are destroyed in reverse order,
        // so the lock is released first and the provider, with its mutex, goes afterwards. Nothing
        // may touch a member after that.
        last.swap(_self);
    }
    return status;
}

// The lambdas capture nothing and so convert to the function pointers that the table wants, which
// also settles their auto parameters. Instances can be read through this table, while creating,
// changing, deleting and querying them answer CMPI_RC_ERR_NOT_SUPPORTED.
const CMPIInstanceMIFT CmpiInstanceProvider::slots{
    .ftVersion = CMPICurrentVersion,
    .miVersion = providerVersion,
    .miName = "ZOK instance provider",
    .cleanup = ProviderSlots::cleanup<CmpiInstanceProvider>,
    .enumerateInstanceNames =
        [](auto* mi, auto* context, auto* result, auto* path) {
            return answer(&CmpiInstanceProvider::enumInstanceNames, mi->hdl, context, result, path);
        },
    .enumerateInstances =
        [](auto* mi, auto* context, auto* result, auto* path, const char** properties) {
            return answer(&CmpiInstanceProvider::enumInstances, mi->hdl, context, result, path,
                          made<CmpiPropertyList>(properties));
        },
    .getInstance =
        [](auto* mi, auto* context, auto* result, auto* path, const char** properties) {
            return answer(&CmpiInstanceProvider::getInstance, mi->hdl, context, result, path,
                          made<CmpiPropertyList>(properties));
        },
    .createInstance = notSupported,
    .modifyInstance = notSupported,
    .deleteInstance = notSupported,
    .execQuery = notSupported,
};

// The two calls that return names take no property list, as a path has no properties to filter.
const CMPIAssociationMIFT CmpiAssociationProvider::slots{
    .ftVersion = CMPICurrentVersion,
    .miVersion = providerVersion,
    .miName = "ZOK association provider",
    .cleanup = ProviderSlots::cleanup<CmpiAssociationProvider>,
    .associators =
        [](auto* mi, auto* context, auto* result, auto* path, const char* associationClass, const char* resultClass,
           const char* role, const char* resultRole, const char** properties) {
            return answer(&CmpiAssociationProvider::associators, mi->hdl, context, result, path,
                          madeAssociatorFilter(associationClass, resultClass, role, resultRole),
                          made<CmpiPropertyList>(properties));
        },
    .associatorNames =
        [](auto* mi, auto* context, auto* result, auto* path, const char* associationClass, const char* resultClass,
           const char* role, const char* resultRole) {
            return answer(&CmpiAssociationProvider::associatorNames, mi->hdl, context, result, path,
                          madeAssociatorFilter(associationClass, resultClass, role, resultRole));
        },
    .references =
        [](auto* mi, auto* context, auto* result, auto* path, const char* resultClass, const char* role,
           const char** properties) {
            // Here the result class is that of the association itself, so it fills the place that
            // associationClass has in madeAssociatorFilter.
            return answer(&CmpiAssociationProvider::references, mi->hdl, context, result, path,
                          made<ReferenceFilter>(resultClass, role), made<CmpiPropertyList>(properties));
        },
    .referenceNames =
        [](auto* mi, auto* context, auto* result, auto* path, const char* resultClass, const char* role) {
            return answer(&CmpiAssociationProvider::referenceNames, mi->hdl, context, result, path,
                          made<ReferenceFilter>(resultClass, role));
        },
};

const CMPIMethodMIFT CmpiMethodProvider::slots{
    .ftVersion = CMPICurrentVersion,
    .miVersion = providerVersion,
    .miName = "ZOK method provider",
    .cleanup = ProviderSlots::cleanup<CmpiMethodProvider>,
    .invokeMethod =
        [](auto* mi, auto* context, auto* result, auto* path, const char* method, auto* in, auto* /*out*/) {
            // The output arguments are not passed on: a provider answers through its
            // CmpiMethodResult alone.
            return answer(&CmpiMethodProvider::invokeMethod, mi->hdl, context, result, path, made<CmpiName>(method),
                          made<CmpiArgs>(in));
        },
};

const CMPIIndicationMIFT CmpiIndicationProvider::slots{
    .ftVersion = CMPICurrentVersion,
    .miVersion = providerVersion,
    .miName = "ZOK indication provider",
    .cleanup = ProviderSlots::cleanup<CmpiIndicationProvider>,
    .authorizeFilter = notify<&CmpiIndicationProvider::authorizeFilter>,
    .mustPoll = notify<&CmpiIndicationProvider::mustPoll>,
    .activateFilter = notify<&CmpiIndicationProvider::activateFilter>,
    .deActivateFilter = notify<&CmpiIndicationProvider::deActivateFilter>,
    .enableIndications = notify<&CmpiIndicationProvider::enableIndications>,
    .disableIndications = notify<&CmpiIndicationProvider::disableIndications>,
};

CMPIInstanceMI* CmpiInstanceProvider::getInstanceMI() {
    // Registers before the pointer leaves. It points into the provider, so it is good only while
    // _self holds on, and it needs one terminating cleanup to let go.
    handOut(&_interface);
    return &_interface;
}

CMPIAssociationMI* CmpiAssociationProvider::getAssociationMI() {
    handOut(&_interface);
    return &_interface;
}

CMPIMethodMI* CmpiMethodProvider::getMethodMI() {
    handOut(&_interface);
    return &_interface;
}

CMPIIndicationMI* CmpiIndicationProvider::getIndicationMI() {
    handOut(&_interface);
    return &_interface;
}

}  // namespace ZOK
