// The servers that are measured, as descriptions.
#pragma once

#include <string>

namespace bench {

inline constexpr int disksPerEnclosure = 64;
inline constexpr int disksPerVolume = 8;

struct Shape {
    int controllers;
    int disksPerController;

    constexpr int disks() const { return controllers * disksPerController; }
};

inline constexpr Shape smallServer{.controllers = 8, .disksPerController = 32};
inline constexpr Shape largeServer{.controllers = 8, .disksPerController = 256};

/// What has happened to the first enclosure of the first controller, or to its first disk.
enum class Mishap { None, DiskFailed, SpareActive, DiskPulled, PathFailed, VolumeDeleted, EnclosurePulled };

/// The sample rack server with other storage: dual-path disks in carriers, with statistics, and a volume on every
/// eight of them, every other volume with a spare. The first disk and its volume have new serial numbers in each
/// generation.
std::string describe(Shape shape, Mishap mishap = Mishap::None, int generation = 0);

}  // namespace bench
