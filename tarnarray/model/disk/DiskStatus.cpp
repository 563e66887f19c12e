#include "model/disk/DiskStatus.h"

#include <array>

#include "common/Table.h"

namespace ZOK {
namespace {

constexpr Status with(Status status, DiskStatus code, std::string_view description) {
    status.extended = Status::Extended{low16(code), description};
    return status;
}

constexpr Status operatingProperly = healthy("Physical Disk is operating properly");
constexpr Status degraded{OperationalStatus::Degraded, Health::Degraded, "Physical Disk is degraded."};
constexpr Status failing{OperationalStatus::PredictiveFailure, Health::Degraded, "Physical Disk is predicted to fail."};
constexpr Status failed{OperationalStatus::Error, Health::CriticalFailure, "Physical Disk has failed."};
constexpr Status unknown{OperationalStatus::Unknown, Health::Unknown, "Physical Disk Unknown"};

constexpr Status wornOut = with(failing, DiskStatus::WornOut, "A Solid State wear out has occurred.");
constexpr Status notAuthenticated =
    with({OperationalStatus::Degraded, Health::Degraded, "Physical Disk has Degraded."}, DiskStatus::NotAuthenticated,
         "The physical drive was not able to be authenticated and could not be validated.");
constexpr std::string_view unknownExtendedText = "Physical Disk has unknown extended status.";

/// The row of a code that is itself the second element of OperationalStatus.
constexpr Entry<DiskStatus, Status> extended(DiskStatus code, const Status& status, std::string_view description) {
    return {code, with(status, code, description)};
}

constexpr std::array sharedStatuses{
    Entry{DiskStatus::Ok, operatingProperly},
    Entry{DiskStatus::PredictiveFailure, failing},
    Entry{DiskStatus::Failed, failed},
    // Clients know one code for failed paths, however many have failed.
    Entry{DiskStatus::AllPathsFailed,
          with(failed, DiskStatus::OnePathFailed, "Physical Disk has had a failure on all of its paths.")},
    extended(DiskStatus::EraseQueued, degraded, "Physical Disk has secure erase queued."),
    extended(DiskStatus::Erasing, degraded, "Physical Disk has secure erase in progress."),
    extended(DiskStatus::EraseCompleted, degraded, "Physical Disk has completed secure erase."),
    extended(DiskStatus::OnePathFailed, degraded, "Physical Disk has had a failure on one of its paths."),
    extended(DiskStatus::UnknownExtended, degraded, unknownExtendedText),
    extended(DiskStatus::Rebuilding, operatingProperly, "Physical Disk data is being rebuilt."),
};

}  // namespace

Status diskDriveStatus(const TarnArrayPhysicalDisk& disk, const TarnArrayController& controller) {
    const DiskStatus code = disk.getStatus();
    if (code == DiskStatus::WornOut && disk.getSupportsGasGauge()) {
        return wornOut;
    }
    if (code == DiskStatus::NotAuthenticated && controller.getSupportsTarnCarrierAuthentication()) {
        return notAuthenticated;
    }
    return lookUp(sharedStatuses, code, unknown);
}

Status storageExtentStatus(DiskStatus code) {
    const bool isExtended = code >= DiskStatus::EraseQueued;
    return lookUp(sharedStatuses, code, isExtended ? with(degraded, code, unknownExtendedText) : unknown);
}

}  // namespace ZOK
