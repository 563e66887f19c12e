// The associations among the instances that model one enclosure, and with its controller and its disks.
#pragma once

#include "model/ElementSoftware.h"
#include "model/arraysystem/ArraySystem.h"
#include "model/arraysystem/ControllerPackages.h"
#include "model/disk/DiskPackage.h"
#include "model/disk/DriveCage.h"
#include "model/disk/StorageEnclosure.h"
#include "zokbase/CmpiManagedAssociation.h"

namespace ZOK {

class ZOK_TAPhysicalPackageStorageEnclosure final : public Association {
public:
    ZOK_TAPhysicalPackageStorageEnclosure(const Logger& log, std::string_view ns, const ZOK_TAPhysicalPackage* package,
                                          const ZOK_TAStorageEnclosure* enclosure)
        : Association(log, ns, "ZOK_TAPhysicalPackageStorageEnclosure", {"PartComponent", enclosure},
                      {"GroupComponent", package}) {}
};

class ZOK_TAStorageEnclosureEnclosureLocation final : public Association {
public:
    ZOK_TAStorageEnclosureEnclosureLocation(const Logger& log, std::string_view ns,
                                            const ZOK_TAStorageEnclosure* enclosure,
                                            const ZOK_TAStorageEnclosureLocation* location)
        : Association(log, ns, "ZOK_TAStorageEnclosureEnclosureLocation", {"PhysicalLocation", location},
                      {"Element", enclosure}) {}
};

class ZOK_TAStorageEnclosureStorageEnclosureProcessor final : public Association {
public:
    ZOK_TAStorageEnclosureStorageEnclosureProcessor(const Logger& log, std::string_view ns,
                                                    const ZOK_TAStorageEnclosure* enclosure,
                                                    const ZOK_TAStorageEnclosureProcessor* processor)
        : Association(log, ns, "ZOK_TAStorageEnclosureStorageEnclosureProcessor", {"Dependent", processor},
                      {"Antecedent", enclosure}) {}
};

class ZOK_TAArraySystemStorageEnclosureProcessor final : public Association {
public:
    ZOK_TAArraySystemStorageEnclosureProcessor(const Logger& log, std::string_view ns, const ZOK_TAArraySystem* system,
                                               const ZOK_TAStorageEnclosureProcessor* processor)
        : Association(log, ns, "ZOK_TAArraySystemStorageEnclosureProcessor", {"GroupComponent", system},
                      {"PartComponent", processor}) {}
};

class ZOK_TAStorageEnclosureProcessorEnclosureFirmware final : public ElementSoftware {
public:
    ZOK_TAStorageEnclosureProcessorEnclosureFirmware(const Logger& log, std::string_view ns,
                                                     const ZOK_TAStorageEnclosureProcessor* processor,
                                                     const ZOK_TAEnclosureFirmware* firmware)
        : ElementSoftware(log, ns, "ZOK_TAStorageEnclosureProcessorEnclosureFirmware", processor, firmware) {}
};

class ZOK_TAStorageEnclosureDriveCage final : public Association {
public:
    ZOK_TAStorageEnclosureDriveCage(const Logger& log, std::string_view ns, const ZOK_TAStorageEnclosure* enclosure,
                                    const ZOK_TADriveCage* cage)
        : Association(log, ns, "ZOK_TAStorageEnclosureDriveCage", {"PartComponent", cage},
                      {"GroupComponent", enclosure}) {}
};

class ZOK_TADriveCageDriveCageLocation final : public Association {
public:
    ZOK_TADriveCageDriveCageLocation(const Logger& log, std::string_view ns, const ZOK_TADriveCage* cage,
                                     const ZOK_TADriveCageLocation* location)
        : Association(log, ns, "ZOK_TADriveCageDriveCageLocation", {"PhysicalLocation", location}, {"Element", cage}) {}
};

class ZOK_TADriveCageDiskPhysicalPackage final : public Association {
public:
    ZOK_TADriveCageDiskPhysicalPackage(const Logger& log, std::string_view ns, const ZOK_TADriveCage* cage,
                                       const ZOK_TADiskPhysicalPackage* package)
        : Association(log, ns, "ZOK_TADriveCageDiskPhysicalPackage", {"PartComponent", package},
                      {"GroupComponent", cage}) {}
};

}  // namespace ZOK
