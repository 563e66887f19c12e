#include "core/TarnArrayProvider.h"

#include "common/Constants.h"
#include "common/ProviderEntry.h"
#include "core/StorageConstants.h"
#include "model/arraysystem/ArraySystem.h"
#include "model/disk/DiskDrive.h"
#include "model/volume/StorageVolume.h"
#include "zokbase/AutoMutex.h"
#include "zokbase/ZOKPhysloc.h"
#include "zokbase/ZOKUtil.h"

namespace ZOK {
namespace {

constexpr int locationServiceClient = 255;

class ZOK_AutoStartTarnArray final : public AutoStart {
public:
    ZOK_AutoStartTarnArray(const Logger& log, std::string_view ns)
        : AutoStart(log, ns, "ZOK_AutoStartTarnArray", /*stagger=*/18) {}
};

template <class Class>
MethodResult invokeOn(const CmpiManagedInstance* instance, const CmpiName& method, const CmpiArgs& arguments) {
    if (instance == nullptr) {
        return MethodResult::NotServed;
    }
    const auto* target = dynamic_cast<const Class*>(instance);
    if (target == nullptr) {
        throw CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
    }
    return target->invokeMethod(method, arguments);
}

}  // namespace

const char* providerName() {
    return "ZOKTarnArray";
}

std::unique_ptr<AutoStart> createAutostartInstance(const Logger& log) {
    return std::make_unique<ZOK_AutoStartTarnArray>(log, storageNamespace);
}

std::unique_ptr<CmpiProvider> createProvider(const CmpiBroker& broker, const Logger& log) {
    return std::make_unique<ZOKTarnArrayProvider>(broker, log);
}

ZOKTarnArrayProvider::LocationService::LocationService() {
    ZOKPhysloc::init(locationServiceClient);
}

ZOKTarnArrayProvider::LocationService::~LocationService() {
    ZOKPhysloc::close(locationServiceClient);
}

ZOKTarnArrayProvider::ZOKTarnArrayProvider(const CmpiBroker& broker, const Logger& log)
    : _log(log), _heartbeatEnabled(ZOKUtil::HeartBeatIndicationsEnabled()), _instances(log) {
    ZOKUtil::setBroker(broker);
    _log.info("cxtor()");
    _locationService.emplace();
    _internalTAControllerKDA = internalTarnArrayControllerKDAFactory(_log);
    _cmpiManagedInstanceFactory();
}

ZOKTarnArrayProvider::~ZOKTarnArrayProvider() {
    _log.info("dxtor() unloading provider");
}

CmpiBroker ZOKTarnArrayProvider::getBroker() const {
    return ZOKUtil::getBroker();
}

void ZOKTarnArrayProvider::enumInstanceNames(const CmpiContext& /*context*/, const CmpiObjectPath& classPath,
                                             CmpiObjectPathResult& result) {
    const AutoMutex lock(_providerLock);
    _instances.enumInstanceNames(result, classPath);
}

void ZOKTarnArrayProvider::enumInstances(const CmpiContext& /*context*/, const CmpiObjectPath& classPath,
                                         const CmpiPropertyList& properties, CmpiInstanceResult& result) {
    const AutoMutex lock(_providerLock);
    _instances.enumInstances(result, classPath, properties);
}

void ZOKTarnArrayProvider::getInstance(const CmpiContext& /*context*/, const CmpiObjectPath& path,
                                       const CmpiPropertyList& properties, CmpiInstanceResult& result) {
    const AutoMutex lock(_providerLock);
    if (!_instances.getInstance(result, path, properties)) {
        throw CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
    }
}

void ZOKTarnArrayProvider::associators(const CmpiContext& context, const CmpiObjectPath& path,
                                       const AssociatorFilter& filter, const CmpiPropertyList& properties,
                                       CmpiInstanceResult& result) {
    const AutoMutex lock(_providerLock);
    _instances.associators(result, context, path, filter, properties);
}

void ZOKTarnArrayProvider::associatorNames(const CmpiContext& /*context*/, const CmpiObjectPath& path,
                                           const AssociatorFilter& filter, CmpiObjectPathResult& result) {
    const AutoMutex lock(_providerLock);
    _instances.associatorNames(result, path, filter);
}

void ZOKTarnArrayProvider::references(const CmpiContext& /*context*/, const CmpiObjectPath& path,
                                      const ReferenceFilter& filter, const CmpiPropertyList& properties,
                                      CmpiInstanceResult& result) {
    const AutoMutex lock(_providerLock);
    _instances.references(result, path, filter, properties);
}

void ZOKTarnArrayProvider::referenceNames(const CmpiContext& /*context*/, const CmpiObjectPath& path,
                                          const ReferenceFilter& filter, CmpiObjectPathResult& result) {
    const AutoMutex lock(_providerLock);
    _instances.referenceNames(result, path, filter);
}

void ZOKTarnArrayProvider::invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                                        const CmpiArgs& arguments, CmpiMethodResult& result) {
    if (method == workerMethodName) {
        result.returnValue(_backgroundWorker(context));
    } else {
        result.returnValue(invokeClassMethod(path, method, arguments));
    }
}

MethodResult ZOKTarnArrayProvider::invokeClassMethod(const CmpiObjectPath& path, const CmpiName& method,
                                                     const CmpiArgs& arguments) {
    const AutoMutex lock(_providerLock);
    if (path.getClassName() == diskDriveClassName) {
        return invokeOn<ZOK_TADiskDrive>(_instances.getManagedInstance(path), method, arguments);
    }
    if (path.getClassName() == storageVolumeClassName) {
        return invokeOn<ZOK_TAStorageVolume>(_instances.getManagedInstance(path), method, arguments);
    }
    if (path.getClassName() == arraySystemClassName) {
        return invokeOn<ZOK_TAArraySystem>(_instances.getManagedInstance(path), method, arguments);
    }
    return MethodResult::NotServed;
}

}  // namespace ZOK
