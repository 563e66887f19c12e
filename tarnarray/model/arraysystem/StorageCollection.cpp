#include "model/arraysystem/StorageCollection.h"

#include <array>

#include "common/Table.h"
#include "common/Text.h"

namespace ZOK {
namespace {

constexpr const char* collectionName = "Storage Array Consolidated Status";

constexpr std::array groupDescriptions{
    Entry{OperationalStatus::Ok, "Storage Arrays are operating properly"},
    Entry{OperationalStatus::Degraded,
          "One or more of the Array Controllers are not OK but not failed, one or more of the Storage Enclosures are "
          "not OK but not failed, one or more of the physical drives are not OK or one or more of the logical drives "
          "are not OK but not failed"},
    Entry{OperationalStatus::Error,
          "One or more of the Array Controllers have failed, one or more of the Storage Enclosures have failed, one or "
          "more of the logical drives have failed"},
};
constexpr const char* unknownDescription = "Strorage Array status is Unknown";

/// An array whose status is not known counts as failed.
OperationalStatus worstOf(const std::vector<ZOK_TAArraySystem*>& systems) {
    using enum OperationalStatus;
    OperationalStatus worst = Ok;
    for (const ZOK_TAArraySystem* system : systems) {
        const OperationalStatus status = system->getArrayStatus();
        worst = updateWorst(worst, status == Ok || status == Degraded ? status : Error);
    }
    return worst;
}

}  // namespace

CmpiObjectPath ZOK_TAStorageSpecificCollection::getPath() const {
    return withInstanceId(newPath(), concat(getClassName(), "-1"));
}

CmpiInstance ZOK_TAStorageSpecificCollection::getInstance() const {
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("Caption", collectionName);
    instance.addProperty("Description", collectionName);
    instance.addProperty("ElementName", collectionName);
    instance.addProperty("GroupOperationalStatus", uint16Array(_groupStatus));
    instance.addProperty("GroupStatusDescriptions",
                         stringArray(lookUp(groupDescriptions, _groupStatus, unknownDescription)));
    return instance;
}

void ZOK_TAStorageSpecificCollection::manageDynamic(bool indicationsActive,
                                                    const std::vector<ZOK_TAArraySystem*>& systems) {
    logManageDynamic(log(), indicationsActive);
    const OperationalStatus status = worstOf(systems);
    if (status != _groupStatus) {
        _logChange(indicationsActive, status);
        _firstChangePending = false;
        _groupStatus = status;
    }
}

void ZOK_TAStorageSpecificCollection::_logChange(bool indicationsActive, OperationalStatus status) const {
    const std::string change =
        _firstChangePending
            ? concat("Controller Operational Status bad, ", low16(status))
            : concat("Controller Operational Status change, Old: ", low16(_groupStatus), " New: ", low16(status));
    log().info("%s", change.c_str());
    if (indicationsActive) {
        log().info("Send %s", change.c_str());
    }
}

}  // namespace ZOK
