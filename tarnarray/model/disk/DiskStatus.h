// What a disk's status code means to clients. The drive and its storage extent differ on the newest codes.
#pragma once

#include "common/Properties.h"
#include "zokarray/TarnArrayController.h"

namespace ZOK {

/// Wear-out counts only on a disk with a gas gauge, a failed authentication only on a controller that authenticates.
Status diskDriveStatus(const TarnArrayPhysicalDisk& disk, const TarnArrayController& controller);

/// An extended code that the extent does not know makes it degraded, and is passed on.
Status storageExtentStatus(DiskStatus code);

}  // namespace ZOK
