#pragma once

#include <string>
#include <vector>

#include "zokarray/Record.h"

namespace ZOK {

namespace controllerChange {
inline constexpr ChangeMask unexpected = 0x1;  ///< Another serial number.
inline constexpr ChangeMask operationalStatus = 0x20;
inline constexpr ChangeMask firmwareVersion = 0x40;
inline constexpr ChangeMask manufacturer = 0x80;
inline constexpr ChangeMask model = 0x100;
inline constexpr ChangeMask batteryStatus = 0x400;
inline constexpr ChangeMask cacheBoardPresent = 0x800;
inline constexpr ChangeMask cacheHasBattery = 0x1000;
inline constexpr ChangeMask cacheState = 0x2000;
inline constexpr ChangeMask cacheParityReadErrors = 0x4000;
inline constexpr ChangeMask cacheParityWriteErrors = 0x8000;
inline constexpr ChangeMask rebuildPriority = 0x100000;
inline constexpr ChangeMask expandPriority = 0x200000;
inline constexpr ChangeMask sasPorts = 0x400000;
inline constexpr ChangeMask cacheStatus = 0x800000;
inline constexpr ChangeMask scsiBuses = cacheStatus;  ///< The two share a bit.
inline constexpr ChangeMask encryptionSelfTest = 0x2000000;
inline constexpr ChangeMask encryptionCSPNvram = 0x4000000;
}  // namespace controllerChange

/// A getter with an out-parameter returns 0 when it filled it, and otherwise leaves it alone.
class TarnArrayControllerData : public Record<readings::Controller> {
public:
    using Record::Record;

    int getControllerSerialNumber(std::string& out) const { return fill(out, now().serialNumber); }
    int getManufacturer(std::string& out) const { return fill(out, now().manufacturer); }
    int getModel(std::string& out) const { return fill(out, now().model); }
    int getFWVersion(std::string& out) const { return fill(out, now().firmwareVersion); }
    int getDriverName(std::string& out) const { return fill(out, now().driverName); }
    int getDriverVersion(std::string& out) const { return fill(out, now().driverVersion); }
    int getPhysloc(physloc_t& out) const { return fill(out, now().location); }
    /// 0 for an embedded controller, negative for an external one.
    int getPCISlotNumber(std::int32_t& out) const { return fill(out, now().pciSlot); }
    int getControllerType(ControllerType& out) const { return fill(out, now().type); }
    int getControllerOperationalStatus(ControllerOperationalStatus& out) const {
        return fill(out, now().operationalStatus);
    }
    int getControllerStatus(ControllerStatus& out) const { return fill(out, now().status); }
    int getControllerTemperature(std::int32_t& out) const { return fill(out, now().temperature); }
    int getRebuildPriority(Priority& out) const { return fill(out, now().rebuildPriority); }
    int getExpandPriority(Priority& out) const { return fill(out, now().expandPriority); }
    int getKPRSupportedType(std::uint16_t& out) const { return fill(out, now().kprSupported); }
    bool checkHBAModeSupported() const { return now().hbaModeSupported; }
    bool checkHBAModeEnabled() const { return now().hbaModeEnabled; }
    bool checkSanitizeEraseSupported() const { return now().sanitizeErase; }
    bool getSupportsTarnCarrierAuthentication() const { return now().carrierAuthentication; }

    int getTAPorts(std::vector<std::string>& out) const { return fill(out, now().ports); }
    int getNumberOfSASPorts(std::uint16_t& out) const { return fill(out, now().sasPorts); }
    int getNumberOfSASInternalPorts(std::uint16_t& out) const { return fill(out, now().internalPorts); }
    int getNumberOfSASExternalPorts(std::uint16_t& out) const { return fill(out, now().externalPorts); }
    int getNumberOfSCSIBuses(std::uint16_t& out) const { return fill(out, now().scsiBuses); }

