#include "model/disk/DiskDrive.h"

#include "common/Read.h"
#include "core/StorageConstants.h"
#include "model/disk/DiskStatus.h"
#include "model/disk/DiskTexts.h"

namespace ZOK {
namespace {

void addEraseSupport(CmpiInstance& instance, const TarnArrayPhysicalDisk& disk) {
    instance.addProperty("IsSanitizeEraseSupported", disk.checkSanitizeEraseSupported());
    if (disk.checkSanitizeEraseSupported()) {
        instance.addProperty("IsCryptoScrambleEraseSupported", disk.checkCryptoScrambleEraseSupported());
        instance.addProperty("IsBlockEraseSupported", disk.checkBlockEraseSupported());
        instance.addProperty("IsOverWriteEraseSupported", disk.checkOverWriteEraseSupported());
    }
}

void addUsage(CmpiInstance& instance, const TarnArrayPhysicalDisk& disk) {
    if (disk.getSupportsGasGauge()) {
        instance.addProperty("SSDTotalPowerOnHours", disk.getTotalPowerOnHours());
        instance.addProperty("SSDPercentageEnduranceUsed", static_cast<std::uint64_t>(disk.getPercentEnduranceUsed()));
        instance.addProperty("SSDLifeRemaining", static_cast<std::uint64_t>(disk.getLifeRemaining()));
        instance.addProperty("SSDWearStatus", low16(disk.getSSDWearStatus()));
    } else {
        instance.addProperty("TotalPowerOnHours", disk.getTotalPowerOnHours());
    }
}

void addCarrierAuthentication(CmpiInstance& instance, const TarnArrayPhysicalDisk& disk) {
    instance.addProperty("TarnDriveCarrierAuthStatus", low16(disk.getTarnCarrierAuthStatus()));
    if (disk.getTarnCarrierAuthStatus() == CarrierAuthStatus::Other) {
        instance.addProperty("OtherTarnDriveCarrierAuthStatus", disk.getTarnCarrierOtherAuthStatus());
    }
}

}  // namespace

ZOK_TADiskDrive::ZOK_TADiskDrive(const Logger& log, std::string_view ns, int controllerNumber,
                                 const TarnArrayPhysicalDisk& disk, TarnArrayController* controller)
    : DiskInstance(log, ns, diskDriveClassName, controllerNumber, disk, controller) {}

CmpiObjectPath ZOK_TADiskDrive::getPath() const {
    return withMediaKeys(newPath(), controllerId(), identity().driveKey(getControllerNumber()));
}

CmpiInstance ZOK_TADiskDrive::getInstance() const {
    const auto disk = findDisk(driveNotFound);
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("Name", getSerialNumber());
    instance.addProperty("ElementName", locationText(disk));
    instance.addProperty("EncryptionStatus", low16(readOr(disk, &TarnArrayPhysicalDisk::getEncryptionStatus)));
    addEraseSupport(instance, disk);
    addStatus(instance, diskDriveStatus(disk, *getController()));
    addFixedEnabledState(instance);
    addUsage(instance, disk);
    instance.addProperty("DriveConfiguration", low16(disk.getConfiguration()));
    instance.addProperty("DriveHasMNPData", disk.hasMNPData());
    instance.addProperty("DriveInterface", low16(disk.getInterface()));
    instance.addProperty("DrivePlacement", low16(disk.getPlacement()));
    instance.addProperty("DriveRotationalSpeed", disk.getDriveRotationalSpeed());
    instance.addProperty("NegotiatedDataWidth", disk.getNegotiatedWidth());
    instance.addProperty("NegotiatedSpeed", disk.getNegotiatedSpeed());
    if (getController()->getSupportsTarnCarrierAuthentication()) {
        addCarrierAuthentication(instance, disk);
    }
    return instance;
}

MethodResult ZOK_TADiskDrive::invokeMethod(const CmpiName& method, const CmpiArgs& arguments) const {
    return serveIdentify(log(), method, arguments, [this](std::uint32_t duration) {
        const auto disk =
            findDisk("invokeMethod,findPhysicalDiskInVector could not find drive based on serial # or location");
        return getController()->identifyPhysicalDisks(std::vector{disk}, duration) >= 0;
    });
}

}  // namespace ZOK
