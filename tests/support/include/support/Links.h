#pragma once

#include <string>
#include <vector>

#include "host/ObjectManager.h"
#include "support/Text.h"

namespace support {

/// For each association class its name, then a line for each instance with its properties in order:
/// `Antecedent=ZOK_TAStoragePool(the end's last key) Dependent=... SpaceConsumed=uint64(400)`.
/// Fails the test unless an instance's keys are its references, in the same order.
Text links(host::ObjectManager& manager, const std::vector<std::string>& classes);

}  // namespace support
