/*
 * Receives the object manager's requests for the base server and hands each to the part that
 * answers it. Instance and association requests go to the model, which builds its instances first
 * if it has none. Requests for the computer system class also pass through a filter from the group
 * status. Method calls either run a pass of the worker, record a posted status or queue a test
 * event. The indication calls switch the worker's indications on.
 */
#include "core/BaseServerProvider.h"

#include "common/Constants.h"
#include "common/ProviderEntry.h"
#include "core/BaseServerConstants.h"
#include "core/MethodArguments.h"
#include "zokbase/ZOKPhysloc.h"
#include "zokbase/ZOKUtil.h"
#include "zokmp/ManagementProcessor.h"

namespace ZOK {
namespace {

constexpr int locationServiceClient = 2;

class ZOK_AutoStartBaseServer final : public AutoStart {
public:
    ZOK_AutoStartBaseServer(const Logger& log, std::string_view ns)
        : AutoStart(log, ns, "ZOK_AutoStartBaseServer", /*stagger=*/0) {}
};

/// Runs a request with the result that its class calls for: the computer system's adds the group status.
template <class Request>
auto withGroupStatus(const GroupStatus& groupStatus, const CmpiObjectPath& path, CmpiInstanceResult& result,
                     const Request& request) {
    // Other classes write straight to the caller's result, which spares them the lock and the
    // arrays of the group status. Both branches must return the same type, since the return type
    // is deduced from them.
    if (path.getClassName() != computerSystemClassName) {
        return request(result);
    }
    // The filter holds a reference to `result` and the statuses as they were at this moment, so it
    // is made anew for each request and does not outlive it.
    auto filter = groupStatus.addTo(result);
    return request(filter);
}

}  // namespace

const char* providerName() {
    return baseServerProviderName;
}

std::unique_ptr<AutoStart> createAutostartInstance(const Logger& log) {
    return std::make_unique<ZOK_AutoStartBaseServer>(log, baseServerNamespace);
}

std::unique_ptr<CmpiProvider> createProvider(const CmpiBroker& broker, const Logger& log) {
    return std::make_unique<ZOKBaseServerProvider>(broker, log);
}

ZOKBaseServerProvider::ZOKBaseServerProvider(const CmpiBroker& broker, const Logger& log)
    : _log(log), _model(log), _groupStatus(log), _worker(log) {
    // The broker is stored in ZOKUtil before anything else, because `getBroker` and the hypervisor
    // query fetch it from there rather than from this object.
    ZOKUtil::setBroker(broker);
    _log.info("cxtor()");
    ZOKPhysloc::init(locationServiceClient);
    _setMPHostName();
    _log.info("ZOK Providers Version:%s\n", providerSetVersion);
}

ZOKBaseServerProvider::~ZOKBaseServerProvider() {
    _log.info("dxtor()");
}

// Neither failure is passed on: the provider still loads, and only the log tells that the
// management processor did not get the host name.
void ZOKBaseServerProvider::_setMPHostName() const {
    const auto processor = mpKDAFactory(_log);
    if (!processor) {
        _log.error("failed to create MPKDA from factory!");
    } else if (processor->setHostName(ZOKUtil::getHostName()) != 0) {
        _log.error("failed to set Host Name in MP!");
    }
}

void ZOKBaseServerProvider::cleanup(const CmpiContext& context, bool terminating) {
    // A cleanup that is not a termination does nothing, so no termination is announced for it.
    if (terminating) {
        _worker.announceTermination(context);
    }
}

CmpiBroker ZOKBaseServerProvider::getBroker() const {
    return ZOKUtil::getBroker();
}

void ZOKBaseServerProvider::enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                                              CmpiObjectPathResult& result) {
    _model.ensureInstances(context).enumInstanceNames(result, classPath);
}

void ZOKBaseServerProvider::enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                                          const CmpiPropertyList& properties, CmpiInstanceResult& result) {
    // The model comes first, so if building it throws, no group status is gathered and nothing is
    // returned.
    const auto& instances = _model.ensureInstances(context);
    withGroupStatus(_groupStatus, classPath, result,
                    [&](CmpiInstanceResult& target) { instances.enumInstances(target, classPath, properties); });
}