    int getCacheBoardPresent(Presence& out) const { return fill(out, now().cache.boardPresent); }
    int getCacheHasBattery(Presence& out) const { return fill(out, now().cache.hasBattery); }
    int getBatteryStatus(BatteryStatus& out) const { return fill(out, now().cache.batteryStatus); }
    int getCacheBackupPowerSource(std::uint16_t& out) const { return fill(out, now().cache.backupPowerSource); }
    int getCacheStatus(CacheStatus& out) const { return fill(out, now().cache.status); }
    int getCacheState(std::int32_t& out) const { return fill(out, now().cache.state); }
    int getCacheOperationalStatus(std::uint16_t& out) const { return fill(out, now().cache.operationalStatus); }
    int getCacheSerialNumber(std::string& out) const { return fill(out, now().cache.serialNumber); }
    int getCacheSizeInBytes(std::uint32_t& out) const { return fill(out, now().cache.sizeInBytes); }
    int getCacheSizeTotal(std::uint32_t& out) const { return fill(out, now().cache.sizeTotal); }
    int getExtendedCacheSizeTotal(std::uint64_t& out) const { return fill(out, now().cache.extendedSizeTotal); }
    int getCacheReadPercent(std::uint16_t& out) const { return fill(out, now().cache.readPercent); }
    int getCacheWritePercent(std::uint16_t& out) const { return fill(out, now().cache.writePercent); }
    bool checkSplitCacheSupported() const { return now().cache.splitSupported; }
    int getSplitReadSize(std::uint32_t& out) const { return fill(out, now().cache.splitReadSize); }
    int getSplitWriteSize(std::uint32_t& out) const { return fill(out, now().cache.splitWriteSize); }
    int getReadCacheStatus(std::uint16_t& out) const { return fill(out, now().cache.readCacheStatus); }
    int getCacheParityReadErrors(std::uint32_t& out) const { return fill(out, now().cache.parityReadErrors); }
    int getCacheParityWriteErrors(std::uint32_t& out) const { return fill(out, now().cache.parityWriteErrors); }
    int getCacheModuleTemperature(std::int32_t& out) const { return fill(out, now().cache.temperature); }
    int getSuperCapTemperature(std::int32_t& out) const { return fill(out, now().cache.superCapTemperature); }

    int getEncryptionStatus(EncryptionStatusCodes& out) const { return fill(out, now().encryption.status); }
    int getEncryptionSelfTestStatus(EncryptionCheck& out) const { return fill(out, now().encryption.selfTest); }
    int getEncryptionCSPNvramStatus(EncryptionCheck& out) const { return fill(out, now().encryption.cspNvram); }
    int getEncryptCntlrPwdSetStatus(std::uint16_t& out) const {
        return fill(out, now().encryption.controllerPasswordSet);
    }
    int getEncryptCryptoOfficerPwdSetStatus(std::uint16_t& out) const {
        return fill(out, now().encryption.cryptoOfficerPasswordSet);
    }
    int getEncryptedCntlrPwdAvailStatus(std::uint16_t& out) const {
        return fill(out, now().encryption.controllerPasswordAvailable);
    }
    int getEncryptFWLockStatus(std::uint16_t& out) const { return fill(out, now().encryption.firmwareLock); }
    int getUnencryptLDCreationPolicy(std::uint16_t& out) const {
        return fill(out, now().encryption.unencryptedDrivePolicy);
    }
    int getEncryptLDCreationPolicy(std::uint16_t& out) const {
        return fill(out, now().encryption.encryptedDrivePolicy);
    }

    static const char* operationalStatusToStr(ControllerOperationalStatus code) { return nameOf(code); }
    static const char* batteryStatusToStr(BatteryStatus code) { return nameOf(code); }
    static const char* cacheStatusToStr(CacheStatus code) { return nameOf(code); }
    static const char* presenceToStr(Presence code) { return nameOf(code); }
    static const char* priorityToStr(Priority code) { return nameOf(code); }
    static std::string cacheStateToStr(std::int32_t state) { return "State " + std::to_string(state); }

    /// Bits of controllerChange. A value that can no longer be read, or can be again, has changed.
    ChangeMask compare(const TarnArrayControllerData& last) const;
};

}  // namespace ZOK
