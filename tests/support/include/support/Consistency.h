#pragma once

#include <gtest/gtest.h>

#include "host/ObjectManager.h"

namespace support {

/// Checks the whole model as a client sees it: every enumerated name can be fetched and gives the enumerated
/// instance, every reference names an instance that exists, every association can be walked from each of its ends,
/// and no path appears twice. Use it as `EXPECT_TRUE(consistent(rig))`.
testing::AssertionResult consistent(host::ObjectManager& manager);

}  // namespace support
