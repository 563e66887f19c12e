/*
 * Gives the model short names for its system and blade records.
 */
#pragma once

#include "common/Read.h"
#include "zoksystem/Records.h"

namespace ZOK {

using SystemRecord = ComputerSystemKDADataObject;
using BladeRecord = ComputerSystemChassisKDADataObject;

// Counts as false if the flag cannot be read.
inline bool isIronKite(const SystemRecord& system) {
    return readOr(system, &SystemRecord::get_isIronKite, false);
}

}  // namespace ZOK
