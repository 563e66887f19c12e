/*
 * Declares the views of a controller, of its firmware and of its battery, all bound to a
 * controller number and a TarnArrayController through ViewInstance. The firmware and battery views
 * have no fields of their own. The controller view also remembers a change count:
 * _updateViewClassInstances asks it through _needsRescan() whether to make new extent views, and
 * calls markRescanned() once they are in place.
 */
#pragma once

#include <cstdint>

#include "views/ViewInstance.h"
#include "zokbase/OperationalStatus.h"

namespace ZOK {

class CVVC_TAController final : public ViewInstance {
public:
    /// Takes the controller's present set of disks as scanned.
    CVVC_TAController(const Logger& log, std::string_view ns, int controllerNumber, TarnArrayController* controller);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// Whether the set of disks may have changed. Stays true until markRescanned().
    bool _needsRescan();
    /// Consumes the changes that _needsRescan() saw, and no later ones.
    void markRescanned();

private:
    Health _getHealthState(const TarnArrayControllerData& data) const;

    // Kept per view, so settling one controller's changes leaves those of the others pending.
    std::uint32_t _seenChangeCount;
};

class CVVC_TAControllerFirmware final : public ViewInstance {
public:
    CVVC_TAControllerFirmware(const Logger& log, std::string_view ns, int controllerNumber,
                              TarnArrayController* controller)
        : ViewInstance(log, ns, "CVVC_TAControllerFirmware", controllerNumber, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    std::string _elementName() const { return "Tarn Array Controller " + adapterName(); }
};

class CVVC_TABattery final : public ViewInstance {
public:
    /// CIM's BatteryStatus values.
    enum class Charge : std::uint16_t { Unknown = 2, FullyCharged = 3, PartiallyCharged = 11 };
    // Both members start as Unknown, so a default Condition claims neither good health nor a
    // charge level.
    struct Condition {
        Health health = Health::Unknown;
        Charge charge = Charge::Unknown;
    };

    CVVC_TABattery(const Logger& log, std::string_view ns, int controllerNumber, TarnArrayController* controller)
        : ViewInstance(log, ns, "CVVC_TABattery", controllerNumber, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    std::string _elementName() const { return "Battery on " + adapterName(); }
    Condition _getHealthState() const;
};

}  // namespace ZOK
