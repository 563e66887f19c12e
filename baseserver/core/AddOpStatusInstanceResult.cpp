/*
 * Adds the group status to computer system instances on their way to the real result and passes
 * the other classes on unchanged. The status array, whose first element stands for the whole
 * server, is the source of the descriptions, the health state and the status text.
 */
#include "core/AddOpStatusInstanceResult.h"

#include <array>

#include "common/Constants.h"
#include "common/Table.h"
#include "zokbase/ZOKUtil.h"

namespace ZOK {
namespace {

// Both error values read "Error"; a value missing from this table becomes "Degraded" at the
// lookup.
constexpr std::array statusTexts{
    Entry{OperationalStatus::Ok, "OK"},
    Entry{OperationalStatus::Error, "Error"},
    Entry{OperationalStatus::NonRecoverableError, "Error"},
};

OperationalStatus statusAt(const CmpiArray& statuses, std::size_t index) {
    return opstatusFromUint16(statuses.getElementAt(index).getNumber<std::uint16_t>());
}

// The server's own element is there even when no subsystem has posted, so one element still means
// nothing was posted.
bool nothingPosted(const CmpiArray& statuses) {
    return statuses.size() < 2;
}

CmpiArray makeStatusDescriptions(const CmpiArray& statuses) {
    auto descriptions = makeCmpiArray(statuses.size(), CMPI_string);
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        const OperationalStatus status = statusAt(statuses, i);
        std::string text;
        // Only the server's own element gets the long introduction, and only when it is not Ok:
        // Degraded followed by Ok gives one long text and one short.
        if (i == 0 && status != OperationalStatus::Ok) {
            text =
                "One or more of the subsystems that make up this computer system have an Operational status value of ";
        }
        descriptions.setElementAt(i, text + opstatusToString(status));
    }
    return descriptions;
}

Health healthStateFromOpStatus(const CmpiArray& statuses) {
    return nothingPosted(statuses) ? Health::Unknown : ZOKUtil::opstatusToHealthState(statusAt(statuses, 0));
}

const char* statusFromOpStatus(const CmpiArray& statuses) {
    return nothingPosted(statuses) ? "OK" : lookUp(statusTexts, statusAt(statuses, 0), "Degraded");
}

}  // namespace

void AddOpStatusInstanceResult::returnInstance(CmpiInstance instance) {
    if (instance.getClassName() == computerSystemClassName) {
        // The members are passed on without being moved from, because an enumeration may return
        // several instances through the same filter.
        instance.addProperty("OperationalStatus", _statuses);
        instance.addProperty("OperationalStatusClassNames", _classNames);
        instance.addProperty("StatusDescriptions", makeStatusDescriptions(_statuses));
        instance.addProperty("HealthState", healthStateFromOpStatus(_statuses));
        instance.addProperty("Status", statusFromOpStatus(_statuses));
        instance.addProperty("TimeOfLastStateChange", makeCmpiDateTime(_stateChangeTime));
    }
    _result.returnInstance(std::move(instance));
}

}  // namespace ZOK
