#include "zokarray/TarnArrayController.h"

#include <algorithm>

#include "ControllerHardware.h"
#include "Faults.h"

namespace ZOK {

TarnArrayController::TarnArrayController(std::size_t position)
    : _hardware(std::make_unique<ControllerHardware>(position)) {}

TarnArrayController::~TarnArrayController() = default;

TarnArrayControllerData TarnArrayController::getTAData() const {
    return _hardware->read("getTAData").data;
}

EnclosureList TarnArrayController::getAllEnclosures() const {
    return _hardware->read("getAllEnclosures").enclosures;
}

PhysicalDiskList TarnArrayController::getAllPhysicalDisks() const {
    return _hardware->read("getAllPhysicalDisks").disks;
}

LogicalDiskList TarnArrayController::getAllLogicalDisks() const {
    return _hardware->read("getAllLogicalDisks").drives;
}

std::vector<TarnArrayLicense> TarnArrayController::getAllLicenseKey() const {
    return _hardware->read("getAllLicenseKey").licenses;
}

std::uint32_t TarnArrayController::getControllerDataCount() {
    _hardware->update();
    return _hardware->read("getControllerDataCount").dataCount;
}

std::uint32_t TarnArrayController::getDiskVectorCount() const {
    return _hardware->read("getDiskVectorCount").listCount;
}

std::uint32_t TarnArrayController::getPossibleSignificantDiskVectorChangeCount() const {
    return _hardware->read("getPossibleSignificantDiskVectorChangeCount").diskSetCount;
}

int TarnArrayController::identifyAllPhysicalDisks(std::uint32_t duration) {
    return _hardware->identify(_hardware->state().disks, duration);
}

int TarnArrayController::identifyPhysicalDisks(const PhysicalDiskList& disks, std::uint32_t duration) {
    return _hardware->identify(disks, duration);
}

bool TarnArrayController::getSupportsTarnCarrierAuthentication() const {
    return _hardware->state().data.getSupportsTarnCarrierAuthentication();
}

InternalTarnArrayControllerKDA::InternalTarnArrayControllerKDA(std::size_t controllerCount) {
    for (std::size_t position = 0; position < controllerCount; ++position) {
        _controllers.push_back(std::make_unique<TarnArrayController>(position));
    }
}

TarnArrayController* InternalTarnArrayControllerKDA::getFirstData() const {
    countRead("getFirstData");
    return _controllers.empty() ? nullptr : _controllers.front().get();
}

TarnArrayController* InternalTarnArrayControllerKDA::getNextData(const TarnArrayController* previous) const {
    countRead("getNextData");
    const auto found = std::ranges::find_if(_controllers, [&](const auto& owned) { return owned.get() == previous; });
    return _controllers.end() - found > 1 ? std::next(found)->get() : nullptr;
}

std::unique_ptr<InternalTarnArrayControllerKDA> internalTarnArrayControllerKDAFactory(const Logger& log) {
    countRead("internalTarnArrayControllerKDAFactory");
    const std::size_t count = description::current()->controllers.size();
    log.info("found %zu storage controllers", count);
    return std::make_unique<InternalTarnArrayControllerKDA>(count);
}

}  // namespace ZOK
