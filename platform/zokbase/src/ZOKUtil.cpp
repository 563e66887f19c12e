#include "zokbase/ZOKUtil.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <charconv>
#include <climits>

#include "description/Description.h"
#include "zokcmpi/CmpiStatus.h"

namespace ZOK::ZOKUtil {
namespace {

constexpr const char* computerSystemNamespace = "root/cvq";
constexpr const char* computerSystemClass = "ZOK_ComputerSystem";

std::atomic<const CMPIBroker*> processBroker = nullptr;

std::string systemHostName() {
    std::array<char, HOST_NAME_MAX + 1> name{};
    return gethostname(name.data(), name.size() - 1) == 0 ? name.data() : "localhost";
}

bool versionPart(std::string_view text, int position, std::uint16_t& part) {
    for (; position > 0; --position) {
        const std::size_t point = text.find('.');
        if (point == std::string_view::npos) {
            return false;
        }
        text.remove_prefix(point + 1);
    }
    return std::from_chars(text.data(), text.data() + text.size(), part).ec == std::errc();
}

}  // namespace

void setBroker(const CmpiBroker& broker) {
    processBroker = broker.toCMPI();
}

CmpiBroker getBroker() {
    return CmpiBroker(processBroker);
}

std::string getHostName() {
    const auto server = description::current();
    return server->hostName ? *server->hostName : systemHostName();
}

CmpiObjectPath makeLocalPath(CmpiName nameSpace, CmpiName className) {
    auto path = makeCmpiObjectPath(std::move(nameSpace), std::move(className));
    path.setHost(getHostName());
    return path;
}

CmpiObjectPath getComputerSystemPath() {
    auto path = makeLocalPath(computerSystemNamespace, computerSystemClass);
    path.addKey("CreationClassName", computerSystemClass);
    path.addKey("Name", path.getHost());
    return path;
}

bool HeartBeatIndicationsEnabled() {
    return description::current()->switches.heartbeat;
}

bool PerfmonEnabled() {
    return description::current()->switches.perfmon;
}

bool TestIndicationsEnabled() {
    return description::current()->switches.testIndications;
}

void postStatus(const Logger& log, const CmpiContext& context, const CmpiInstance& collection) {
    try {
        const CmpiData& status = collection.getProperty("GroupOperationalStatus").getElements().at(0);
        CmpiMBService(getBroker(), log)
            .invokeMethod(context, getComputerSystemPath(), "PostStatus",
                          {{"ClassName", collection.getClassName().str()}, {"Status", status}});
    } catch (const CmpiStatus& failure) {
        log.warn("could not post the status of %s: %s", collection.getClassName().c_str(), failure.str().c_str());
    }
}

bool validateVersion(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789.") == std::string_view::npos && text.front() != '.' &&
           text.back() != '.' && text.find("..") == std::string_view::npos;
}

bool stringVersionToMajor(std::string_view text, std::uint16_t& part) {
    return versionPart(text, 0, part);
}

bool stringVersionToMinor(std::string_view text, std::uint16_t& part) {
    return versionPart(text, 1, part);
}

bool stringVersionToRevision(std::string_view text, std::uint16_t& part) {
    return versionPart(text, 2, part);
}

}  // namespace ZOK::ZOKUtil
