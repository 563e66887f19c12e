// The disk's end of the ways from its controller: a port and an endpoint for each of its paths.
#pragma once

#include <cstdint>
#include <string>

#include "model/StorageInstance.h"

namespace ZOK {

/// Stands for one path of a disk.
class TargetInstance : public DiskInstance {
public:
    /// The controller's port that the path starts from.
    const std::string& getPortName() const { return _portName; }
    /// Tells the paths of one disk apart.
    int getPathIndex() const { return _pathIndex; }

protected:
    TargetInstance(const Logger& log, std::string_view ns, std::string_view className, int controllerNumber,
                   const TarnArrayPhysicalDisk& disk, const TarnArrayPhysicalPath& path, int pathIndex,
                   TarnArrayController* controller)
        : DiskInstance(log, ns, className, controllerNumber, disk, controller),
          _portName(path.getPort()),
          _pathIndex(pathIndex) {}

    CmpiObjectPath pathWithKey(const char* keyName) const;

private:
    std::string _portName;
    int _pathIndex;
};

class ZOK_TATSASPort final : public TargetInstance {
public:
    ZOK_TATSASPort(const Logger& log, std::string_view ns, int controllerNumber, const TarnArrayPhysicalDisk& disk,
                   const TarnArrayPhysicalPath& path, int pathIndex, TarnArrayController* controller)
        : TargetInstance(log, ns, "ZOK_TATSASPort", controllerNumber, disk, path, pathIndex, controller) {}

    CmpiObjectPath getPath() const override { return pathWithKey("DeviceID"); }
    CmpiInstance getInstance() const override;
};

class ZOK_TATSASSCSIProtocolEndpoint final : public TargetInstance {
public:
    ZOK_TATSASSCSIProtocolEndpoint(const Logger& log, std::string_view ns, int controllerNumber,
                                   const TarnArrayPhysicalDisk& disk, const TarnArrayPhysicalPath& path, int pathIndex,
                                   TarnArrayController* controller)
        : TargetInstance(log, ns, "ZOK_TATSASSCSIProtocolEndpoint", controllerNumber, disk, path, pathIndex,
                         controller),
          _pathStatus(path.getStatus()) {}

    CmpiObjectPath getPath() const override { return pathWithKey("Name"); }
    CmpiInstance getInstance() const override;

    /// As it was when the path was first seen.
    std::uint32_t getPathStatus() const { return static_cast<std::uint32_t>(_pathStatus); }

private:
    PathStatus _pathStatus;
};

}  // namespace ZOK
