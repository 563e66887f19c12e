/*
 * Declares the one object that answers instance, association, indication and method requests for
 * the server. It keeps no request data of its own: the model holds the instances, the group status
 * holds what subsystems posted, and the worker deals with the indications. Requests that need
 * instances call `ensureInstances` first, so whichever of them comes first pays for the build.
 */
#pragma once

#include "core/GroupStatus.h"
#include "core/ServerModel.h"
#include "core/Worker.h"
#include "zokcmpi/CmpiProvider.h"

namespace ZOK {

/// The provider of the server itself. Each of its three parts guards its own state, so requests run side by side.
class ZOKBaseServerProvider final : public CmpiInstanceProvider,
                                    public CmpiAssociationProvider,
                                    public CmpiIndicationProvider,
                                    public CmpiMethodProvider {
public:
    ZOKBaseServerProvider(const CmpiBroker& broker, const Logger& log);
    ~ZOKBaseServerProvider() override;

    /// Unloading would lose the group status and repeat the start-up indications.
    UnloadPolicy unloadPolicy() const override { return UnloadPolicy::Never; }
    // Announces the termination through the worker, but only when `terminating` is true.
    void cleanup(const CmpiContext& context, bool terminating) override;
    // Returns the broker that the constructor stored in ZOKUtil; the class has no copy of its own.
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

    // This hook and `mustPoll` neither check nor refuse anything; they only see to it that the
    // instances exist.
    void authorizeFilter(const CmpiContext& context) override { _model.ensureInstances(context); }
    void mustPoll(const CmpiContext& context) override { _model.ensureInstances(context); }
    void activateFilter(const CmpiContext& context) override;
    // Giving up a filter leaves the indications switched on; in this class only
    // `disableIndications` turns them off.
    void deActivateFilter(const CmpiContext& context) override { _model.ensureInstances(context); }
    void enableIndications(const CmpiContext& /*context*/) override { _worker.setIndicationsActive(true); }
    void disableIndications(const CmpiContext& /*context*/) override { _worker.setIndicationsActive(false); }

    void invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                      const CmpiArgs& arguments, CmpiMethodResult& result) override;

private:
    // The numbers go back to the caller as the method's return value, so changing one changes what
    // clients see.
    enum class Answer : std::uint32_t { Done = 0, Busy = 3 };

    // The three handlers share a return type so that `invokeMethod` can pass each answer on in the
    // same way; bad arguments leave by exception instead.
    Answer _backgroundWorker(const CmpiContext& context);
    Answer _postStatus(const CmpiArgs& arguments);
    Answer _sendTestIndication(const CmpiArgs& arguments);
    void _setMPHostName() const;

    // Members are destroyed in reverse order, so the worker goes before the group status and the
    // model.
    Logger _log;
    ServerModel _model;
    GroupStatus _groupStatus;
    Worker _worker;
};

}  // namespace ZOK
