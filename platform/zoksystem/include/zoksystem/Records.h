// Each getter returns 0 when it filled its argument, and otherwise leaves it alone.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "records/Record.h"
#include "serverdata/Readings.h"
#include "zoklog/Logger.h"

namespace ZOK {

/// The server as a whole.
class ComputerSystemKDADataObject : public Record<readings::System> {
public:
    explicit ComputerSystemKDADataObject(const Logger& /*log*/) {}

    int getManufacturer(std::string& out) const { return fill(out, now().manufacturer); }
    int getSystemProductName(std::string& out) const { return fill(out, now().productName); }
    int getSystemProductID(std::string& out) const { return fill(out, now().productId); }
    int getSystemSKUNumber(std::string& out) const { return fill(out, now().skuNumber); }
    int getSystemHWVersion(std::string& out) const { return fill(out, now().hardwareVersion); }
    int getSystemSerialNumber(std::string& out) const { return fill(out, now().serialNumber); }
    int getSystemUUID(std::string& out) const { return fill(out, now().uuid); }
    int getSystemVirtualSerialNumber(std::string& out) const { return fill(out, now().virtualSerialNumber); }
    int getSystemVirtualUUID(std::string& out) const { return fill(out, now().virtualUuid); }
    int getSystemMACAddress(std::string& out) const { return fill(out, now().macAddress); }
    int getSystemCorrelatableId(std::string& out) const { return fill(out, now().correlatableId); }
    int getSystemAssetTag(std::string& out) const { return fill(out, now().assetTag); }
    int getChassisType(int& out) const { return fill(out, now().chassisType); }
    int getChassisType(std::string& out) const { return fill(out, now().chassisTypeText); }
    int getTPMStatus(TPMStatusEnum& out) const { return fill(out, now().tpm); }
    int canSystemBeReset(bool& out) const { return fill(out, now().resettable); }
    int get_isIronKite(bool& out) const { return fill(out, now().ironKite); }
    int getPartitionNumber(std::string& out) const { return fill(out, now().partitionNumber); }

    int getPrimaryOwnerName(std::string& out) const { return fill(out, now().primaryOwner.name); }
    int getPrimaryOwnerContact(std::string& out) const { return fill(out, now().primaryOwner.contact); }
    int getPrimaryOwnerPager(std::string& out) const { return fill(out, now().primaryOwner.pager); }
    int getSecondaryOwnerName(std::string& out) const { return fill(out, now().secondaryOwner.name); }
    int getSecondaryOwnerContact(std::string& out) const { return fill(out, now().secondaryOwner.contact); }
    int getSecondaryOwnerPager(std::string& out) const { return fill(out, now().secondaryOwner.pager); }

    int getHostOSName(std::string& out) const { return fill(out, now().os.name); }
    int getOSType(operatingSystemEnum& out) const { return fill(out, now().os.type); }
    int getHostOSDescription(std::string& out) const { return fill(out, now().os.description); }
    int getHostOSVersion(std::string& out) const { return fill(out, now().os.version); }
    int getOtherTypeDescription(std::string& out) const { return fill(out, now().os.otherTypeDescription); }

    // Only the hypervisor knows these two, so the caller supplies them. A read of the hardware keeps them.
    void setHostOSCaption(const std::string& caption) { _hostOSCaption = caption; }
    void setLastBootUpTime(std::time_t time) { _lastBootUpTime = time; }
    int getHostOSCaption(std::string& out) const { return _hostOSCaption.empty() ? -1 : fill(out, {_hostOSCaption}); }
    int getLastBootUpTime(std::time_t& out) const { return fill(out, _lastBootUpTime); }

    int getIncludedInSolution(bool& out) const { return fill(out, _solution.included); }
    int getSolutionName(std::string& out) const { return fill(out, _solution.name); }

    int getCPLDFirmwareVersion(std::vector<std::string>& versions, bool& kxChassis) const;

    int getShutdownCause(shutdownCauseEnum& out) const { return fill(out, now().shutdownCause); }
    int getPostErrOccurred(bool& out) const { return fill(out, now().post.errorOccurred); }
    int getPostErrorCodes(std::vector<std::uint8_t>& out) const { return fill(out, now().post.codes); }
    int getPostErrorMessages(std::vector<std::string>& out) const { return fill(out, now().post.messages); }

private:
    friend class ComputerSystemKDA;

    std::string _hostOSCaption;
    std::optional<std::time_t> _lastBootUpTime;
    readings::Solution _solution;
};

/// One blade of an IronKite server.
class ComputerSystemChassisKDADataObject : public Record<readings::Blade> {
public:
    using Record::Record;
    explicit ComputerSystemChassisKDADataObject(const Logger& /*log*/) {}

    int getManufacturer(std::string& out) const { return fill(out, now().manufacturer); }
    int getChassisProductName(std::string& out) const { return fill(out, now().productName); }
    int getChassisVersion(std::string& out) const { return fill(out, now().version); }
    int getChassisSKUNumber(std::string& out) const { return fill(out, now().skuNumber); }
    int getChassisSerialNumber(std::string& out) const { return fill(out, now().serialNumber); }
    int getChassisType(int& out) const { return fill(out, now().chassisType); }
    /// The top eight bits are the blade's bay.
    int getChassisOEMInformation(unsigned& out) const { return fill(out, now().oemInformation); }
};

class ComputerSystemKDALedDataObject : public Record<readings::Led> {
public:
    using Record::Record;
    explicit ComputerSystemKDALedDataObject(const Logger& /*log*/) {}

    int getComputerSystemLedType(LedType& out) const { return fill(out, now().type); }
    int getComputerSystemLedState(LedState& out) const { return fill(out, now().state); }
};

}  // namespace ZOK
