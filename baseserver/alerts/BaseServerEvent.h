/*
 * Numbers the events the base server announces and marks out the test events among them.
 */
#pragma once

#include <cstdint>

namespace ZOK {

enum class BaseServerEvent : std::int32_t {
    None = 0,
    StartUp = 1,
    Termination = 2,
    OSBootCompleted = 4,
    Heartbeat = 100,
    TestInformation = 101,
    TestWarning = 102,
    TestCritical = 103,
    WatchdogShutdown = 200,
    OverheatingShutdown = 201,
    PostError = 202,
    FanFailureShutdown = 203,
    PowerFaultShutdown = 204,
};

// The test events must stay contiguous: 101 to 103 pass, 100 and 200 do not.
constexpr bool isTest(BaseServerEvent event) {
    return event >= BaseServerEvent::TestInformation && event <= BaseServerEvent::TestCritical;
}

}  // namespace ZOK
