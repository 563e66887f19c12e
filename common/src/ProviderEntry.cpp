// The four factories that a provider library exports, and the one provider behind them.
#include "common/ProviderEntry.h"

#include <map>
#include <mutex>

#include "zokbase/Decorators.h"
#include "zokbase/ZOKUtil.h"

namespace ZOK {
namespace {

std::unique_ptr<CmpiProvider> createPerfmonProvider(const CmpiBroker& broker, const Logger& log) {
    return std::make_unique<PerfmonDecorator>(broker, log, createProvider);
}

std::unique_ptr<CmpiProvider> createAutostartProvider(const CmpiBroker& broker, const Logger& log) {
    return std::make_unique<AutostartDecorator>(broker, log, createAutostartInstance(log),
                                                ZOKUtil::PerfmonEnabled() ? createPerfmonProvider : createProvider);
}

std::shared_ptr<CmpiProvider> createNamedProvider(const CmpiBroker& broker, const CmpiName& name) {
    if (name != providerName()) {
        return nullptr;
    }
    return std::make_shared<LoggedProvider>(broker, Logger(name.str()), createAutostartProvider);
}

std::shared_ptr<CmpiProvider> acquireProvider(const CmpiBroker& broker, const std::string& name) {
    // The registry owns no provider: one that has been shut down is gone, and the next call makes another.
    static std::map<std::string, std::weak_ptr<CmpiProvider>> providerRegistry;
    static std::mutex registryLock;

    const std::scoped_lock lock(registryLock);
    const auto known = providerRegistry.find(name);
    std::shared_ptr<CmpiProvider> provider = known != providerRegistry.end() ? known->second.lock() : nullptr;
    if (!provider) {
        provider = createNamedProvider(broker, name);
    }
    if (provider) {
        providerRegistry[name] = provider;
        provider->incRefcount();
    }
    return provider;
}

/// A factory that gives no interface says why with one of the few codes that the standard names for it.
CMPIrc factoryCode(CMPIrc thrown) {
    switch (thrown) {
    case CMPI_RC_ERR_NOT_FOUND:
    case CMPI_RC_ERR_NOT_SUPPORTED:
    case CMPI_RC_ERR_ACCESS_DENIED:
        return thrown;
    default:
        return CMPI_RC_ERR_FAILED;
    }
}

/// What a factory tells the object manager beside its answer.
void report(CMPIStatus* status, const CMPIBroker* broker, CMPIrc code, const char* message) noexcept {
    if (status != nullptr) {
        const bool told = broker != nullptr && *message != '\0';
        *status = {code, told ? broker->eft->newString(broker, message, nullptr) : nullptr};
    }
}

template <class Provider, class Interface>
Interface* createInterface(const char* factory, Interface* (Provider::*getInterface)(), const CMPIBroker* broker,
                           const char* requestedName, CMPIStatus* status) noexcept {
    const char* name = requestedName != nullptr ? requestedName : "";
    Logger log;
    try {
        log.appendLogSource(name);
        const auto provider = std::dynamic_pointer_cast<Provider>(acquireProvider(CmpiBroker(broker), name));
        if (!provider) {
            report(status, broker, CMPI_RC_ERR_NOT_FOUND,
                   ("this library has no provider \"" + std::string(name) + '"').c_str());
            return nullptr;
        }
        report(status, broker, CMPI_RC_OK, "");
        return (*provider.*getInterface)();
    } catch (const CmpiStatus& error) {
        log.error("%s: %s constructor threw CmpiStatus exception: %s", factory, name, error.str().c_str());
        report(status, broker, factoryCode(error.getCode()), error.getMsg());
    } catch (const std::exception& error) {
        log.error("%s: %s constructor threw std::exception: %s", factory, name, error.what());
        report(status, broker, CMPI_RC_ERR_FAILED, error.what());
    } catch (...) {
        log.error("%s: %s constructor threw unknown exception", factory, name);
        report(status, broker, CMPI_RC_ERR_FAILED, "unknown exception");
    }
    return nullptr;
}

}  // namespace
}  // namespace ZOK

// Defined outside the namespace, so that a signature that differs from the declared one cannot compile.
extern "C" {

CMPIInstanceMI* _Generic_Create_InstanceMI(const CMPIBroker* broker, const CMPIContext* /*context*/, const char* name,
                                           CMPIStatus* status) {
    return ZOK::createInterface(__func__, &ZOK::CmpiInstanceProvider::getInstanceMI, broker, name, status);
}

CMPIAssociationMI* _Generic_Create_AssociationMI(const CMPIBroker* broker, const CMPIContext* /*context*/,
                                                 const char* name, CMPIStatus* status) {
    return ZOK::createInterface(__func__, &ZOK::CmpiAssociationProvider::getAssociationMI, broker, name, status);
}

CMPIMethodMI* _Generic_Create_MethodMI(const CMPIBroker* broker, const CMPIContext* /*context*/, const char* name,
                                       CMPIStatus* status) {
    return ZOK::createInterface(__func__, &ZOK::CmpiMethodProvider::getMethodMI, broker, name, status);
}

CMPIIndicationMI* _Generic_Create_IndicationMI(const CMPIBroker* broker, const CMPIContext* /*context*/,
                                               const char* name, CMPIStatus* status) {
    return ZOK::createInterface(__func__, &ZOK::CmpiIndicationProvider::getIndicationMI, broker, name, status);
}
}
