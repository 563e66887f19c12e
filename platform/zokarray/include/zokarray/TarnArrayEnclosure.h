#pragma once

#include <string>
#include <vector>

#include "zokarray/RecordList.h"
#include "zokarray/TarnArrayPhysicalPath.h"

namespace ZOK {

namespace enclosureChange {
inline constexpr ChangeMask fanStatus = 0x4;
inline constexpr ChangeMask powerSupplyStatus = 0x8;
inline constexpr ChangeMask tempSensorStatus = 0x10;
inline constexpr ChangeMask boxNumber = 0x20;
inline constexpr ChangeMask boxIndex = 0x80;
inline constexpr ChangeMask paths = 0x100;
}  // namespace enclosureChange

class TarnArrayEnclosure : public CabledRecord<readings::Enclosure> {
public:
    using CabledRecord::CabledRecord;

    /// Identifies the enclosure within its controller.
    std::uint32_t getEnclosureBoxNumber() const { return now().box; }
    /// Its position on its port.
    std::uint32_t getBoxNumber() const { return now().boxOnPort; }
    const std::string& getSerialNumber() const { return now().serialNumber; }
    const std::string& getManufacturer() const { return now().manufacturer; }
    const std::string& getModel() const { return now().model; }
    const std::string& getFWVersion() const { return now().firmwareVersion; }
    EnclosureStatus getOverallStatus() const { return now().status; }
    FanStatus getFanStatus() const { return now().fan; }
    PowerSupplyStatus getPowerSupplyStatus() const { return now().powerSupply; }
    TempSensorStatus getTempSensorStatus() const { return now().temperature; }
    std::uint32_t getDriveBays() const { return now().bays; }
    std::int32_t getBackplaneSpeed() const { return now().backplaneSpeed; }
    DuplexLocation getDuplexLocation() const { return now().duplex; }

    static const char* OverallStatusToStr(EnclosureStatus code) { return nameOf(code); }
    static const char* FanStatusToStr(FanStatus code) { return nameOf(code); }
    static const char* PowerSupplyStatusToStr(PowerSupplyStatus code) { return nameOf(code); }
    static const char* TempSensorStatusToStr(TempSensorStatus code) { return nameOf(code); }

    /// Bits of enclosureChange, or recordUnpaired with an oldIndex of -1. The counterpart has the same enclosure box
    /// number or, failing that, the same serial number.
    ChangeMask compare(const EnclosureList& old, int& oldIndex) const;
};

/// The index of the first match, or -1.
int findEnclosureInVector(std::uint32_t enclosureBoxNumber, const EnclosureList& enclosures);

std::vector<TarnArrayEnclosure> findNewTAEnclosures(const EnclosureList& old, const EnclosureList& current);
std::vector<TarnArrayEnclosure> findRemovedTAEnclosures(const EnclosureList& old, const EnclosureList& current);

}  // namespace ZOK
