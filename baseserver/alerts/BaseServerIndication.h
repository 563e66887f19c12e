#pragma once

#include "alerts/BaseServerEvent.h"
#include "common/AlertSender.h"
#include "core/StartUpReport.h"

namespace ZOK {

class ZOK_BaseServerIndication final : public AlertSender {
public:
    ZOK_BaseServerIndication(const Logger& log, std::string_view ns);

    /// The completed boot takes its time from `startUp`, and the POST error its codes and texts.
    void sendIndication(BaseServerEvent event, const StartUpReport& startUp, const CmpiContext& context) const;
};

}  // namespace ZOK
