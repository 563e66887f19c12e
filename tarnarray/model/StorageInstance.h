// The frames of the storage classes. An instance remembers only which piece of hardware it stands for, and finds
// that again in its controller's snapshot on each request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Snapshot.h"
#include "model/Keys.h"
#include "zokbase/CmpiManagedInstance.h"

namespace ZOK {

/// The opening lines of every manageDynamic.
void logManageDynamic(const Logger& log, bool indicationsActive);

/// Belongs to one controller. The controller object is gone before its instances: no destructor may use it.
class ControllerInstance : public CmpiManagedInstance {
public:
    /// Counted from 1.
    int getControllerNumber() const { return _controllerNumber; }
    TarnArrayController* getController() const { return _controller; }

protected:
    ControllerInstance(const Logger& log, std::string_view ns, std::string_view className, int controllerNumber,
                       TarnArrayController* controller)
        : CmpiManagedInstance(log, ns, className), _controllerNumber(controllerNumber), _controller(controller) {}

    TarnArrayControllerData lastData() const { return lastDataOf(*_controller); }
    std::string controllerId() const;

private:
    int _controllerNumber;
    TarnArrayController* _controller;
};

/// Stands for one physical disk.
class DiskInstance : public ControllerInstance {
public:
    const std::string& getSerialNumber() const { return _identity.serialNumber; }
    int getEnclosureBoxNumber() const { return _identity.enclosureBoxNumber; }
    int getBay() const { return _identity.bay; }

protected:
    DiskInstance(const Logger& log, std::string_view ns, std::string_view className, int controllerNumber,
                 const TarnArrayPhysicalDisk& disk, TarnArrayController* controller)
        : ControllerInstance(log, ns, className, controllerNumber, controller), _identity(disk) {}

    const DiskIdentity& identity() const { return _identity; }

    /// Fails the request with the text when the disk has left the snapshot.
    TarnArrayPhysicalDisk findDisk(
        const char* failure =
            "getInstance, findPhysicalDiskInVector could not find drive based on serial # or location") const;

private:
    DiskIdentity _identity;
};

/// The position of the instance's disk in the list, or -1.
inline int findDiskOf(const DiskInstance& instance, const PhysicalDiskList& disks) {
    return findPhysicalDiskInVector(instance.getSerialNumber(), instance.getEnclosureBoxNumber(), instance.getBay(),
                                    disks);
}

/// Stands for one enclosure.
class EnclosureInstance : public ControllerInstance {
public:
    std::uint32_t getEnclosureBoxNumber() const { return _enclosureBoxNumber; }

protected:
    EnclosureInstance(const Logger& log, std::string_view ns, std::string_view className, int controllerNumber,
                      const TarnArrayEnclosure& enclosure, TarnArrayController* controller)
        : ControllerInstance(log, ns, className, controllerNumber, controller),
          _enclosureBoxNumber(enclosure.getEnclosureBoxNumber()) {}

    std::string key() const { return enclosureKey(getControllerNumber(), _enclosureBoxNumber); }

    /// Fails the request when the enclosure has left the snapshot.
    TarnArrayEnclosure findEnclosure() const;

private:
    std::uint32_t _enclosureBoxNumber;
};

/// Stands for one logical drive.
class LogicalDriveInstance : public ControllerInstance {
public:
    const std::string& getSerialNumber() const { return _serialNumber; }

protected:
    LogicalDriveInstance(const Logger& log, std::string_view ns, std::string_view className, int controllerNumber,
                         const TarnArrayLogicalDisk& drive, TarnArrayController* controller)
        : ControllerInstance(log, ns, className, controllerNumber, controller),
          _serialNumber(drive.getSerialNumber()) {}

    /// Nothing when the drive has left the snapshot.
    std::optional<TarnArrayLogicalDisk> lastDrive() const;
    /// Fails the request when the drive has left the snapshot.
    TarnArrayLogicalDisk findDrive() const;

private:
    std::string _serialNumber;
};

}  // namespace ZOK
