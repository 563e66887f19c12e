// What the server reports of itself. An empty optional is a value that cannot be read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZOK {

// Hardware may report codes that have no name here.
enum class operatingSystemEnum : std::int32_t { Hypervisor = 1, Linux = 2 };
enum class shutdownCauseEnum : std::int32_t { None = 0, Watchdog = 1, Overheating = 2, FanFailure = 3, PowerFault = 4 };
enum class TPMStatusEnum : std::int32_t { Absent = 1, Disabled = 2, Enabled = 3 };
enum class LedType : std::int32_t { Location = 1, Health = 2, Power = 3, EnclosureLocation = 4 };
enum class LedState : std::int32_t { On = 1, Off = 2, Blinking = 3 };

namespace readings {

struct Owner {
    std::optional<std::string> name;
    std::optional<std::string> contact;
    std::optional<std::string> pager;
};

struct OperatingSystem {
    std::optional<std::string> name;
    std::optional<operatingSystemEnum> type;
    std::optional<std::string> description;
    std::optional<std::string> version;
    std::optional<std::string> otherTypeDescription;
};

/// The packaged solution that the server was sold in.
struct Solution {
    std::optional<bool> included;
    std::optional<std::string> name;
};

/// The programmable-logic devices.
struct Cpld {
    std::optional<std::vector<std::string>> versions;
    bool kxChassis = false;
};

/// The outcome of the power-on self-test.
struct Post {
    std::optional<bool> errorOccurred;
    std::optional<std::vector<std::uint8_t>> codes;
    std::optional<std::vector<std::string>> messages;
};

struct System {
    std::optional<std::string> manufacturer;
    std::optional<std::string> productName;
    std::optional<std::string> productId;
    std::optional<std::string> skuNumber;
    std::optional<std::string> hardwareVersion;
    std::optional<std::string> serialNumber;
    std::optional<std::string> uuid;
    std::optional<std::string> virtualSerialNumber;
    std::optional<std::string> virtualUuid;
    std::optional<std::string> macAddress;
    std::optional<std::string> correlatableId;
    std::optional<std::string> assetTag;
    std::optional<int> chassisType;
    std::optional<std::string> chassisTypeText;
    std::optional<TPMStatusEnum> tpm;
    std::optional<bool> resettable;
    std::optional<bool> ironKite;
    std::optional<std::string> partitionNumber;
    Owner primaryOwner;
    Owner secondaryOwner;
    OperatingSystem os;
    Solution solution;
    Cpld cpld;
    std::optional<shutdownCauseEnum> shutdownCause;
    Post post;
};

struct Blade {
    std::optional<std::string> manufacturer;
    std::optional<std::string> productName;
    std::optional<std::string> version;
    std::optional<std::string> skuNumber;
    std::optional<std::string> serialNumber;
    std::optional<int> chassisType;
    std::optional<unsigned> oemInformation;
};

struct Led {
    std::optional<LedType> type;
    std::optional<LedState> state;
};

struct Firmware {
    std::optional<std::string> name;
    std::optional<std::string> caption;
    std::optional<std::string> version;
    std::optional<std::string> majorMinor;
    std::optional<std::string> identityInfo;
    std::optional<std::int64_t> releaseDate;
    std::optional<int> bootIndicator;
    std::optional<bool> active;
};

}  // namespace readings
}  // namespace ZOK
