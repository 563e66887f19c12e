/*
 * Carries calls from provider code to the object manager through the broker's function tables and
 * copies the answers into the library's own types. Arguments are turned into broker objects by
 * Marshal on the way out, and Marshal::fromCMPI reads the answers on the way back. A failed status
 * is thrown as CmpiStatus, except in the context lookup, where absence is an ordinary answer.
 */
#include "zokcmpi/CmpiBroker.h"

#include "Marshal.h"

namespace ZOK {

std::optional<std::string> CmpiContext::findText(const CmpiName& name) const {
    if (_handle == nullptr) {
        return std::nullopt;
    }
    // No status is asked for, so an absent entry does not throw. It is recognised by the state in
    // the returned data, which fromCMPI turns into a null value.
    const CmpiData entry = Marshal::fromCMPI(_handle->ft->getEntry(_handle, name.c_str(), nullptr));
    if (entry.isNull() || entry.getType() != CMPI_string) {
        return std::nullopt;
    }
    return entry.getString();
}

std::size_t CmpiArgs::getArgCount() const {
    // Without a handle there are no arguments: the count is 0, while getArg reports
    // CMPI_RC_ERR_NOT_FOUND.
    return _handle != nullptr ? checked(_handle->ft->getArgCount, _handle) : 0;
}

CmpiData CmpiArgs::getArg(const CmpiName& name) const {
    if (_handle == nullptr) {
        throw CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
    }
    return Marshal::fromCMPI(checked(_handle->ft->getArg, _handle, name.c_str()));
}

void CmpiMBService::deliverIndication(const CmpiContext& context, const CmpiName& nameSpace,
                                      const CmpiInstance& indication) const {
    _log.info("broker call deliverIndication %s", indication.getClassName().c_str());
    const CMPIBroker* broker = _broker.toCMPI();
    check(broker->bft->deliverIndication(broker, context.toCMPI(), nameSpace.c_str(),
                                         Marshal(_broker).toCMPI(indication)));
}

CmpiInstance CmpiMBService::getInstance(const CmpiContext& context, const CmpiObjectPath& path) const {
    _log.info("broker call getInstance %s", path.getClassName().c_str());
    const CMPIBroker* broker = _broker.toCMPI();
    return Marshal::fromCMPI(
        required(broker->bft->getInstance, broker, context.toCMPI(), Marshal(_broker).toCMPI(path), nullptr));
}

CmpiEnumeration CmpiMBService::enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath) const {
    _log.info("broker call enumInstances %s", classPath.getClassName().c_str());
    const CMPIBroker* broker = _broker.toCMPI();
    const CMPIEnumeration* answer = required(broker->bft->enumerateInstances, broker, context.toCMPI(),
                                             Marshal(_broker).toCMPI(classPath), nullptr);

    CmpiEnumeration instances;
    // Each step can fail and then throws, which discards the instances read so far. Entries that
    // are not instances, or have a null pointer, are skipped. The others are copied, so the result
    // does not depend on the broker's enumeration.
    while (checked(answer->ft->hasNext, answer) != 0) {
        const CMPIData next = checked(answer->ft->getNext, answer);
        if (next.type == CMPI_instance && next.value.inst != nullptr) {
            instances.push_back(Marshal::fromCMPI(next.value.inst));
        }
    }
    return instances;
}

CmpiData CmpiMBService::invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                                     const std::vector<CmpiProperty>& arguments) const {
    _log.info("broker call invokeMethod %s.%s", path.getClassName().c_str(), method.c_str());
    const CMPIBroker* broker = _broker.toCMPI();
    const Marshal marshal(_broker);
    // The last argument is an empty container for the method's output arguments. It is not read
    // back: the caller gets the return value alone.
    return Marshal::fromCMPI(checked(broker->bft->invokeMethod, broker, context.toCMPI(), marshal.toCMPI(path),
                                     method.c_str(), marshal.toCMPI(arguments),
                                     required(broker->eft->newArgs, broker)));
}

bool CmpiMBService::classPathIsA(const CmpiObjectPath& classPath, const CmpiName& className) const {
    const CMPIBroker* broker = _broker.toCMPI();
    return checked(broker->eft->classPathIsA, broker, Marshal(_broker).toCMPI(classPath), className.c_str()) != 0;
}

}  // namespace ZOK
