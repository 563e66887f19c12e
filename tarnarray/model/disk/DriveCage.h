// The part of an enclosure that holds its disks, and the place where it sits.
#pragma once

#include "model/StorageInstance.h"

namespace ZOK {

class ZOK_TADriveCage final : public EnclosureInstance {
public:
    ZOK_TADriveCage(const Logger& log, std::string_view ns, int controllerNumber, const TarnArrayEnclosure& enclosure,
                    TarnArrayController* controller)
        : EnclosureInstance(log, ns, "ZOK_TADriveCage", controllerNumber, enclosure, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// Lists the ports that the enclosure had when the instance was made.
class ZOK_TADriveCageLocation final : public EnclosureInstance {
public:
    ZOK_TADriveCageLocation(const Logger& log, std::string_view ns, int controllerNumber,
                            const TarnArrayEnclosure& enclosure, TarnArrayController* controller)
        : EnclosureInstance(log, ns, "ZOK_TADriveCageLocation", controllerNumber, enclosure, controller),
          _paths(enclosure.getLastAllPhysicalPaths()) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    PhysicalPaths _paths;
};

}  // namespace ZOK
