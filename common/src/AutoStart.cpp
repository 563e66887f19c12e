#include "common/ProviderEntry.h"
#include "zokbase/ZOKUtil.h"

namespace ZOK {
namespace {

constexpr std::uint16_t pollIntervalSeconds = 30;

}  // namespace

AutoStart::AutoStart(const Logger& log, std::string_view ns, std::string_view className, std::uint16_t stagger)
    : CmpiManagedInstance(log, ns, className), _stagger(stagger), _startedHostName(ZOKUtil::getHostName()) {}

CmpiObjectPath AutoStart::getPath() const {
    auto path = newPath();
    path.addKey("ProviderName", providerName());
    return path;
}

CmpiInstance AutoStart::getInstance() const {
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("WorkerMethodNameSpace", getNameSpace().str());
    instance.addProperty("WorkerPollInterval", pollIntervalSeconds);
    instance.addProperty("WorkerPollIntervalStagger", _stagger);
    instance.addProperty("ProviderStartedHostname", _startedHostName);
    return instance;
}

}  // namespace ZOK
