// The firmware of a disk and of its carrier. Only a disk with a serial number has any.
#pragma once

#include "model/StorageInstance.h"

namespace ZOK {

/// The frame of the three software identities, which differ in their title and their version.
class DiskFirmware : public DiskInstance {
public:
    CmpiObjectPath getPath() const final;
    CmpiInstance getInstance() const final;

protected:
    /// `title` must be a constant: it is not copied.
    DiskFirmware(const Logger& log, std::string_view ns, std::string_view className, std::string_view title,
                 int controllerNumber, const TarnArrayPhysicalDisk& disk, TarnArrayController* controller)
        : DiskInstance(log, ns, className, controllerNumber, disk, controller), _title(title) {}

private:
    virtual void addVersion(CmpiInstance& instance, const TarnArrayPhysicalDisk& disk) const = 0;

    std::string_view _title;
};

class ZOK_TADiskDriveFirmware final : public DiskFirmware {
public:
    ZOK_TADiskDriveFirmware(const Logger& log, std::string_view ns, int controllerNumber,
                            const TarnArrayPhysicalDisk& disk, TarnArrayController* controller)
        : DiskFirmware(log, ns, "ZOK_TADiskDriveFirmware", "Disk Drive Firmware", controllerNumber, disk, controller) {}

private:
    void addVersion(CmpiInstance& instance, const TarnArrayPhysicalDisk& disk) const override;
};

class ZOK_TATarnDriveCarrierAppFirmware final : public DiskFirmware {
public:
    ZOK_TATarnDriveCarrierAppFirmware(const Logger& log, std::string_view ns, int controllerNumber,
                                      const TarnArrayPhysicalDisk& disk, TarnArrayController* controller)
        : DiskFirmware(log, ns, "ZOK_TATarnDriveCarrierAppFirmware", "Tarn Drive Carrier Application Firmware",
                       controllerNumber, disk, controller) {}

private:
    void addVersion(CmpiInstance& instance, const TarnArrayPhysicalDisk& disk) const override;
};

class ZOK_TATarnDriveCarrierBootldrFirmware final : public DiskFirmware {
public:
    ZOK_TATarnDriveCarrierBootldrFirmware(const Logger& log, std::string_view ns, int controllerNumber,
                                          const TarnArrayPhysicalDisk& disk, TarnArrayController* controller)
        : DiskFirmware(log, ns, "ZOK_TATarnDriveCarrierBootldrFirmware", "Tarn Drive Carrier Bootloader Firmware",
                       controllerNumber, disk, controller) {}

private:
    void addVersion(CmpiInstance& instance, const TarnArrayPhysicalDisk& disk) const override;
};

}  // namespace ZOK
