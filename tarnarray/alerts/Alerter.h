#pragma once

#include <optional>
#include <string>

#include "alerts/Senders.h"
#include "model/StorageInstance.h"
#include "zokbase/CmpiManagedInstanceCollection.h"

namespace ZOK {

/// Gathers the fields of one controller's alerts and sends them, for the length of one pass. Each operation raises
/// the event of the status that the record has, if there is one. Whether it is time to is the caller's decision.
class Alerter {
public:
    Alerter(const Logger& log, const ControllerInstance& owner, const CmpiManagedInstanceCollection& instances,
            const CmpiContext& context);

    void board(const TarnArrayControllerData& data) const;
    void controller(const TarnArrayControllerData& data) const;
    void battery(const TarnArrayControllerData& data) const;
    void cache(const TarnArrayControllerData& data) const;
    void encryptionSelfTest(const TarnArrayControllerData& data) const;
    void keyMemory(const TarnArrayControllerData& data) const;

    void fan(const TarnArrayEnclosure& enclosure) const;
    void powerSupply(const TarnArrayEnclosure& enclosure) const;
    void temperature(const TarnArrayEnclosure& enclosure) const;

    void diskStatusAtStart(const TarnArrayPhysicalDisk& disk) const;
    void diskStatusChange(const TarnArrayPhysicalDisk& old, const TarnArrayPhysicalDisk& disk) const;
    void wearAtStart(const TarnArrayPhysicalDisk& disk) const;
    void wearChange(const TarnArrayPhysicalDisk& old, const TarnArrayPhysicalDisk& disk) const;

    void volumeStatusAtStart(const TarnArrayLogicalDisk& drive) const;
    void volumeStatusChange(const TarnArrayLogicalDisk& old, const TarnArrayLogicalDisk& drive) const;

private:
    template <class Sender, class Event>
    void _send(Event event, const auto& fields, const CmpiObjectPath& element) const;
    template <class Sender, class Event>
    void _sendController(std::optional<Event> event, const TarnArrayControllerData& data,
                         const char* description) const;
    template <class Sender, class Event>
    void _sendEnclosure(std::optional<Event> event, const TarnArrayEnclosure& enclosure) const;
    template <class Code>
    void _sendDisk(std::optional<DiskEvent> event, const TarnArrayPhysicalDisk& disk, Code previous, Code current,
                   const char* description) const;
    void _sendVolume(const TarnArrayLogicalDisk& drive, std::vector<std::uint32_t> previous,
                     const char* description) const;

    /// The data that the model takes its keys from, which are newer than `_dataAtStart` once they have changed.
    TarnArrayControllerData _keyData() const { return lastDataOf(_controller); }
    CmpiObjectPath _drivePath(const TarnArrayPhysicalDisk& disk) const;

    const Logger& _log;
    int _number;
    const TarnArrayController& _controller;
    const CmpiManagedInstanceCollection& _instances;
    const CmpiContext& _context;
    TarnArrayControllerData _dataAtStart;
};

}  // namespace ZOK
