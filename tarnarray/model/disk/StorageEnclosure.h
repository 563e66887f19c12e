// An enclosure as a package, the place where it sits, and the processor that watches it.
#pragma once

#include "core/StorageConstants.h"
#include "model/StorageInstance.h"

namespace ZOK {

class ZOK_TAStorageEnclosure final : public EnclosureInstance {
public:
    ZOK_TAStorageEnclosure(const Logger& log, std::string_view ns, int controllerNumber,
                           const TarnArrayEnclosure& enclosure, TarnArrayController* controller)
        : EnclosureInstance(log, ns, storageEnclosureClassName, controllerNumber, enclosure, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

class ZOK_TAStorageEnclosureLocation final : public EnclosureInstance {
public:
    ZOK_TAStorageEnclosureLocation(const Logger& log, std::string_view ns, int controllerNumber,
                                   const TarnArrayEnclosure& enclosure, TarnArrayController* controller)
        : EnclosureInstance(log, ns, "ZOK_TAStorageEnclosureLocation", controllerNumber, enclosure, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// Carries the status of the enclosure, its fans, its power supplies and its temperature sensors.
class ZOK_TAStorageEnclosureProcessor final : public EnclosureInstance {
public:
    ZOK_TAStorageEnclosureProcessor(const Logger& log, std::string_view ns, int controllerNumber,
                                    const TarnArrayEnclosure& enclosure, TarnArrayController* controller)
        : EnclosureInstance(log, ns, enclosureProcessorClassName, controllerNumber, enclosure, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// The processor's firmware.
class ZOK_TAEnclosureFirmware final : public EnclosureInstance {
public:
    ZOK_TAEnclosureFirmware(const Logger& log, std::string_view ns, int controllerNumber,
                            const TarnArrayEnclosure& enclosure, TarnArrayController* controller)
        : EnclosureInstance(log, ns, "ZOK_TAEnclosureFirmware", controllerNumber, enclosure, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace ZOK
