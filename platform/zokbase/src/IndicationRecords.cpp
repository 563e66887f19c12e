// What the operator reads. docs/events.md lists the same events, and a test keeps the two alike.
#include "IndicationRecords.h"

#include <array>

namespace ZOK {
namespace {

using enum Severity;

// Each cause fills three fields of the record in getRecord(): alertType, probableCause and
// probableCauseDescription. This one marks reports about monitoring itself, test alerts included,
// and occurs with Information, Warning and Critical alike.
constexpr Cause notice{AlertType::Other, 1, "Monitoring Notice"};
// Code 1 is shared with three other causes, so a reader of the record needs the type and the text
// as well. It serves planned work and also changes that need attention, so the severity is set per
// event.
constexpr Cause stateChange{AlertType::Device, 1, "Device State Change"};
// Has the same type and code as the authentication cause; only the text tells the two apart.
constexpr Cause encryption{AlertType::Security, 1, "Encryption Problem"};
constexpr Cause authentication{AlertType::Security, 1, "Authentication Problem"};
// Covers the cache as well as the controller: accelerator events 11 and 12 use it too.
constexpr Cause cardError{AlertType::Device, 2, "Adapter/Card Error"};
// Stands for a lost path while another still works; a disk with no path left is reported as a
// deviceError.
constexpr Cause pathLost{AlertType::Communications, 7, "Communications Subsystem Failure"};
// Used for fans and power-on self-test errors; a failed power supply has a cause of its own.
constexpr Cause malfunction{AlertType::Device, 16, "Equipment Malfunction"};
constexpr Cause deviceError{AlertType::Device, 24, "I/O Device Error"};
constexpr Cause slowed{AlertType::Device, 35, "Performance Degraded"};
// Covers the cache battery as well as the power supplies of enclosures and the server.
constexpr Cause power{AlertType::Device, 36, "Power Problem"};
constexpr Cause hang{AlertType::Other, 47, "Software Error"};
// The only cause of type Environmental, shared by enclosures and the server.
constexpr Cause heat{AlertType::Environmental, 51, "Temperature Unacceptable"};
constexpr Cause threshold{AlertType::Device, 52, "Threshold Crossed"};
// Not the same as deviceError: the controller does not offer the volume at present, but has not
// reported it failed.
constexpr Cause unavailable{AlertType::Device, 57, "Underlying Resource Unavailable"};
// Goes with Information and noAction throughout. The type is Device even when the alert that it
// ends had another: temperature event 8 is Environmental, while event 7, which ends it, is Device.
// So an alert and its end cannot be matched by alertType.
constexpr Cause cleared{AlertType::Device, 59, "Previous Alert Cleared"};

constexpr const char* noAction = "No action is needed.";
// Also used for a rebuilding disk, where it is the volume's state, not the disk's, that tells when
// the work is over.
constexpr const char* waitForVolume = "Leave the volume's disks in place until the volume is OK again.";
// Shared by the high temperature warning and the overheating shutdown; the critical temperature
// event has a more urgent text of its own.
constexpr const char* checkCooling = "Check the fans, the air vents and the temperature of the room.";

// The indication's id is appended to the summaries that end in '#'.

constexpr auto controllerEvents = std::to_array<EventRecord>({
    {1, Information, cleared, "Controller OK", "The array controller works normally again.", noAction},
    {2, Critical, cardError, "Controller failed", "The array controller has failed. Its volumes may be unreachable.",
     "Power the server off, reseat the controller and restart. Replace the controller if it fails again."},
});

// Event 6 ends the battery alerts 7 and 8, event 9 ends 10, and 15 ends 16. There is no id 13, so
// getRecord() returns 1 for it. The storage heartbeat has the id 100, which the server's table
// uses too; the class keeps the two apart.
constexpr auto acceleratorEvents = std::to_array<EventRecord>({
    {6, Information, cleared, "Cache battery OK", "The cache battery is charged and protects the cache.", noAction},
    {7, Warning, slowed, "Cache battery charging",
     "The cache battery is charging. Writes may be slower until it is full.",
     "Wait for the battery to charge. Replace it if that takes more than a day."},
    {8, Major, power, "Cache battery failed",
     "The cache battery has failed and cannot keep cached writes through a loss of power.", "Replace the battery."},
    {9, Information, cleared, "Cache OK", "The controller's cache is in use again.", noAction},
    {10, Warning, slowed, "Cache temporarily disabled",
     "The controller has turned its cache off for the time being. Writes are slower.",
     "Check the cache battery. The cache comes back by itself once the cause has passed."},
    {11, Major, cardError, "Cache permanently disabled",
     "The controller has turned its cache off and will not turn it on again. Writes are slower.",
     "Check the cache module and its battery, and replace the faulty one."},
    {12, Critical, cardError, "Cache failed", "The controller's cache has failed. Cached writes may have been lost.",
     "Replace the cache module, then check the data on the controller's volumes."},
    {14, Critical, encryption, "Encryption self-test failed",
     "The controller has failed its encryption self-test. Encrypted volumes may be unreachable.",
     "Restart the server. Replace the controller if the test fails again."},
    {15, Information, cleared, "Encryption key memory OK",
     "The memory that holds the controller's encryption keys works again.", noAction},
    {16, Critical, encryption, "Encryption key memory failed",
     "The memory that holds the controller's encryption keys has failed. Encrypted volumes may be unreachable.",
     "Make sure that you have a copy of the keys, then replace the controller."},
    {100, Information, notice, "Storage heartbeat #", "Storage monitoring is running.",
     "No action is needed. If the heartbeats stop, check the object manager."},
});

// Severity follows the data: Critical where it cannot be read or may be lost (2, 8, 10), Major
// where the volume is degraded or unavailable (3, 7), Warning while another path still works (4),
// and Information for the normal state and planned work. Event 3 covers several states, so its
// text sends the operator to DeviceOperationalStatus.
constexpr auto volumeEvents = std::to_array<EventRecord>({
    {1, Information, cleared, "Volume OK", "The volume works normally.", noAction},
    {2, Critical, deviceError, "Volume failed", "The volume has failed and its data cannot be read.",
     "Check the cables, replace the failed disks, then recreate the volume and restore it from a backup."},
    {3, Major, stateChange, "Volume degraded",
     "The volume is not in its normal state: it may have lost a disk, or be rebuilding. DeviceOperationalStatus "
     "gives the state.",
     "Read the volume's StatusDescriptions and replace any failed disk. Remove no working disk during a rebuild."},
    {4, Warning, pathLost, "Volume path failed", "A path to the volume's disks has failed. Another is still in use.",
     "Check the cables between the controller and the enclosure."},
    {5, Information, stateChange, "Volume expanding", "The volume is being expanded and may be slower meanwhile.",
     waitForVolume},
    {6, Information, stateChange, "Volume expansion queued", "The volume is waiting for its turn to be expanded.",
     waitForVolume},
    {7, Major, unavailable, "Volume unavailable", "The controller does not offer the volume at present.",
     "Check that the volume's disks are in place, and whether an operation on the controller is still running."},
    {8, Critical, deviceError, "Volume cache lost",
     "The volume has failed because its cache was lost. Writes that were in the cache may be missing.",
     "Reconnect or replace the cache, then check the data and restore it from a backup if need be."},
    {9, Information, stateChange, "Volume encrypting", "The volume is being encrypted and may be slower meanwhile.",
     waitForVolume},
    {10, Critical, encryption, "Volume key missing",
     "The volume is encrypted and the controller lacks its key, so its data cannot be read.",
     "Give the controller the volume's key. Do not delete or recreate the volume."},
    {11, Information, stateChange, "Volume initializing parity",
     "The volume's parity is being written for the first time.", waitForVolume},
    {12, Information, stateChange, "Volume parity initialization queued",
     "The volume is waiting for its turn to have its parity written.", waitForVolume},
    {13, Information, stateChange, "Volume rekeying",
     "The volume is being encrypted with a new key and may be slower meanwhile.", waitForVolume},
});

// Ids do not follow severity. SSD life runs down through 11 (low, Warning), 10 (very low, Major)
// and 9 (critical, Major) to 6 (worn out, Critical). Event 8 reports normal wear and is still a
// Warning, because wear does not go back. Event 5 gathers several states, and StatusDescriptions
// tells which one it is.
constexpr auto diskEvents = std::to_array<EventRecord>({
    {1, Information, cleared, "Disk OK", "The disk works normally.", noAction},
    {2, Critical, deviceError, "Disk failed", "The disk has failed, or no path to it is left.",
     "Check that the disk is seated and its enclosure connected. If they are, replace the disk."},
    {3, Information, stateChange, "Disk rebuilding", "A volume's data is being rebuilt onto the disk.", waitForVolume},
    {4, Major, threshold, "Disk failure predicted", "The disk still works, but is expected to fail soon.",
     "Check that its volumes are OK and backed up, then replace the disk."},
    {5, Warning, stateChange, "Disk status changed",
     "The disk is not in its normal state: it may have lost a path, be waiting to be erased, be worn out or have "
     "failed authentication.",
     "Read the disk's StatusDescriptions. Check the cables for a lost path; replace a disk that is worn out."},
    {6, Critical, threshold, "SSD worn out", "The solid-state disk has reached the end of its write endurance.",
     "Replace the disk now."},
    {7, Major, authentication, "Disk not authenticated", "The controller could not authenticate the disk.",
     "Reseat the disk. If the alert comes again, replace it with a supported one."},
    {8, Warning, stateChange, "SSD wear status changed",
     "The solid-state disk reports normal wear, after reporting another wear status.",
     "Confirm the disk's SSDLifeRemaining, as wear does not go back."},
    {9, Major, threshold, "SSD life critical", "The solid-state disk has almost no write endurance left.",
     "Replace the disk as soon as you can."},
    {10, Major, threshold, "SSD life very low", "The solid-state disk has very little write endurance left.",
     "Replace the disk at the next opportunity."},
    {11, Warning, threshold, "SSD life low", "The solid-state disk has used most of its write endurance.",
     "Order a replacement and watch the disk's SSDLifeRemaining."},
    {12, Information, stateChange, "SSD wear not reported", "The solid-state disk reports no wear status.",
     "No action is needed. Watch the disk's SSDLifeRemaining, if it has one."},
    {13, Information, stateChange, "Disk erasing", "The disk is being erased.",
     "Leave the disk in place until the erase has completed."},
    {14, Information, stateChange, "Disk erase completed", "The disk has been erased.",
     "Remove the disk or put it to a new use."},
});

// Event 2 ends both power alerts, 1 and 3, and event 4 ends both fan alerts, 5 and 6.
constexpr auto enclosureEvents = std::to_array<EventRecord>({
    {1, Warning, power, "Enclosure power not redundant",
     "The enclosure has no spare power supply. One more failure takes its disks offline.",
     "Check that every power supply is fitted and has power."},
    {2, Information, cleared, "Enclosure power OK", "The enclosure's power supplies work normally.", noAction},
    {3, Major, power, "Enclosure power supply failed", "A power supply of the enclosure has failed.",
     "Check its power cord. If it has power, replace the power supply."},
    {4, Information, cleared, "Enclosure fans OK", "The enclosure's fans work normally.", noAction},
    {5, Warning, malfunction, "Enclosure fans degraded", "The enclosure is cooled less well than it should be.",
     "Clear the air vents, and replace any fan that is slow or has stopped."},
    {6, Critical, malfunction, "Enclosure fan failed", "A fan of the enclosure has failed. Its disks may overheat.",
     "Replace the fan now."},
});

// The ids go on from the enclosure's 6, but belong to another class: event 8 asked of
// ZOK_TarnArrayStorageEnclosureIndication is not found, and getRecord() returns 1.
constexpr auto temperatureEvents = std::to_array<EventRecord>({
    {7, Information, cleared, "Enclosure temperature OK", "The enclosure's temperature is normal again.", noAction},
    {8, Warning, heat, "Enclosure temperature high", "The enclosure is warmer than it should be.", checkCooling},
    {9, Critical, heat, "Enclosure temperature critical", "The enclosure is hot enough to damage its disks.",
     "Restore the cooling now, or power the enclosure off."},
});

// Events 200 to 204 tell, once the server runs again, what went wrong before or during its start.
// They are past by then, so no event here uses the cleared cause. The test alerts 101 to 103
// differ in severity, and 103 is the only Critical event of the table. Id 3 has no entry.
constexpr auto serverEvents = std::to_array<EventRecord>({
    {1, Information, notice, "Server monitoring started", "Server monitoring has started.", noAction},
    {2, Information, notice, "Server monitoring stopped", "Server monitoring is ending, and no more alerts will come.",
     "If the server or its object manager was not meant to stop, find out why it did."},
    {4, Information, notice, "Operating system started", "The operating system has finished booting.", noAction},
    {100, Information, notice, "Server heartbeat #", "Server monitoring is running.",
     "No action is needed. If the heartbeats stop, check the object manager."},
    {101, Information, notice, "Informational test alert #", "This is a test of informational alerts.", noAction},
    {102, Warning, notice, "Warning test alert #", "This is a test of warnings.", noAction},
    {103, Critical, notice, "Critical test alert #", "This is a test of critical alerts.", noAction},
    {200, Major, hang, "Server restarted by its watchdog",
     "The server stopped responding and was restarted by its watchdog. It is running again.",
     "Look in the operating system's logs for what happened before the restart."},
    {201, Major, heat, "Server shut down by overheating",
     "The server last shut down because it was too hot. It is running again.", checkCooling},
    {202, Major, malfunction, "Power-on self-test errors",
     "The power-on self-test found errors when the server started. VariableValues lists their codes and texts.",
     "Check the parts that the errors name."},
    {203, Major, malfunction, "Server shut down by a fan failure",
     "The server last shut down because a fan failed. It is running again.",
     "Check the fans and replace any that fail."},
    {204, Major, power, "Server shut down by a power fault",
     "The server last shut down because of a power fault. It is running again.",
     "Check the power supplies, their cords and their feeds."},
});

// Becomes providerName in the records of the six storage classes below.
constexpr const char* storage = "ZOKTarnArray";

// The name must equal the one given to IndicationDB, case included, or the class is not found and
// its getRecord() returns 1 for every event. Two classes have the category Controller and two have
// Enclosure, so a category does not identify a class.
constexpr auto classes = std::to_array<IndicationClass>({
    {"ZOK_TarnArrayCntlrIndication", storage, EventCategory::Controller, controllerEvents},
    {"ZOK_TarnArrayIndication", storage, EventCategory::Controller, acceleratorEvents},
    {"ZOK_TarnArrayStorageVolumeIndication", storage, EventCategory::Volume, volumeEvents},
    {"ZOK_TarnArrayDiskDriveIndication", storage, EventCategory::Disk, diskEvents},
    {"ZOK_TarnArrayStorageEnclosureIndication", storage, EventCategory::Enclosure, enclosureEvents},
    {"ZOK_TarnArrayStorageEnclosureTempIndication", storage, EventCategory::Enclosure, temperatureEvents},
    {"ZOK_BaseServerIndication", "ZOKBaseServer", EventCategory::Server, serverEvents},
});

}  // namespace

// Gives a view of the static table, not a copy. It stays valid while the program runs, which lets
// IndicationDB keep a pointer into it.
std::span<const IndicationClass> indicationClasses() {
    return classes;
}

}  // namespace ZOK
