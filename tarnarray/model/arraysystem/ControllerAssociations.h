// The associations among the instances that model the controllers.
#pragma once

#include "model/ElementSoftware.h"
#include "model/arraysystem/ArrayController.h"
#include "model/arraysystem/ArraySystem.h"
#include "model/arraysystem/ControllerLocations.h"
#include "model/arraysystem/ControllerPackages.h"
#include "model/arraysystem/ControllerSoftware.h"
#include "model/arraysystem/License.h"
#include "model/arraysystem/PortController.h"
#include "model/arraysystem/StorageCollection.h"
#include "zokbase/CmpiManagedAssociation.h"

namespace ZOK {

// The systems and their devices.

class ZOK_TAComputerSystemArraySystem final : public Association {
public:
    // The computer system is given by its object path, whereas the array system is given as an
    // instance. GroupComponent is the whole and PartComponent the part.
    ZOK_TAComputerSystemArraySystem(const Logger& log, std::string_view ns, const CmpiObjectPath& computerSystem,
                                    const ZOK_TAArraySystem* system)
        : Association(log, ns, "ZOK_TAComputerSystemArraySystem", {"GroupComponent", computerSystem},
                      {"PartComponent", system}) {}
};

// Both ends stand for the same controller and carry the same Name key, so a client tells them
// apart by class: the system is the whole, the controller a device in it.
class ZOK_TAArraySystemArrayController final : public Association {
public:
    ZOK_TAArraySystemArrayController(const Logger& log, std::string_view ns, const ZOK_TAArraySystem* system,
                                     const ZOK_TAArrayController* controller)
        : Association(log, ns, "ZOK_TAArraySystemArrayController", {"GroupComponent", system},
                      {"PartComponent", controller}) {}
};

// The roles are those of an identity, not of a whole and its part: the array system and the port
// controller are shown as two views of one thing. Code that walks from whole to part by
// GroupComponent and PartComponent does not pass through here.
class ZOK_TAArraySystemPortController final : public Association {
public:
    ZOK_TAArraySystemPortController(const Logger& log, std::string_view ns, const ZOK_TAArraySystem* system,
                                    const ZOK_TAPortController* portController)
        : Association(log, ns, "ZOK_TAArraySystemPortController", {"SameElement", system},
                      {"SystemElement", portController}) {}
};

// Here the port controller is a part of the computer system, the same place that
// ZOK_TAComputerSystemArraySystem gives to the array system.
class ZOK_TAComputerSystemPortController final : public Association {
public:
    ZOK_TAComputerSystemPortController(const Logger& log, std::string_view ns, const CmpiObjectPath& computerSystem,
                                       const ZOK_TAPortController* portController)
        : Association(log, ns, "ZOK_TAComputerSystemPortController", {"GroupComponent", computerSystem},
                      {"PartComponent", portController}) {}
};

// Packages, the product and locations.

class ZOK_TAPhysicalPackageArraySystem final : public Association {
public:
    // The package is the Antecedent, as the logical system depends on the hardware that holds it.
    // The parameters come in the opposite order to the roles, so the role names decide which end
    // is which.
    ZOK_TAPhysicalPackageArraySystem(const Logger& log, std::string_view ns, const ZOK_TAPhysicalPackage* package,
                                     const ZOK_TAArraySystem* system)
        : Association(log, ns, "ZOK_TAPhysicalPackageArraySystem", {"Dependent", system}, {"Antecedent", package}) {}
};

// The port controller depends on the same kind of package as the array system does, which fits the
// identity between those two.
class ZOK_TAPhysicalPackagePortController final : public Association {
public:
    ZOK_TAPhysicalPackagePortController(const Logger& log, std::string_view ns, const ZOK_TAPhysicalPackage* package,
                                        const ZOK_TAPortController* portController)
        : Association(log, ns, "ZOK_TAPhysicalPackagePortController", {"Dependent", portController},
                      {"Antecedent", package}) {}
};

// This is the top of the chain of hardware: the product contains the package, and the package
// contains the controller's own package through
// ZOK_TAPhysicalPackageArrayControllerPhysicalPackage.
class ZOK_TAProductPhysicalPackage final : public Association {
public:
    ZOK_TAProductPhysicalPackage(const Logger& log, std::string_view ns, const ZOK_TAProduct* product,
                                 const ZOK_TAPhysicalPackage* package)
        : Association(log, ns, "ZOK_TAProductPhysicalPackage", {"GroupComponent", product},
                      {"PartComponent", package}) {}
};

// The location is tied to the package, not to the array system itself. From the system a client
// reaches it in two steps, first to the package and then to its PhysicalLocation.
class ZOK_TAPhysicalPackageArraySystemLocation final : public Association {
public:
    ZOK_TAPhysicalPackageArraySystemLocation(const Logger& log, std::string_view ns,
                                             const ZOK_TAPhysicalPackage* package,
                                             const ZOK_TAArraySystemLocation* location)
        : Association(log, ns, "ZOK_TAPhysicalPackageArraySystemLocation", {"PhysicalLocation", location},
                      {"Element", package}) {}
};

// The array controller depends on a package class of its own, while the array system depends on
// ZOK_TAPhysicalPackage. The two must not be mixed up when a new association is added.
class ZOK_TAArrayControllerPhysicalPackageArrayController final : public Association {
public:
    ZOK_TAArrayControllerPhysicalPackageArrayController(const Logger& log, std::string_view ns,
                                                        const ZOK_TAArrayControllerPhysicalPackage* controllerPackage,
                                                        const ZOK_TAArrayController* controller)
        : Association(log, ns, "ZOK_TAArrayControllerPhysicalPackageArrayController", {"Dependent", controller},
                      {"Antecedent", controllerPackage}) {}
};

// One package sits inside the other: the controller's package is the part. The part is listed
// first here, unlike in the other associations between whole and part, so read the role names and
// not the positions.
class ZOK_TAPhysicalPackageArrayControllerPhysicalPackage final : public Association {
public:
    ZOK_TAPhysicalPackageArrayControllerPhysicalPackage(const Logger& log, std::string_view ns,
                                                        const ZOK_TAPhysicalPackage* package,
                                                        const ZOK_TAArrayControllerPhysicalPackage* controllerPackage)
        : Association(log, ns, "ZOK_TAPhysicalPackageArrayControllerPhysicalPackage",
                      {"PartComponent", controllerPackage}, {"GroupComponent", package}) {}
};

// The counterpart of ZOK_TAPhysicalPackageArraySystemLocation for the inner package, with the same
// two roles but a location class of its own.
class ZOK_TAArrayControllerPhysicalPackageArrayControllerLocation final : public Association {
public:
    ZOK_TAArrayControllerPhysicalPackageArrayControllerLocation(
        const Logger& log, std::string_view ns, const ZOK_TAArrayControllerPhysicalPackage* controllerPackage,
        const ZOK_TAArrayControllerLocation* location)
        : Association(log, ns, "ZOK_TAArrayControllerPhysicalPackageArrayControllerLocation",
                      {"PhysicalLocation", location}, {"Element", controllerPackage}) {}
};

// Software and licences.

class ZOK_TAArraySystemFirmware final : public Association {
public:
    // Names the firmware as installed on the system and adds no properties of its own.
    // ZOK_TAFirmwareArraySystem joins the same two ends and carries the software status and the
    // upgrade condition.
    ZOK_TAArraySystemFirmware(const Logger& log, std::string_view ns, const ZOK_TAArraySystem* system,
                              const ZOK_TAFirmware* firmware)
        : Association(log, ns, "ZOK_TAArraySystemFirmware", {"System", system}, {"InstalledSoftware", firmware}) {}
};

class ZOK_TAFirmwareArraySystem final : public ElementSoftware {
public:
    // The base class takes the element before the software, the reverse of the order here. Both
    // are plain CmpiManagedInstance pointers there, so a swap would still compile and would make
    // the system the Antecedent.
    ZOK_TAFirmwareArraySystem(const Logger& log, std::string_view ns, const ZOK_TAFirmware* firmware,
                              const ZOK_TAArraySystem* system)
        : ElementSoftware(log, ns, "ZOK_TAFirmwareArraySystem", system, firmware) {}
};

// Does for the driver what ZOK_TAArraySystemFirmware does for the firmware, with the same roles,
// so a client finds both kinds of software through InstalledSoftware.
class ZOK_TAInstalledSoftwareIdentityDriver final : public Association {
public:
    ZOK_TAInstalledSoftwareIdentityDriver(const Logger& log, std::string_view ns, const ZOK_TAArraySystem* system,
                                          const ZOK_TASoftwareIdentityDriver* driver)
        : Association(log, ns, "ZOK_TAInstalledSoftwareIdentityDriver", {"System", system},
                      {"InstalledSoftware", driver}) {}
};

class ZOK_TAElementSoftwareIdentityDriver final : public ElementSoftware {
public:
    // As with the firmware, the system has to go to the base class first, to become the Dependent,
    // and the driver second.
    ZOK_TAElementSoftwareIdentityDriver(const Logger& log, std::string_view ns,
                                        const ZOK_TASoftwareIdentityDriver* driver, const ZOK_TAArraySystem* system)
        : ElementSoftware(log, ns, "ZOK_TAElementSoftwareIdentityDriver", system, driver) {}
};

// The licence is the Antecedent, as the controller depends on it. It hangs on the array
// controller, whereas firmware and driver hang on the array system.
class ZOK_TAArrayControllerLicense final : public Association {
public:
    ZOK_TAArrayControllerLicense(const Logger& log, std::string_view ns, const ZOK_TALicense* license,
                                 const ZOK_TAArrayController* controller)
        : Association(log, ns, "ZOK_TAArrayControllerLicense", {"Dependent", controller}, {"Antecedent", license}) {}
};

// The storage collection.

class ZOK_TAStorageGroupHostedCollection final : public Association {
public:
    // The computer system hosts the collection, which could not exist without it and is therefore
    // the Dependent. As in the other associations with the computer system, that end is an object
    // path.
    ZOK_TAStorageGroupHostedCollection(const Logger& log, std::string_view ns, const CmpiObjectPath& computerSystem,
                                       const ZOK_TAStorageSpecificCollection* collection)
        : Association(log, ns, "ZOK_TAStorageGroupHostedCollection", {"Antecedent", computerSystem},
                      {"Dependent", collection}) {}
};

// Membership is not containment: the array system is a Member of the collection here and stays a
// PartComponent of the computer system elsewhere. Together with ZOK_TAStorageGroupHostedCollection
// this gives a second way from the computer system to the array system, by way of the collection.
class ZOK_TAStorageSpecificCollectionArraySystem final : public Association {
public:
    ZOK_TAStorageSpecificCollectionArraySystem(const Logger& log, std::string_view ns,
                                               const ZOK_TAStorageSpecificCollection* collection,
                                               const ZOK_TAArraySystem* system)
        : Association(log, ns, "ZOK_TAStorageSpecificCollectionArraySystem", {"Member", system},
                      {"Collection", collection}) {}
};

}  // namespace ZOK
