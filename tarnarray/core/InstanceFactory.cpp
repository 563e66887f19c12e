#include "core/StorageConstants.h"
#include "core/TarnArrayProvider.h"
#include "model/arraysystem/ControllerAssociations.h"
#include "zokbase/ZOKUtil.h"

namespace ZOK {

void ZOKTarnArrayProvider::_cmpiManagedInstanceFactory() {
    _log.info("_cmpiManagedInstanceFactory");
    int number = 1;
    for (auto* controller = _internalTAControllerKDA->getFirstData(); controller != nullptr;
         controller = _internalTAControllerKDA->getNextData(controller), ++number) {
        const PhysicalDiskList disks = withLastPaths(controller->getAllPhysicalDisks());
        const Snapshot snapshot{controller->getTAData(), withLastPaths(controller->getAllEnclosures()), disks,
                                withLastMembers(controller->getAllLogicalDisks(), disks)};
        snapshot.storeIn(*controller);
        const auto* system = _instances.create<ZOK_TAArraySystem>(_log, storageNamespace, number, controller);
        _instances.create<ZOK_TAComputerSystemArraySystem>(_log, storageNamespace, ZOKUtil::getComputerSystemPath(),
                                                           system);
    }
}

}  // namespace ZOK
