#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "zoklog/Logger.h"

namespace ZOK {

/// What an operator is told about one event.
struct IndDBRec {
    std::string providerName;
    std::string eventId;
    int severity = 0;  ///< For the alert builder's constructor.
    std::string description;
    std::string summary;
    int eventCategory = 0;
    std::uint16_t alertType = 0;
    std::uint16_t probableCause = 0;
    std::string probableCauseDescription;
    std::string recommendedActions;
};

/// The records of one indication class.
class IndicationDB {
public:
    IndicationDB(const Logger& log, std::string_view className);

    /// Fills the record and returns 0, if the class has such an event.
    int getRecord(int eventId, IndDBRec& record) const;

private:
    const struct IndicationClass* _class = nullptr;
};

}  // namespace ZOK
