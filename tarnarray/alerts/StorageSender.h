// What the storage senders share beyond the common frame.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "common/AlertSender.h"

namespace ZOK {

class StorageSender : public AlertSender {
protected:
    StorageSender(const Logger& log, std::string_view ns, const char* className, std::size_t oidCount,
                  const char* creationLog = "Creating TarnArray Indication DB",
                  const char* sendLog = "Send Tarn Array indication")
        : AlertSender(log, ns, {className, oidCount, "-1", creationLog, sendLog}) {}

    /// A new alert that names its element, unless the path is empty.
    std::optional<Alert> newAlertAbout(auto event, std::string_view elementPath) const {
        auto alert = newAlert(static_cast<int>(event));
        if (alert && !elementPath.empty()) {
            alert->setAlertingElement(elementPath);
        }
        return alert;
    }

    /// The last steps of a send, for senders with nothing to do between them.
    void send(CmpiInstance indication, const std::optional<Trap>& trap, const CmpiContext& context) const;
};

/// Sets a hardware text, behind its prefix, unless the text is empty.
void setUnlessEmpty(Alert& alert, void (Alert::*setter)(std::string_view), std::string_view text,
                    std::string_view prefix = "");

/// A trap of the flags, the host name and then the given variables.
Trap storageTrap(std::uint32_t number, TrapFlags flags, std::initializer_list<TrapVariable> variables);

/// A cell of the SNMP table of controllers.
constexpr Oid controllerOid(int column, int controllerIndex) {
    return enterpriseOid.with(3, 2, 2, 1, 1, column, controllerIndex);
}

constexpr Oid controllerLocationOid(int controllerIndex) {
    return controllerOid(20, controllerIndex);
}

/// The hardware counts boxes and logical drives from 0, SNMP from 1.
constexpr int countedFromOne(int index) {
    return static_cast<int>(static_cast<unsigned>(index) + 1);
}

}  // namespace ZOK
