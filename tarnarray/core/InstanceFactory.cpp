// Builds the whole model, once, before the provider serves its first request.
#include "common/Read.h"
#include "core/FamilyBuilder.h"
#include "core/TarnArrayProvider.h"
#include "views/Views.h"
#include "zokbase/ZOKUtil.h"

namespace ZOK {
namespace {

/// The array behind a controller's one concrete pool.
constexpr const char* concreteArrayId = "1";

TarnArrayRCTArray arrayWithId(const char* id) {
    TarnArrayRCTArray array;
    array.setArrayID(id);
    return array;
}

/// Builds the instances of one controller.
class ControllerFactory {
public:
    ControllerFactory(const Logger& log, CmpiManagedInstanceCollection& instances, const CmpiObjectPath& computerSystem,
                      int number, TarnArrayController* controller)
        : _log(log), _instances(instances), _computerSystem(computerSystem), _model{number, controller} {}

    void run() {
        _seedSnapshot();
        _createArraySystem();
        _createCard();
        _createLicenses(_createArrayController());
        _createFrontEnd();
        _createPools();
        _createInitiatorPorts();
        _createFamilies();
        _createCachePairs();
        _createViewClassInstances(_log, _instances, _model.number, _model.controller);
    }

private:
    template <class T, class... Arguments>
    const T* _add(Arguments&&... arguments) {
        return _instances.create<T>(_log, storageNamespace, std::forward<Arguments>(arguments)...);
    }

    /// Adds the controller's instance of class T.
    template <class T, class... Arguments>
    const T* _addOwn(const Arguments&... arguments) {
        return _add<T>(_model.number, _model.controller, arguments...);
    }

    void _seedSnapshot();
    void _createArraySystem();
    void _createCard();
    const ZOK_TAArrayController* _createArrayController();
    void _createLicenses(const ZOK_TAArrayController* arrayController);
    void _createFrontEnd();
    void _createPools();
    void _createInitiatorPorts();
    void _createFamilies();
    void _createCachePairs();
    void _logDiskPaths() const;

