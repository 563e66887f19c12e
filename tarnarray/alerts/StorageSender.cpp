/*
 * Holds the steps that storage alerts share: the trap is added to the indication first, then
 * passed on, and the indication is delivered last.
 */
#include "alerts/StorageSender.h"

#include "common/Text.h"

namespace ZOK {

void StorageSender::send(CmpiInstance indication, const std::optional<Trap>& trap, const CmpiContext& context) const {
    addTrap(indication, trap);
    passTrap(trap);
    deliver(indication, context);
}

void setUnlessEmpty(Alert& alert, void (Alert::*setter)(std::string_view), std::string_view text,
                    std::string_view prefix) {
    if (!text.empty()) {
        (alert.*setter)(concat(prefix, text));
    }
}

Trap storageTrap(std::uint32_t number, TrapFlags flags, std::initializer_list<TrapVariable> variables) {
    // These two stay in front, so a caller's variables start at the third place.
    Trap trap{number, {flagsVariable(flags), sysNameVariable()}};
    trap.variables.insert(trap.variables.end(), variables);
    return trap;
}

}  // namespace ZOK
