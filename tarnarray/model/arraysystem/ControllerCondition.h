#pragma once

#include <array>
#include <string_view>

#include "common/Properties.h"
#include "common/Read.h"
#include "common/Table.h"
#include "zokarray/TarnArrayControllerData.h"

namespace ZOK {

/// A class's own words for each condition that a controller can be in.
struct ConditionTexts {
    std::string_view ok;
    std::string_view degraded;
    std::string_view failed;
    std::string_view unknown;
};

/// The controller's own status, whatever is behind it.
inline Status controllerCondition(const TarnArrayControllerData& data, const ConditionTexts& texts) {
    using Code = ControllerOperationalStatus;
    const std::array statuses{
        Entry{Code::Ok, healthy(texts.ok)},
        Entry{Code::Degraded, Status{OperationalStatus::Degraded, Health::Degraded, texts.degraded}},
        Entry{Code::Failed, Status{OperationalStatus::Error, Health::MajorFailure, texts.failed}},
    };
    return lookUp(statuses, tryRead(data, &TarnArrayControllerData::getControllerOperationalStatus),
                  {OperationalStatus::Unknown, Health::Unknown, texts.unknown});
}

}  // namespace ZOK