    const Logger& _log;
    CmpiManagedInstanceCollection& _instances;
    const CmpiObjectPath& _computerSystem;
    ControllerModel _model;
    Snapshot _snapshot;
    const ZOK_TAPortController* _portController = nullptr;
};

void ControllerFactory::_seedSnapshot() {
    TarnArrayController& controller = *_model.controller;

    // The counts come first: a change that falls between the reads is then still ahead of them.
    _snapshot.controllerDataCount = controller.getControllerDataCount();
    _snapshot.diskVectorCount = controller.getDiskVectorCount();

    const PhysicalDiskList disks = withLastPaths(controller.getAllPhysicalDisks());
    const LogicalDiskList drives = controller.getAllLogicalDisks();
    _log.info("all logicals right after getFirst: %d", countOf(drives));
    _log.info("all physicals right after getFirst: %d", countOf(disks));
    for (int i = 0; i < countOf(disks); ++i) {
        _log.info("previous paths for physical right after getFirst %d: %d", i, countOf(disks[i].getPaths()));
    }
    for (int i = 0; i < countOf(drives); ++i) {
        _log.info("previous physicals for logical right after getFirst %d: %d", i,
                  countOf(drives[i].getLastAllPhysicalDisks()));
    }
    const EnclosureList enclosures = withLastPaths(controller.getAllEnclosures());
    for (int i = 0; i < countOf(enclosures); ++i) {
        _log.info("previous paths for enclosure right after getFirst %d: %d", i, countOf(enclosures[i].getPaths()));
    }

    _snapshot.physicalDisks = disks;
    _snapshot.logicalDisks = withLastMembers(drives, disks);
    _snapshot.enclosures = enclosures;
    _snapshot.data = controller.getTAData();
    _snapshot.storeIn(controller);
}

void ControllerFactory::_createArraySystem() {
    _model.system = _addOwn<ZOK_TAArraySystem>();
    _add<ZOK_TAComputerSystemArraySystem>(_computerSystem, _model.system);

    const auto* driver = _add<ZOK_TASoftwareIdentityDriver>(_model.number, _snapshot.data);
    _add<ZOK_TAInstalledSoftwareIdentityDriver>(_model.system, driver);
    _add<ZOK_TAElementSoftwareIdentityDriver>(driver, _model.system);
}

void ControllerFactory::_createCard() {
    _model.package = _addOwn<ZOK_TAPhysicalPackage>();
    _add<ZOK_TAPhysicalPackageArraySystem>(_model.package, _model.system);

    const auto* firmware = _addOwn<ZOK_TAFirmware>();
    _add<ZOK_TAFirmwareArraySystem>(firmware, _model.system);
    _add<ZOK_TAArraySystemFirmware>(_model.system, firmware);

    _portController = _addOwn<ZOK_TAPortController>();
    _add<ZOK_TAArraySystemPortController>(_model.system, _portController);
    _add<ZOK_TAPhysicalPackagePortController>(_model.package, _portController);
    _add<ZOK_TAComputerSystemPortController>(_computerSystem, _portController);

    _add<ZOK_TAProductPhysicalPackage>(_addOwn<ZOK_TAProduct>(), _model.package);
    _add<ZOK_TAPhysicalPackageArraySystemLocation>(_model.package, _addOwn<ZOK_TAArraySystemLocation>());
}

const ZOK_TAArrayController* ControllerFactory::_createArrayController() {
    const auto* arrayController = _addOwn<ZOK_TAArrayController>();
    _add<ZOK_TAArraySystemArrayController>(_model.system, arrayController);

    const auto* package = _addOwn<ZOK_TAArrayControllerPhysicalPackage>();
    _add<ZOK_TAArrayControllerPhysicalPackageArrayController>(package, arrayController);
    _add<ZOK_TAPhysicalPackageArrayControllerPhysicalPackage>(_model.package, package);
    _add<ZOK_TAArrayControllerPhysicalPackageArrayControllerLocation>(package,
                                                                      _addOwn<ZOK_TAArrayControllerLocation>());
    return arrayController;
}

void ControllerFactory::_createLicenses(const ZOK_TAArrayController* arrayController) {
    const auto keys = _model.controller->getAllLicenseKey();
    _log.info("internalTAControllerNumber = %d", _model.number);
    if (!keys.empty()) {
        _log.info("taLicensekey size = %d", countOf(keys));
    }
    int licenseNumber = 1;
    for (const auto& key : keys) {
        if (key.IsLicenseSupport()) {
            _add<ZOK_TAArrayControllerLicense>(_add<ZOK_TALicense>(licenseNumber++, _model.number, key),
                                               arrayController);
        } else {
            _log.info("license not supported");
        }
    }
}

void ControllerFactory::_createFrontEnd() {
    const auto* port = _addOwn<ZOK_TADAPort>();
    _add<ZOK_TAArraySystemDAPort>(_model.system, port);

    const auto* endpoint = _addOwn<ZOK_TASCSIProtocolEndpoint>();
    _add<ZOK_TAArraySystemSCSIProtocolEndpoint>(_model.system, endpoint);
    _add<ZOK_TADAPortSCSIProtocolEndpoint>(port, endpoint);

    _model.protocolController = _addOwn<ZOK_TASCSIProtocolController>();
    _add<ZOK_TAArraySystemSCSIProtocolController>(_model.system, _model.protocolController);
    _add<ZOK_TASCSIProtocolEndpointSCSIProtocolController>(endpoint, _model.protocolController);
}

void ControllerFactory::_createPools() {
    const auto addCapabilities = [this](const TarnArrayRCTArray& array) {
        return _add<ZOK_TAStorageCapabilities>(_model.number, array, _model.controller);
    };

    const auto* primordial = _addOwn<ZOK_TAPrimordialPool>();
    _add<ZOK_TAPrimordialPoolStorageCapabilities>(primordial, addCapabilities(arrayWithId("")));
    _add<ZOK_TAArraySystemPrimordialPool>(_model.system, primordial);

    const TarnArrayRCTArray array = arrayWithId(concreteArrayId);
    const auto* pool = _add<ZOK_TAStoragePool>(_model.number, array, _model.controller);
    _add<ZOK_TAStoragePoolStorageCapabilities>(pool, addCapabilities(array));
    _add<ZOK_TAArraySystemStoragePool>(_model.system, pool);
    _add<ZOK_TAPrimordialPoolStoragePool>(primordial, pool, _model.controller);
    _model.pools.push_back(pool);
}

void ControllerFactory::_createInitiatorPorts() {
    for (const std::string& name : readOr(_snapshot.data, &TarnArrayControllerData::getTAPorts)) {
        const auto* port = _addOwn<ZOK_TAISASPort>(name);
        _add<ZOK_TAArraySystemISASPort>(_model.system, port);

        const auto* endpoint = _addOwn<ZOK_TAISASSCSIProtocolEndpoint>(name);
        _model.initiatorEndpoints.push_back(endpoint);
        _add<ZOK_TAArraySystemISASSCSIProtocolEndpoint>(_model.system, endpoint);
        _add<ZOK_TAISASPortISASSCSIProtocolEndpoint>(port, endpoint);
        _add<ZOK_TAPortControllerISASPort>(_portController, port);
    }
}

void ControllerFactory::_createFamilies() {
    PendingChanges newInstances(_log, _instances);
    FamilyBuilder builder(_log, _model, newInstances);
    const auto logSize = [&] { _log.info("managedInstances size %d:", newInstances.size()); };

    logSize();
    _log.info("before _createAllEnclosureInstances");
    builder._createAllEnclosureInstances(_snapshot.enclosures);
    logSize();
    newInstances.handOver();
    logSize();

    _log.info("before _createAllPhysicalDiskInstances");
    _logDiskPaths();
    builder._createAllPhysicalDiskInstances(_snapshot.physicalDisks);
    _log.info("after _createAllPhysicalDiskInstances");
    _logDiskPaths();
    logSize();
    newInstances.handOver();
    logSize();

    _log.info("before _createAllLogicalDiskInstances");
    _logDiskPaths();
    builder._createAllLogicalDiskInstances(_snapshot.logicalDisks);
    _log.info("after _createAllLogicalDiskInstances");
    logSize();
    _logDiskPaths();
    newInstances.handOver();
}

void ControllerFactory::_createCachePairs() {
    const auto volumeOf = [this](const TarnArrayLogicalDisk& drive) {
        return std::make_unique<ZOK_TAStorageVolume>(_log, storageNamespace, _model.number, drive, _model.controller);
    };
    for (const auto& cache : _snapshot.logicalDisks) {
        if (cache.getLogicalVolumeType() != LogicalVolumeType::Cache) {
            continue;
        }
        for (const auto& cached : _snapshot.logicalDisks) {
            if (cached.getLogicalVolumeType() == LogicalVolumeType::Cached &&
                cached.getLogicalVolumeNumber() == cache.getRelatedLUN()) {
                auto cachedVolume = volumeOf(cached);
                _add<ZOK_TACacheVolumeStorageVolume>(std::move(cachedVolume), volumeOf(cache));
            }
        }
    }
}

void ControllerFactory::_logDiskPaths() const {
    _log.info("spare disk path size: %d", countOf(_model.disks.spares));
    _log.info("non spare disk path size: %d", countOf(_model.disks.dataDisks));
}

void createStorageCollection(const Logger& log, CmpiManagedInstanceCollection& instances,
                             const CmpiObjectPath& computerSystem) {
    const auto systems = instances.instancesOf<ZOK_TAArraySystem>();
    if (systems.empty()) {
        return;
    }
    const auto* collection = instances.create<ZOK_TAStorageSpecificCollection>(log, storageNamespace);
    instances.create<ZOK_TAStorageGroupHostedCollection>(log, storageNamespace, computerSystem, collection);
    for (const auto* system : systems) {
        instances.create<ZOK_TAStorageSpecificCollectionArraySystem>(log, storageNamespace, collection, system);
    }
}

}  // namespace

void ZOKTarnArrayProvider::_cmpiManagedInstanceFactory() {
    _log.info("_cmpiManagedInstanceFactory");
    const CmpiObjectPath computerSystem = ZOKUtil::getComputerSystemPath();

    TarnArrayController* controller = _internalTAControllerKDA->getFirstData();
    if (controller == nullptr) {
        _log.error("failed to _internalTAControllerKDA::getFirstData()");
    }
    for (int number = 1; controller != nullptr; ++number) {
        ControllerFactory(_log, _instances, computerSystem, number, controller).run();
        controller = _internalTAControllerKDA->getNextData(controller);
    }
    createStorageCollection(_log, _instances, computerSystem);
}

}  // namespace ZOK
