// Providers that wrap another provider.
#pragma once

#include <functional>
#include <memory>

#include "zokbase/CmpiManagedInstanceCollection.h"
#include "zokcmpi/CmpiProvider.h"

namespace ZOK {

/// Makes a provider that offers all four interfaces.
using ProviderCallback = std::unique_ptr<CmpiProvider> (*)(const CmpiBroker& broker, const Logger& log);

/// Makes the wrapped provider at once, and passes every request on to it through `around`.
class ProviderDecorator : public CmpiInstanceProvider,
                          public CmpiAssociationProvider,
                          public CmpiIndicationProvider,
                          public CmpiMethodProvider {
public:
    UnloadPolicy unloadPolicy() const override { return _inner->unloadPolicy(); }
    CmpiBroker getBroker() const override { return _broker; }
    void cleanup(const CmpiContext& context, bool terminating) override;

    void enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                           CmpiObjectPathResult& result) override;
    void enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath, const CmpiPropertyList& properties,
                       CmpiInstanceResult& result) override;
    void getInstance(const CmpiContext& context, const CmpiObjectPath& path, const CmpiPropertyList& properties,
                     CmpiInstanceResult& result) override;

    void associators(const CmpiContext& context, const CmpiObjectPath& path, const AssociatorFilter& filter,
                     const CmpiPropertyList& properties, CmpiInstanceResult& result) override;
    void associatorNames(const CmpiContext& context, const CmpiObjectPath& path, const AssociatorFilter& filter,
                         CmpiObjectPathResult& result) override;
    void references(const CmpiContext& context, const CmpiObjectPath& path, const ReferenceFilter& filter,
                    const CmpiPropertyList& properties, CmpiInstanceResult& result) override;
    void referenceNames(const CmpiContext& context, const CmpiObjectPath& path, const ReferenceFilter& filter,
                        CmpiObjectPathResult& result) override;

    void authorizeFilter(const CmpiContext& context) override;
    void mustPoll(const CmpiContext& context) override;
    void activateFilter(const CmpiContext& context) override;
    void deActivateFilter(const CmpiContext& context) override;
    void enableIndications(const CmpiContext& context) override;
    void disableIndications(const CmpiContext& context) override;

    void invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                      const CmpiArgs& arguments, CmpiMethodResult& result) override;

protected:
    ProviderDecorator(const CmpiBroker& broker, const Logger& log, ProviderCallback create);

    /// `subject` is the class or the method that the request names, if any.
    virtual void around(const char* operation, const CmpiName& subject, const std::function<void()>& request) = 0;

    const Logger& log() const { return _log; }

private:
    CmpiBroker _broker;
    Logger _log;
    std::unique_ptr<CmpiProvider> _inner;
    CmpiInstanceProvider& _instances;
    CmpiAssociationProvider& _associations;
    CmpiIndicationProvider& _indications;
    CmpiMethodProvider& _methods;
};

/// Logs each request, and each failure.
class LoggedProvider final : public ProviderDecorator {
public:
    LoggedProvider(const CmpiBroker& broker, const Logger& log, ProviderCallback create)
        : ProviderDecorator(broker, log, create) {}
    ~LoggedProvider() override;

private:
    void around(const char* operation, const CmpiName& subject, const std::function<void()>& request) override;
};

/// Logs how long each request took.
class PerfmonDecorator final : public ProviderDecorator {
public:
    PerfmonDecorator(const CmpiBroker& broker, const Logger& log, ProviderCallback create)
        : ProviderDecorator(broker, log, create) {}

private:
    void around(const char* operation, const CmpiName& subject, const std::function<void()>& request) override;
};

/// Publishes the instance from which the object manager learns how often to call "PerformWork".
class AutostartDecorator final : public ProviderDecorator {
public:
    AutostartDecorator(const CmpiBroker& broker, const Logger& log, std::unique_ptr<CmpiManagedInstance> autostart,
                       ProviderCallback create);

    void enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                           CmpiObjectPathResult& result) override;
    void enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath, const CmpiPropertyList& properties,
                       CmpiInstanceResult& result) override;
    void getInstance(const CmpiContext& context, const CmpiObjectPath& path, const CmpiPropertyList& properties,
                     CmpiInstanceResult& result) override;
    void invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                      const CmpiArgs& arguments, CmpiMethodResult& result) override;

private:
    void around(const char* operation, const CmpiName& subject, const std::function<void()>& request) override;

    CmpiName _autostartClass;
    CmpiManagedInstanceCollection _autostart;
};

}  // namespace ZOK
