/*
 * Fills the instance collection with the views of a controller and later renews its extent views.
 * _createViewClassInstances adds the controller, firmware, battery, volume and extent views.
 * _updateViewClassInstances asks the controller views for changes and, where there are some, makes
 * new extents, hides the old, adds the new, cleans up and marks the changes as handled. Volume
 * views are not renewed; they follow their drives by serial number.
 */
#include "views/Views.h"

#include <algorithm>

#include "common/Read.h"
#include "views/ControllerViews.h"
#include "views/MediaViews.h"

namespace ZOK {
namespace {

constexpr const char* viewNamespace = "root/cimv2";

using ExtentViews = std::vector<std::unique_ptr<CVVC_TAStorageExtent>>;

// Appends to the caller's vector and leaves the collection alone, so a read that throws here does
// not disturb the views already in it.
void makeExtentViews(const Logger& log, const CVVC_TAController& owner, ExtentViews& views) {
    const std::size_t count = owner.getController()->getAllPhysicalDisks().size();
    for (std::size_t index = 0; index < count; ++index) {
        views.push_back(std::make_unique<CVVC_TAStorageExtent>(log, viewNamespace, owner.getControllerNumber(), index,
                                                               owner.getController()));
    }
}

void addAll(ExtentViews views, CmpiManagedInstanceCollection& instances) {
    for (auto& view : views) {
        instances.createInstance(std::move(view));
    }
}

void hideExtentViews(const std::vector<CVVC_TAController*>& owners, CmpiManagedInstanceCollection& instances) {
    for (CVVC_TAStorageExtent* extent : instances.instancesOf<CVVC_TAStorageExtent>()) {
        const auto owns = [extent](const auto* owner) { return extent->isOnController(owner->getControllerNumber()); };
        if (std::ranges::any_of(owners, owns)) {
            extent->setVisible(false);
        }
    }
}

}  // namespace

void _createViewClassInstances(const Logger& log, CmpiManagedInstanceCollection& instances, int controllerNumber,
                               TarnArrayController* controller) {
    log.info("_createViewClassInstances");
    if (controller == nullptr) {
        return;
    }
    const TarnArrayControllerData data = controller->getTAData();
    const auto* owner = instances.create<CVVC_TAController>(log, viewNamespace, controllerNumber, controller);
    instances.create<CVVC_TAControllerFirmware>(log, viewNamespace, controllerNumber, controller);
    if (tryRead(data, &TarnArrayControllerData::getCacheHasBattery) == Presence::Present) {
        instances.create<CVVC_TABattery>(log, viewNamespace, controllerNumber, controller);
    }

    // Built once for all volumes, from the same list that numbers the extents, so that "Disk 3" in
    // a volume's name matches the extent captioned "Disk 3".
    const DiskPositions positions = positionsOf(controller->getAllPhysicalDisks());
    const std::size_t driveCount = lastLogicalDisksOf(*controller).size();
    for (std::size_t index = 0; index < driveCount; ++index) {
        instances.create<CVVC_TAStorageVolume>(log, viewNamespace, controllerNumber, index, controller, positions);
    }

    ExtentViews extents;
    makeExtentViews(log, *owner, extents);
    addAll(std::move(extents), instances);
}

void _updateViewClassInstances(const Logger& log, CmpiManagedInstanceCollection& instances) {
    log.info("::_updateViewClassInstances");
    std::vector<CVVC_TAController*> owners;
    for (CVVC_TAController* view : instances.instancesOf<CVVC_TAController>()) {
        if (view->_needsRescan()) {
            owners.push_back(view);
        }
    }
    if (owners.empty()) {
        return;
    }

    // All reading comes before the first change.
    ExtentViews replacements;
    for (const CVVC_TAController* owner : owners) {
        makeExtentViews(log, *owner, replacements);
    }
    // Must run before addAll(): the match goes by controller number alone, so it would hide the
    // new extents along with the old.
    hideExtentViews(owners, instances);
    addAll(std::move(replacements), instances);
    instances.cleanup();
    // Comes last, so that an exception in a step above leaves the changes pending. The pointers in
    // owners are used again here, so cleanup() must leave these controller views in place.
    for (CVVC_TAController* owner : owners) {
        owner->markRescanned();
    }
}

}  // namespace ZOK
