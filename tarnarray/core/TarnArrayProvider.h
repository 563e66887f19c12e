#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "core/SnapshotTransaction.h"
#include "model/Identify.h"
#include "zokarray/TarnArrayController.h"
#include "zokbase/CmpiManagedInstanceCollection.h"
#include "zokcmpi/CmpiProvider.h"

namespace ZOK {

/// The storage provider. It builds its whole model at once; from then on only a worker pass changes it.
class ZOKTarnArrayProvider final : public CmpiInstanceProvider,
                                   public CmpiAssociationProvider,
                                   public CmpiIndicationProvider,
                                   public CmpiMethodProvider {
public:
    ZOKTarnArrayProvider(const CmpiBroker& broker, const Logger& log);
    ~ZOKTarnArrayProvider() override;

    /// Unloading would lose the snapshots, and with them every change until the next start.
    UnloadPolicy unloadPolicy() const override { return UnloadPolicy::Never; }
    void cleanup(const CmpiContext& /*context*/, bool /*terminating*/) override {}
    CmpiBroker getBroker() const override;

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

    void authorizeFilter(const CmpiContext& /*context*/) override {}
    void mustPoll(const CmpiContext& /*context*/) override {}
    void activateFilter(const CmpiContext& /*context*/) override { _indicationsActive = true; }
    void deActivateFilter(const CmpiContext& /*context*/) override {}
    void enableIndications(const CmpiContext& /*context*/) override { _indicationsActive = true; }
    void disableIndications(const CmpiContext& /*context*/) override { _indicationsActive = false; }

    void invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                      const CmpiArgs& arguments, CmpiMethodResult& result) override;

private:
    /// Keeps the physical-location service open.
    struct LocationService {
        LocationService();
        ~LocationService();
    };

    MethodResult invokeClassMethod(const CmpiObjectPath& path, const CmpiName& method, const CmpiArgs& arguments);

    void _cmpiManagedInstanceFactory();
    std::uint32_t _backgroundWorker(const CmpiContext& context);

    Logger _log;
    std::atomic<bool> _indicationsActive = false;
    bool _heartbeatEnabled;

    /// Guards the instances and the controller objects.
    std::mutex _providerLock;
    CmpiManagedInstanceCollection _instances;
    UnappliedSnapshots _unappliedSnapshots;
    std::optional<LocationService> _locationService;
    std::unique_ptr<InternalTarnArrayControllerKDA> _internalTAControllerKDA;
};

}  // namespace ZOK
