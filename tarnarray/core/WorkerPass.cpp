#include "core/TarnArrayProvider.h"
#include "model/arraysystem/ArraySystem.h"
#include "zokbase/AutoMutex.h"

namespace ZOK {

std::uint32_t ZOKTarnArrayProvider::_backgroundWorker(const CmpiContext& /*context*/) {
    _log.info("::_backgroundWorker");
    const AutoMutex lock(_providerLock);
    for (auto* system : _instances.instancesOf<ZOK_TAArraySystem>()) {
        system->manageDynamic(_indicationsActive);
    }
    return 0;
}

}  // namespace ZOK
