#pragma once

#include <memory>
#include <mutex>

#include "core/StartUpReport.h"
#include "model/ComputerSystem.h"
#include "zokbase/CmpiManagedInstanceCollection.h"

namespace ZOK {

class ZOK_ComputerSystemChassis;

/// The base server's instances. They are built late, because the build needs a request's context to ask the
/// hypervisor, and once there are any they stay: only a late answer of the hypervisor still completes them.
class ServerModel {
public:
    explicit ServerModel(const Logger& log) : _log(log), _instances(log), _noInstances(log) {}

    /// Builds when there are no instances yet. What it returns may be read without a lock.
    const CmpiManagedInstanceCollection& ensureInstances(const CmpiContext& context);

    /// While the hypervisor has not answered, asks it again, and hands its answer to the instances already built.
    void askHypervisorAgain(const CmpiContext& context);

    StartUpReport startUpReport() const;

private:
    void _cmpiManagedInstanceFactory(const CmpiContext& context);
    /// True when the hypervisor answered.
    bool askHypervisor(const CmpiContext& context);

    std::optional<SystemRecord> readSystem();
    void noteStartUp(const SystemRecord& record);
    void addServer(const SystemRecord& record);
    void addOperatingSystem(const SystemRecord& record, const ZOK_ComputerSystem* system);
    void addBlades(const SystemRecord& record, const ZOK_ComputerSystem* system);
    const ZOK_ComputerSystemChassis* addChassis(const BladeRecord& blade, const SystemRecord& record,
                                                const ZOK_ComputerSystem* system);
    void addSoftwareIdentity(const SystemRecord& record, const ZOK_ComputerSystem* system);
    void addCPLDFirmware(const SystemRecord& record, const ZOK_ComputerSystem* system);
    void addSystemFirmware();

    template <class T>
    const T* add(const auto&... arguments);
    void failIfOutOfMemory(const char* text, const auto& step);

    Logger _log;
    mutable std::mutex _buildLock;
    StartUpReport _startUp;
    /// An object manager that is still starting does not answer, but will a little later.
    bool _hypervisorUnanswered = false;
    bool _hypervisorFailureLogged = false;
    std::unique_ptr<ComputerSystemKDA> _computerSystemKDA;
    CmpiManagedInstanceCollection _instances;
    /// Answers after a build that found nothing, while another request may already be filling `_instances`.
    const CmpiManagedInstanceCollection _noInstances;
};

}  // namespace ZOK
