#pragma once

#include <memory>
#include <mutex>

#include "core/StartUpReport.h"
#include "model/ComputerSystem.h"
#include "zokbase/CmpiManagedInstanceCollection.h"

namespace ZOK {

class ZOK_ComputerSystemChassis;

/// The base server's instances. They are built late, because the build needs a request's context to ask the
/// hypervisor, and once there are any they never change.
class ServerModel {
public:
    explicit ServerModel(const Logger& log) : _log(log), _instances(log), _noInstances(log) {}

    /// Builds when there are no instances yet. What it returns may be read without a lock.
    const CmpiManagedInstanceCollection& ensureInstances(const CmpiContext& context);

    StartUpReport startUpReport() const;

private:
    void _cmpiManagedInstanceFactory(const CmpiContext& context);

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
    std::unique_ptr<ComputerSystemKDA> _computerSystemKDA;
    CmpiManagedInstanceCollection _instances;
    /// Answers after a build that found nothing, while another request may already be filling `_instances`.
    const CmpiManagedInstanceCollection _noInstances;
};

}  // namespace ZOK
