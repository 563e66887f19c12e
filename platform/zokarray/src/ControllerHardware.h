#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "description/Description.h"
#include "zokarray/TarnArrayController.h"

namespace ZOK {

/// The controller at one position of the server description.
class ControllerHardware {
public:
    struct State {
        TarnArrayControllerData data;
        EnclosureList enclosures;
        PhysicalDiskList disks;
        LogicalDiskList drives;
        std::vector<TarnArrayLicense> licenses;
        std::uint32_t dataCount = 0;
        std::uint32_t listCount = 0;
        std::uint32_t diskSetCount = 0;
    };

    explicit ControllerHardware(std::size_t position);

    /// Takes up the current description, and moves the counters for what differs.
    void update();

    const State& state() const { return _state; }

    /// The state, unless the description makes the read of that name throw.
    const State& read(std::string_view name) const;

    int identify(const PhysicalDiskList& disks, std::uint32_t duration) const;

private:
    const description::Controller& describedIn(const description::Server& server) const;

    std::size_t _position;
    std::shared_ptr<const description::Server> _server;
    State _state;
};

}  // namespace ZOK
