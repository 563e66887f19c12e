#include "zokbase/OperationalStatus.h"

#include <algorithm>
#include <array>

#include "zokbase/ZOKUtil.h"

namespace ZOK {
namespace {

struct Meaning {
    OperationalStatus status;
    const char* text;
    Health health;
};

using enum OperationalStatus;

// From best to worst.
constexpr std::array meanings{
    Meaning{Ok, "OK", Health::Ok},
    Meaning{Completed, "Completed", Health::Ok},
    Meaning{PowerMode, "Power Mode", Health::Ok},
    Meaning{Dormant, "Dormant", Health::Ok},
    Meaning{Starting, "Starting", Health::Ok},
    Meaning{Stopping, "Stopping", Health::Ok},
    Meaning{InService, "In Service", Health::Ok},
    Meaning{Other, "Other", Health::Unknown},
    Meaning{Unknown, "Unknown", Health::Unknown},
    Meaning{NoContact, "No Contact", Health::Unknown},
    Meaning{LostCommunication, "Lost Communication", Health::Unknown},
    Meaning{Stressed, "Stressed", Health::Degraded},
    Meaning{Stopped, "Stopped", Health::Degraded},
    Meaning{Degraded, "Degraded", Health::Degraded},
    Meaning{PredictiveFailure, "Predictive Failure", Health::Degraded},
    Meaning{SupportingEntityInError, "Supporting Entity in Error", Health::MajorFailure},
    Meaning{Aborted, "Aborted", Health::MajorFailure},
    Meaning{Error, "Error", Health::MajorFailure},
    Meaning{NonRecoverableError, "Non-Recoverable Error", Health::NonRecoverableError},
};

const Meaning* meaningOf(OperationalStatus status) {
    const auto* found = std::ranges::find(meanings, status, &Meaning::status);
    return found != meanings.end() ? found : meaningOf(Unknown);
}

}  // namespace

OperationalStatus opstatusFromUint16(std::uint16_t value) {
    return meaningOf(OperationalStatus{value})->status;
}

const char* opstatusToString(OperationalStatus status) {
    return meaningOf(status)->text;
}

OperationalStatus updateWorst(OperationalStatus worstSoFar, OperationalStatus status) {
    return meaningOf(status) > meaningOf(worstSoFar) ? status : worstSoFar;
}

Health ZOKUtil::opstatusToHealthState(OperationalStatus status) {
    return meaningOf(status)->health;
}

}  // namespace ZOK
