#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ZOK {

// The values of CIM_AlertIndication's PerceivedSeverity and AlertType.
enum class Severity { Information = 2, Warning = 3, Major = 5, Critical = 6 };
enum class AlertType : std::uint16_t { Other = 1, Communications = 2, Device = 5, Environmental = 6, Security = 8 };

enum class EventCategory { Server = 1, Controller = 2, Volume = 3, Disk = 4, Enclosure = 5 };

struct Cause {
    AlertType type;
    std::uint16_t code;  ///< CIM_AlertIndication's ProbableCause
    const char* text;
};

struct EventRecord {
    int id;
    Severity severity;
    Cause cause;
    const char* summary;
    const char* description;
    const char* action;
};

struct IndicationClass {
    std::string_view name;
    const char* providerName;
    EventCategory category;
    std::span<const EventRecord> events;
};

std::span<const IndicationClass> indicationClasses();

}  // namespace ZOK
