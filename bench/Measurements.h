// The names under which Google Benchmark runs the measurements, and the report finds them.
#pragma once

namespace bench {

/// One piece of work, timed on both sizes of server.
struct OnBothSizes {
    const char* small;
    const char* large;
};

namespace timed {
inline constexpr OnBothSizes startUp{"startUp/small", "startUp/large"};
inline constexpr OnBothSizes firstStart{"firstStart/small", "firstStart/large"};
inline constexpr OnBothSizes everyClass{"everyClass/small", "everyClass/large"};
inline constexpr OnBothSizes everyClassFloor{"everyClassFloor/small", "everyClassFloor/large"};
inline constexpr OnBothSizes getDisk{"getDisk/small", "getDisk/large"};
inline constexpr OnBothSizes associatorNames{"associatorNames/small", "associatorNames/large"};
inline constexpr const char* diskDrives = "diskDrives";
inline constexpr const char* floor = "floor";
inline constexpr const char* quietPass = "quietPass";
inline constexpr const char* diskRemoval = "diskRemoval";
inline constexpr const char* enclosureRemoval = "enclosureRemoval";
}  // namespace timed

/// These give their figure as a counter.
namespace weighed {
inline constexpr const char* counter = "figure";
inline constexpr const char* bytesPerDisk = "bytesPerDisk";
/// The change of the live heap, as a fraction of it.
inline constexpr const char* soak = "soak";
}  // namespace weighed

void registerTimings();
void registerWeighings();

/// Given this and a description, the program starts the storage provider once, in a process that has not loaded it
/// yet, and prints the processor time of that start and the number of disks.
inline constexpr const char* firstStartArgument = "--first-start";
void startFirstTime(const char* descriptionPath);

}  // namespace bench
