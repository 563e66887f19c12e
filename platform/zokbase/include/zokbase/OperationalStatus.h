#pragma once

#include <cstdint>

namespace ZOK {

/// CIM's OperationalStatus values.
enum class OperationalStatus : std::uint16_t {
    Unknown = 0,
    Other = 1,
    Ok = 2,
    Degraded = 3,
    Stressed = 4,
    PredictiveFailure = 5,
    Error = 6,
    NonRecoverableError = 7,
    Starting = 8,
    Stopping = 9,
    Stopped = 10,
    InService = 11,
    NoContact = 12,
    LostCommunication = 13,
    Aborted = 14,
    Dormant = 15,
    SupportingEntityInError = 16,
    Completed = 17,
    PowerMode = 18,
};

/// CIM's HealthState values.
enum class Health : std::uint16_t {
    Unknown = 0,
    Ok = 5,
    Degraded = 10,
    MajorFailure = 20,
    CriticalFailure = 25,
    NonRecoverableError = 30,
};

/// A number that CIM does not define is Unknown.
OperationalStatus opstatusFromUint16(std::uint16_t value);
const char* opstatusToString(OperationalStatus status);

/// The worse of the two; the first when they are equally bad.
OperationalStatus updateWorst(OperationalStatus worstSoFar, OperationalStatus status);

}  // namespace ZOK
