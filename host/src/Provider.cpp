/*
 * Loads a CMPI provider library on first use, obtains its interfaces from the exported factories
 * and cleans them up. interface() works under the mutex: it loads the library if needed, creates
 * the requested interface and caches it in the Loaded record. The pointer it returns shares
 * ownership of that record, so the use count tells cleanUpIdle() whether a caller still holds an
 * interface, and the library closes when the last owner lets go. shutDown() sets a flag that
 * load() checks, so the library is not opened again.
 */
#include "Provider.h"

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

#include "host/Error.h"

namespace host {
namespace {

template <class Interface>
constexpr const char* factoryName = nullptr;
template <>
constexpr const char* factoryName<CMPIInstanceMI> = "_Generic_Create_InstanceMI";
template <>
constexpr const char* factoryName<CMPIAssociationMI> = "_Generic_Create_AssociationMI";
template <>
constexpr const char* factoryName<CMPIMethodMI> = "_Generic_Create_MethodMI";
template <>
constexpr const char* factoryName<CMPIIndicationMI> = "_Generic_Create_IndicationMI";

/// Object managers call a factory more often than they clean up, so a provider cannot count on the two to match.
constexpr int factoryCallsPerInterface = 2;

/// What a factory finds in its status: an error, so that one that forgets to set the status does not pass.
constexpr CMPIStatus unsetStatus{CMPI_RC_ERROR, nullptr};

}  // namespace

// _missing is worked out once, from the member _library rather than the moved-from parameter, so
// _library has to stay declared before it.
Provider::Provider(std::string name, std::filesystem::path library, Services& services)
    : _name(std::move(name)),
      _library(std::move(library)),
      _missing(!std::filesystem::exists(_library)),
      _services(services) {}

std::shared_ptr<Provider::Loaded> Provider::load() const {
    if (_shutDown) {
        throw Error(CMPI_RC_ERR_FAILED, "provider " + _name + " has been shut down");
    }
    // RTLD_NOW makes an unresolved symbol fail here instead of in a later call. RTLD_LOCAL keeps
    // the symbols of one provider from resolving those of another, which matters as providers
    // export the same factory names.
    void* handle = dlopen(_library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        throw Error(CMPI_RC_ERR_FAILED, "provider " + _name + " cannot be loaded: " + dlerror());
    }
    return std::make_shared<Loaded>(Loaded{{handle, dlclose}, {}});
}

template <class Interface>
Interface* Provider::create(const Loaded& loaded) {
    const auto factory = reinterpret_cast<CMPIFactory<Interface>*>(dlsym(loaded.handle.get(), factoryName<Interface>));
    if (factory == nullptr) {
        throw Error(CMPI_RC_ERR_FAILED, _library.string() + " does not export " + factoryName<Interface>);
    }
    Interface* interface = nullptr;
    for (int i = 0; i < factoryCallsPerInterface; ++i) {
        const Call call(&_services);
        CMPIStatus status = unsetStatus;
        interface = factory(broker(), call.context(), _name.c_str(), &status);
        // Both fields must be unchanged to count as unset, so a provider that reports
        // CMPI_RC_ERROR with a message goes on to check().
        if (status.rc == unsetStatus.rc && status.msg == unsetStatus.msg) {
            throw Error(CMPI_RC_ERR_FAILED,
                        "provider " + _name + " did not set the status in " + factoryName<Interface>);
        }
        check(status);
        if (interface == nullptr || interface->ft == nullptr) {
            throw Error(CMPI_RC_ERR_FAILED, "provider " + _name + " failed to start in " + factoryName<Interface>);
        }
    }
    return interface;
}

template <class Interface>
std::shared_ptr<Interface> Provider::interface() {
    const std::scoped_lock lock(_mutex);
    if (!_loaded) {
        _loaded = load();
    }
    // This is a reference into the record, so the assignment below fills the cache. If create()
    // throws, the slot stays null and the next call tries again.
    auto& interface = std::get<Interface*>(_loaded->interfaces);
    if (interface == nullptr) {
        interface = create<Interface>(*_loaded);
    }
    // The pointer leads to the interface but owns the whole record, which keeps the library open.
    return {_loaded, interface};
}

template std::shared_ptr<CMPIInstanceMI> Provider::interface();
template std::shared_ptr<CMPIAssociationMI> Provider::interface();
template std::shared_ptr<CMPIMethodMI> Provider::interface();
template std::shared_ptr<CMPIIndicationMI> Provider::interface();

// The slot is taken by reference so that an OK answer can clear it; after any other answer the
// interface stays usable.
template <class Interface>
CMPIrc Provider::cleanUp(Interface*& interface, bool terminating) {
    if (interface == nullptr) {
        return CMPI_RC_OK;
    }
    if constexpr (std::is_same_v<Interface, CMPIIndicationMI>) {
        if (terminating) {
            const Call call(&_services);
            interface->ft->disableIndications(interface, call.context());
        }
    }
    const Call call(&_services);
    const CMPIrc answer = interface->ft->cleanup(interface, call.context(), terminating).rc;
    if (answer == CMPI_RC_OK) {
        interface = nullptr;
    }
    return answer;
}

CMPIrc Provider::cleanUpIdle() {
    const std::scoped_lock lock(_mutex);
    if (!_loaded) {
        return CMPI_RC_OK;
    }
    // A count of 1 is only _loaded itself, and no new owner can appear while the mutex is held.
    if (_loaded.use_count() > 1) {
        return CMPI_RC_DO_NOT_UNLOAD;
    }
    // Every interface is asked, even after one has refused. Those that agree are cleared and are
    // made anew on the next request.
    const auto answers =
        std::apply([this](auto&... each) { return std::array{cleanUp(each, false)...}; }, _loaded->interfaces);
    // CMPI_RC_OK is 0, so the maximum is OK only if all four agree; a single CMPI_RC_DO_NOT_UNLOAD
    // keeps the library.
    const CMPIrc firmest = std::ranges::max(answers);
    if (firmest == CMPI_RC_OK) {
        _loaded.reset();
    }
    return firmest;
}

void Provider::shutDown() {
    std::shared_ptr<Loaded> loaded;
    {
        const std::scoped_lock lock(_mutex);
        _shutDown = true;
        // Taking the record out under the lock lets the provider's own cleanup run without it, so
        // that other threads get the shutdown error instead of waiting.
        loaded.swap(_loaded);
    }
    if (loaded) {
        std::apply([this](auto&... each) { (cleanUp(each, true), ...); }, loaded->interfaces);
    }
}

}  // namespace host
