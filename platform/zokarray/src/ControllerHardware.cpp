#include "ControllerHardware.h"

#include <algorithm>

#include "Faults.h"
#include "RecordIndex.h"
#include "description/Journal.h"

namespace ZOK {
namespace {

/// Returns whether the list had to change.
template <class T, class Reading>
bool bringUpToDate(RecordList<T>& list, const std::vector<Reading>& readings) {
    if (std::ranges::equal(list, readings, [](const T& record, const Reading& now) { return record.holds(now); })) {
        return false;
    }
    list = std::vector<T>(readings.begin(), readings.end());
    return true;
}

bool sameDisksInSameOrder(const PhysicalDiskList& left, const PhysicalDiskList& right) {
    return std::ranges::equal(left, right, [](const auto& a, const auto& b) { return identityOf(a) == identityOf(b); });
}

}  // namespace

ControllerHardware::ControllerHardware(std::size_t position) : _position(position) {
    update();
}

void ControllerHardware::update() {
    std::shared_ptr<const description::Server> server = description::current();
    if (server == _server) {
        return;
    }
    const description::Controller& described = describedIn(*server);
    State next = _state;
    if (!next.data.holds(described.data)) {
        next.data = TarnArrayControllerData(described.data);
        ++next.dataCount;
    }
    const bool enclosuresChanged = bringUpToDate(next.enclosures, described.enclosures);
    const bool disksChanged = bringUpToDate(next.disks, described.disks);
    const bool drivesChanged = bringUpToDate(next.drives, described.logicalDrives);
    if (enclosuresChanged || disksChanged || drivesChanged) {
        ++next.listCount;
    }
    if (!sameDisksInSameOrder(next.disks, _state.disks)) {
        ++next.diskSetCount;
    }
    next.licenses = std::vector<TarnArrayLicense>(described.licenses.begin(), described.licenses.end());
    _state = std::move(next);
    _server = std::move(server);
}

const ControllerHardware::State& ControllerHardware::read(std::string_view name) const {
    countRead(name);
    const std::vector<std::string_view>& failing = describedIn(*_server).failingReads;
    if (std::ranges::find(failing, name) != failing.end()) {
        failRead(name);
    }
    return _state;
}

int ControllerHardware::identify(const PhysicalDiskList& disks, std::uint32_t duration) const {
    countRead("identify");
    std::vector<std::string> places;
    for (const TarnArrayPhysicalDisk& disk : disks) {
        places.push_back(std::to_string(disk.getEnclosureBoxNumber()) + ":" + std::to_string(disk.getBay()));
    }
    description::journal("identify", {{"controller", static_cast<std::int64_t>(_position) + 1},
                                      {"duration", std::int64_t{duration}},
                                      {"disks", std::move(places)}});

    const description::IdentifyOutcome outcome = describedIn(*_server).identify;
    if (outcome == description::IdentifyOutcome::Throws) {
        failRead("identify");
    }
    return outcome == description::IdentifyOutcome::Ok ? 0 : -1;
}

const description::Controller& ControllerHardware::describedIn(const description::Server& server) const {
    static const description::Controller gone{.identify = description::IdentifyOutcome::Fails};
    return _position < server.controllers.size() ? server.controllers[_position] : gone;
}

}  // namespace ZOK
