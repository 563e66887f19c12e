// Groups of properties that many classes share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "zokbase/OperationalStatus.h"
#include "zokcmpi/CmpiInstance.h"

namespace ZOK {

/// How an element is doing, as clients see it.
struct Status {
    /// A second, vendor's code that says more.
    struct Extended {
        std::uint16_t code;
        std::string_view description;
    };

    OperationalStatus operational;
    Health health;
    std::string_view description;
    std::optional<Extended> extended;
};

constexpr Status healthy(std::string_view description) {
    return {OperationalStatus::Ok, Health::Ok, description};
}

/// HealthState, OperationalStatus, StatusDescriptions.
void addStatus(CmpiInstance& instance, const Status& status);
/// The same three with HealthState last.
void addStatusHealthLast(CmpiInstance& instance, const Status& status);

enum class EnabledState : std::uint16_t { Unknown = 0, Enabled = 2, NotApplicable = 5 };
enum class RequestedState : std::uint16_t { Unknown = 0, NotApplicable = 12 };

/// EnabledDefault, EnabledState and RequestedState of an element that cannot be switched on or off.
void addFixedEnabledState(CmpiInstance& instance);

inline constexpr std::string_view notAvailable = "N/A";

enum class RemovalConditions : std::uint16_t { NotApplicable = 2, RemovableWhenOff = 3, RemovableWhenOnOrOff = 4 };

// Software identities.

enum class Classification : std::uint16_t { Driver = 2, Instrumentation = 5, Firmware = 10, BiosFCode = 11 };
enum class SoftwareStatus : std::uint16_t { Current = 2, FallBack = 4, Installed = 6 };
enum class UpgradeCondition : std::uint16_t { OwnerUpgradeable = 3 };

enum class VersionParts { MajorMinor, MajorMinorRevision };

/// MajorVersion, MinorVersion and RevisionNumber, as far as they are asked for and the text holds them.
void addVersionParts(CmpiInstance& instance, std::string_view version, VersionParts parts = VersionParts::MajorMinor);

/// IdentityInfoType, and IdentityInfoValue with the two values as they are given.
void addIdentityInfo(CmpiInstance& instance, std::string_view family, std::string_view category);

}  // namespace ZOK
