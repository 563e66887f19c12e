/*
 * Keeps the latest status per subsystem and derives the server's own from the worst of them.
 * `post` writes the map, and `addTo` turns it into two parallel arrays for the filter.
 */
#include "core/GroupStatus.h"

#include <array>
#include <vector>

#include "common/Constants.h"
#include "common/Table.h"
#include "common/Text.h"
#include "zokbase/AutoMutex.h"
#include "zokbase/OperationalStatus.h"

namespace ZOK {
namespace {

/// The time of a change is not kept.
constexpr std::time_t groupStatusTime = 0;

/// The server goes on when one of its subsystems is lost or stopped.
constexpr std::array effectsOnServer{
    Entry{OperationalStatus::NonRecoverableError, OperationalStatus::Error},
    Entry{OperationalStatus::Stopped, OperationalStatus::Degraded},
};

}  // namespace

void GroupStatus::post(const std::string& className, std::uint16_t status) {
    _log.info("Received status update from %s -> %d", className.c_str(), status);
    const AutoMutex lock(_groupStatusLock);
    _groupStatus[className] = status;
    // The text takes a walk over the whole map, so it is built only when it will be logged.
    if (Logger::infoEnabled()) {
        std::string entries;
        for (const auto& [name, posted] : _groupStatus) {
            entries += concat('(', name, ", ", posted, ") ");
        }
        _log.info("Group status now %s", entries.c_str());
    }
}

AddOpStatusInstanceResult GroupStatus::addTo(CmpiInstanceResult& result) const {
    // One lock covers both arrays; a post between them could leave them with different lengths.
    // The two helpers rely on this lock and take none.
    const AutoMutex lock(_groupStatusLock);
    return {result, _groupOperationalStatus(), _groupStatusClassNames(), groupStatusTime};
}

CmpiArray GroupStatus::_groupOperationalStatus() const {
    auto statuses = makeCmpiArray(1 + _groupStatus.size(), CMPI_uint16);
    auto worst = OperationalStatus::Ok;
    std::size_t index = 0;
    for (const auto& [name, posted] : _groupStatus) {
        worst = updateWorst(worst, opstatusFromUint16(posted));
        // The index is raised first, which leaves element 0 free for the server.
        statuses.setElementAt(++index, posted);
    }
    // A worst of Stopped makes the server Degraded; a value without a row stands for itself.
    statuses.setElementAt(0, lookUp(effectsOnServer, worst, worst));
    return statuses;
}

CmpiArray GroupStatus::_groupStatusClassNames() const {
    std::vector<std::string_view> names{computerSystemClassName};
    // Walks the same sorted map as the statuses, so equal positions belong together.
    for (const auto& [name, posted] : _groupStatus) {
        names.emplace_back(name);
    }
    return stringArrayOf(names);
}

}  // namespace ZOK
