/*
 * Models a controller with everything behind it as one array system and condenses the health of
 * all those parts into one status. manageDynamic takes a snapshot, lets four judge functions
 * report to a Verdict, and stores the outcome in _status when the operational status has changed.
 * getInstance judges nothing itself: it publishes the _status left by the last manageDynamic, next
 * to names read from the current controller data.
 */
#include "model/arraysystem/ArraySystem.h"

#include "common/Read.h"
#include "core/ControllerIdentity.h"
#include "core/StorageConstants.h"

namespace ZOK {
namespace {

constexpr Status operatingProperly = healthy("Array is operating properly");
constexpr Status undetermined{OperationalStatus::Unknown, Health::Unknown, "Array status is Unknown"};

/// Gathers findings about an array. A failure replaces whatever went before, a problem only OK or unknown, and
/// unknown only OK.
class Verdict {
public:
    // There is no condition here, so among several failures the last one judged gives the text: a
    // failed controller and a failed enclosure end as "Storage Enclosure Failure".
    void failure(std::string_view text) { _status = {OperationalStatus::Error, Health::MajorFailure, text}; }

    // The first problem keeps its text, since later ones find Degraded already set. After a
    // failure nothing changes either, as Error is not in the condition.
    void problem(std::string_view text) {
        if (_status.operational == OperationalStatus::Ok || _status.operational == OperationalStatus::Unknown) {
            _status = {OperationalStatus::Degraded, Health::Degraded, text};
        }
    }

    void unknown() {
        if (_status.operational == OperationalStatus::Ok) {
            _status = undetermined;
        }
    }

    const Status& status() const { return _status; }

private:
    // Starting from OK means that an array without any finding, such as one with empty lists,
    // counts as healthy.
    Status _status = operatingProperly;
};

void judgeController(const TarnArrayControllerData& data, Verdict& verdict) {
    using enum ControllerOperationalStatus;
    const auto status = tryRead(data, &TarnArrayControllerData::getControllerOperationalStatus);
    if (!status) {
        verdict.unknown();
    } else if (status == Degraded) {
        verdict.problem("Controller Non-Failure Problem");
    } else if (status != Ok && status != Unavailable) {
        // Reached by every status other than Ok, Degraded and Unavailable. Unavailable adds no
        // finding, in contrast to a status that cannot be read, which counts as unknown.
        verdict.failure("Controller Failure");
    }
}

void judgeLogicalDrives(const LogicalDiskList& drives, Verdict& verdict) {
    for (const auto& drive : drives) {
        // The comparisons rest on the numeric order of LogicalDriveStatus: values above Failed are
        // problems and values below Ok are unknown, while Ok adds nothing. Renumbering the enum
        // would change the verdict.
        if (drive.getStatus() > LogicalDriveStatus::Failed) {
            verdict.problem("Logical Drive Non-Failure Problem");
        } else if (drive.getStatus() == LogicalDriveStatus::Failed) {
            verdict.failure("Logical Drive Failure");
        } else if (drive.getStatus() < LogicalDriveStatus::Ok) {
            verdict.unknown();
        }
    }
}

void judgeEnclosures(const EnclosureList& enclosures, Verdict& verdict) {
    for (const auto& enclosure : enclosures) {
        if (enclosure.getOverallStatus() == EnclosureStatus::Failed) {
            verdict.failure("Storage Enclosure Failure");
        } else if (enclosure.getOverallStatus() != EnclosureStatus::Ok) {
            // Every status besides Ok and Failed lands here, so an enclosure never yields an
            // unknown verdict.
            verdict.problem("Storage Enclosure Non-Failure Problem");
        }
    }
}

void judgePhysicalDisks(const PhysicalDiskList& disks, Verdict& verdict) {
    for (const auto& disk : disks) {
        // A disk can only degrade the array, never fail it, whatever its status is. A rebuilding
        // disk counts like a healthy one.
        if (disk.getStatus() != DiskStatus::Ok && disk.getStatus() != DiskStatus::Rebuilding) {
            verdict.problem("Physical Drive Non-Failure Problem");
        }
    }
}

}  // namespace

// Until the first manageDynamic the system reports that it operates properly, and a first pass
// that also finds OK logs no change.
ZOK_TAArraySystem::ZOK_TAArraySystem(const Logger& log, std::string_view ns, int controllerNumber,
                                     TarnArrayController* controller)
    : ControllerInstance(log, ns, arraySystemClassName, controllerNumber, controller), _status(operatingProperly) {}

CmpiObjectPath ZOK_TAArraySystem::getPath() const {
    return withClassKeys(newPath(), "Name", controllerId());
}

CmpiInstance ZOK_TAArraySystem::getInstance() const {
    auto instance = newInstance();
    instance.addKeyProperty("CreationClassName");
    instance.addProperty("ElementName", getControllerDisplayName(lastData()));
    instance.addKeyProperty("Name");
    instance.addProperty("NameFormat", "Other");
    instance.addProperty("OtherIdentifyingInfo", stringArray(controllerId()));
    instance.addProperty("IdentifyingDescriptions", stringArray("Other Vendor Specific Name"));
    addStatus(instance, _status);
    addFixedEnabledState(instance);
    instance.addProperty("Dedicated", uint16Array(Dedicated::Storage, Dedicated::BlockServer));
    return instance;
}

MethodResult ZOK_TAArraySystem::invokeMethod(const CmpiName& method, const CmpiArgs& arguments) const {
    return serveIdentify(log(), method, arguments, [this](std::uint32_t duration) {
        // A negative result stands for failure and makes serveIdentify return Failed; zero and
        // above count as success.
        return getController()->identifyAllPhysicalDisks(duration) >= 0;
    });
}

void ZOK_TAArraySystem::manageDynamic(bool indicationsActive) {
    logManageDynamic(log(), indicationsActive);

    // One snapshot serves all four judges. Their order matters for the text: the first problem and
    // the last failure are the ones named.
    const Snapshot snapshot = Snapshot::of(*getController());
    Verdict verdict;
    judgeController(snapshot.data, verdict);
    judgeLogicalDrives(snapshot.logicalDisks, verdict);
    judgeEnclosures(snapshot.enclosures, verdict);
    judgePhysicalDisks(snapshot.physicalDisks, verdict);

    // The text changes only with the status: it keeps naming the first cause.
    if (verdict.status().operational != _status.operational) {
        log().info("Array System status changed. Old: %d New %d", low16(_status.operational),
                   low16(verdict.status().operational));
        if (indicationsActive) {
            log().info("Send Array System Status changed indication");
        }
        _status = verdict.status();
    }
}

}  // namespace ZOK
