#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "zokarray/TarnArrayControllerData.h"
#include "zokarray/TarnArrayEnclosure.h"
#include "zokarray/TarnArrayLicense.h"
#include "zokarray/TarnArrayLogicalDisk.h"
#include "zokarray/TarnArrayPhysicalDisk.h"
#include "zokarray/TarnArrayRCTArray.h"
#include "zoklog/Logger.h"

namespace ZOK {

class ControllerHardware;

/// One storage controller. Its callers take turns: it has no lock of its own.
class TarnArrayController {
public:
    /// The position in enumeration order, from 0.
    explicit TarnArrayController(std::size_t position);
    ~TarnArrayController();

    // The hardware. These may throw std::runtime_error.

    TarnArrayControllerData getTAData() const;
    EnclosureList getAllEnclosures() const;
    PhysicalDiskList getAllPhysicalDisks() const;
    LogicalDiskList getAllLogicalDisks() const;
    std::vector<TarnArrayLicense> getAllLicenseKey() const;

    /// Moves when the controller data change. This call alone looks at the hardware anew, so all that is read between
    /// two of them belongs to one state.
    std::uint32_t getControllerDataCount();
    /// Moves when anything about an enclosure, a disk or a logical drive changes.
    std::uint32_t getDiskVectorCount() const;
    /// Moves when disks come, go or change their order.
    std::uint32_t getPossibleSignificantDiskVectorChangeCount() const;

    /// Lights the disks' lamps. Negative on failure.
    int identifyAllPhysicalDisks(std::uint32_t duration);
    int identifyPhysicalDisks(const PhysicalDiskList& disks, std::uint32_t duration);

    /// Never throws.
    bool getSupportsTarnCarrierAuthentication() const;

    // What the caller stored last; empty or 0 until then.

    void getLastTAData(TarnArrayControllerData& out) const { out = _lastData; }
    void setLastTAData(TarnArrayControllerData data) { _lastData = std::move(data); }
    EnclosureList getLastAllEnclosures() const { return _lastEnclosures; }
    void setLastAllEnclosures(EnclosureList enclosures) { _lastEnclosures = std::move(enclosures); }
    PhysicalDiskList getLastAllPhysicalDisks() const { return _lastDisks; }
    void setLastAllPhysicalDisks(PhysicalDiskList disks) { _lastDisks = std::move(disks); }
    void getLastLogicalDisks(LogicalDiskList& out) const { out = _lastDrives; }
    void setLastLogicalDisks(LogicalDiskList drives) { _lastDrives = std::move(drives); }

    std::uint32_t getConsumedControllerDataCount() const { return _consumedDataCount; }
    void setConsumedControllerDataCount(std::uint32_t count) { _consumedDataCount = count; }
    std::uint32_t getConsumedDiskVectorCount() const { return _consumedListCount; }
    void setConsumedDiskVectorCount(std::uint32_t count) { _consumedListCount = count; }
    std::uint32_t getConsumedPossibleSignificantDiskVectorChangeCount() const { return _consumedDiskSetCount; }
    void setConsumedPossibleSignificantDiskVectorChangeCount(std::uint32_t count) { _consumedDiskSetCount = count; }

private:
    std::unique_ptr<ControllerHardware> _hardware;

    TarnArrayControllerData _lastData;
    EnclosureList _lastEnclosures;
    PhysicalDiskList _lastDisks;
    LogicalDiskList _lastDrives;
    std::uint32_t _consumedDataCount = 0;
    std::uint32_t _consumedListCount = 0;
    std::uint32_t _consumedDiskSetCount = 0;
};

/// Owns the controllers that were present when it was made, in a fixed order.
class InternalTarnArrayControllerKDA {
public:
    explicit InternalTarnArrayControllerKDA(std::size_t controllerCount);

    /// Null at the end. Both may throw std::runtime_error.
    TarnArrayController* getFirstData() const;
    TarnArrayController* getNextData(const TarnArrayController* previous) const;

private:
    std::vector<std::unique_ptr<TarnArrayController>> _controllers;
};

/// Never null; may throw std::runtime_error.
std::unique_ptr<InternalTarnArrayControllerKDA> internalTarnArrayControllerKDAFactory(const Logger& log);

}  // namespace ZOK
