#pragma once

#include <string>

#include "zokarray/Record.h"

namespace ZOK {

class TarnArrayLicense : public Record<readings::License> {
public:
    using Record::Record;

    bool IsLicenseSupport() const { return now().supported; }
    const std::string& getName() const { return now().name; }
    const std::string& getIdentityInfoType() const { return now().identityType; }
    const std::string& getIdentityInfoValue() const { return now().identityValue; }
    std::uint8_t getVersionString() const { return now().version; }
    std::uint32_t getValidDaysSinceInstall() const { return now().validDays; }
    /// Seconds since the epoch; 0 when there is none.
    std::int32_t getInstallDate() const { return now().installDate; }
    std::uint16_t getLicenseType() const { return now().type; }
    LicenseStatus getOperationalStatus() const { return now().status; }
};

}  // namespace ZOK