void ZOKBaseServerProvider::getInstance(const CmpiContext& context, const CmpiObjectPath& path,
                                        const CmpiPropertyList& properties, CmpiInstanceResult& result) {
    const auto& instances = _model.ensureInstances(context);
    const auto get = [&](CmpiInstanceResult& target) { return instances.getInstance(target, path, properties); };
    // The lambda passes on whether the collection found the path, and the helper returns that
    // answer through either branch. A miss becomes a CMPI error here, since an empty result alone
    // would not tell the caller.
    if (!withGroupStatus(_groupStatus, path, result, get)) {
        throw CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
    }
}

void ZOKBaseServerProvider::associators(const CmpiContext& context, const CmpiObjectPath& path,
                                        const AssociatorFilter& filter, const CmpiPropertyList& properties,
                                        CmpiInstanceResult& result) {
    _model.ensureInstances(context).associators(result, context, path, filter, properties);
}

void ZOKBaseServerProvider::associatorNames(const CmpiContext& context, const CmpiObjectPath& path,
                                            const AssociatorFilter& filter, CmpiObjectPathResult& result) {
    _model.ensureInstances(context).associatorNames(result, path, filter);
}

void ZOKBaseServerProvider::references(const CmpiContext& context, const CmpiObjectPath& path,
                                       const ReferenceFilter& filter, const CmpiPropertyList& properties,
                                       CmpiInstanceResult& result) {
    _model.ensureInstances(context).references(result, path, filter, properties);
}

void ZOKBaseServerProvider::referenceNames(const CmpiContext& context, const CmpiObjectPath& path,
                                           const ReferenceFilter& filter, CmpiObjectPathResult& result) {
    _model.ensureInstances(context).referenceNames(result, path, filter);
}

void ZOKBaseServerProvider::activateFilter(const CmpiContext& context) {
    // Building comes before switching on: if it throws, the indications keep their former state.
    _model.ensureInstances(context);
    _worker.setIndicationsActive(true);
}

// The method name alone decides what runs; the object path is ignored. The model is built before
// the name is looked at, so even an unknown method can trigger the build before it is refused.
void ZOKBaseServerProvider::invokeMethod(const CmpiContext& context, const CmpiObjectPath& /*path*/,
                                         const CmpiName& method, const CmpiArgs& arguments, CmpiMethodResult& result) {
    _model.ensureInstances(context);
    if (method == workerMethodName) {
        result.returnValue(_backgroundWorker(context));
    } else if (method == "PostStatus") {
        result.returnValue(_postStatus(arguments));
    } else if (method == "SendTestIndication") {
        result.returnValue(_sendTestIndication(arguments));
    } else {
        throw CmpiStatus(CMPI_RC_ERR_METHOD_NOT_FOUND);
    }
}

ZOKBaseServerProvider::Answer ZOKBaseServerProvider::_backgroundWorker(const CmpiContext& context) {
    _log.info("::_backgroundWorker");
    // The hypervisor is asked again before the report is taken, so a boot time learnt in this pass
    // already reaches the worker in the same pass.
    _model.askHypervisorAgain(context);
    _worker.runPass(context, _model.startUpReport());
    return Answer::Done;
}

ZOKBaseServerProvider::Answer ZOKBaseServerProvider::_postStatus(const CmpiArgs& arguments) {
    // Both arguments are read before anything is stored, so a bad one throws and leaves the group
    // status as it was.
    const auto [className, status] = readPostedStatus(_log, arguments);
    _groupStatus.post(className, status);
    return Answer::Done;
}

// Nothing is sent during this call: the event is only queued. When the worker does not take it,
// the caller gets Busy, that is 3, and may try again.
ZOKBaseServerProvider::Answer ZOKBaseServerProvider::_sendTestIndication(const CmpiArgs& arguments) {
    return _worker.queueTestEvent(readTestEvent(_log, arguments)) ? Answer::Done : Answer::Busy;
}

}  // namespace ZOK
