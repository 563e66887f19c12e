// What the object manager lends to a provider. A context and arguments die with their call: keep neither.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cmpi/cmpi.h"
#include "zokcmpi/CmpiInstance.h"
#include "zoklog/Logger.h"

namespace ZOK {

class CmpiBroker {
public:
    explicit CmpiBroker(const CMPIBroker* handle) : _handle(handle) {}

    const CMPIBroker* toCMPI() const { return _handle; }

private:
    const CMPIBroker* _handle;
};

class CmpiContext {
public:
    explicit CmpiContext(const CMPIContext* handle) : _handle(handle) {}

    /// The entry's text, if the context has such an entry.
    std::optional<std::string> findText(const CmpiName& name) const;

    const CMPIContext* toCMPI() const { return _handle; }

private:
    const CMPIContext* _handle;
};

/// The input arguments of a method call.
class CmpiArgs {
public:
    explicit CmpiArgs(const CMPIArgs* handle) : _handle(handle) {}

    std::size_t getArgCount() const;

    /// Throws CmpiStatus (not found) when there is no such argument.
    CmpiData getArg(const CmpiName& name) const;

private:
    const CMPIArgs* _handle;
};

using CmpiEnumeration = std::vector<CmpiInstance>;

/// Calls up into the object manager. Each throws CmpiStatus when the object manager refuses.
class CmpiMBService {
public:
    CmpiMBService(CmpiBroker broker, Logger log) : _broker(broker), _log(std::move(log)) {}

    void deliverIndication(const CmpiContext& context, const CmpiName& nameSpace, const CmpiInstance& indication) const;
    CmpiInstance getInstance(const CmpiContext& context, const CmpiObjectPath& path) const;
    CmpiEnumeration enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath) const;
    CmpiData invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                          const std::vector<CmpiProperty>& arguments) const;

    /// True when the path's class is the named one or derives from it.
    bool classPathIsA(const CmpiObjectPath& classPath, const CmpiName& className) const;

private:
    CmpiBroker _broker;
    Logger _log;
};

}  // namespace ZOK
