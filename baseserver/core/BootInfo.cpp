/*
 * Reads the caption and last start time of the running hypervisor image over CIM and turns the
 * time's text into a `time_t` on demand.
 */
#include "core/BootInfo.h"

#include "common/Text.h"
#include "zokbase/ZOKUtil.h"
#include "zokcmpi/CmpiStatus.h"

namespace ZOK {

std::optional<std::time_t> BootInfo::bootUpTime() const {
    try {
        const CmpiDateTime time = makeCmpiDateTime(lastBootUpTime);
        // A CIM date-time may also hold a duration, which names no moment and therefore counts as
        // no boot time.
        return time.isInterval() ? std::nullopt : std::optional(time.getTimeT());
    } catch (const CmpiStatus&) {
        return std::nullopt;
    }
}

void BootInfo::storeIn(SystemRecord& system) const {
    if (const auto time = bootUpTime()) {
        system.setLastBootUpTime(*time);
    }
    // The caption is stored even when the time could not be read.
    system.setHostOSCaption(hostOSCaption);
}

namespace {

/// Empty when the image gives none that reads as a text: the caption holds without it.
std::string lastStartTimeOf(const CmpiInstance& image) {
    try {
        return image.getProperty("LastStartTime").getText();
    } catch (const CmpiStatus&) {
        return {};
    }
}

}  // namespace

BootInfo getHypervisorBootInfo(const Logger& log, const CmpiContext& context) {
    const CmpiMBService broker(ZOKUtil::getBroker(), log);
    // This call stays outside the `try` so that its CmpiStatus reaches the caller, who can ask
    // again later.
    const CmpiEnumeration images =
        broker.enumInstances(context, makeCmpiObjectPath("root/cimv2", "VMware_HypervisorSoftwareIdentity"));
    try {
        for (const CmpiInstance& image : images) {
            const std::string caption = image.getProperty("ElementName").getText();
            // The alternate boot bank is not the running image; the first image without that text
            // wins.
            if (!contains(caption, "Alt Boot Bank")) {
                const std::string started = lastStartTimeOf(image);
                log.info("VMware Caption: %s, Last Boot Up Time: %s", caption.c_str(), started.c_str());
                return {caption, started};
            }
        }
    } catch (...) {
        // The server is worth serving without the two.
    }
    return {};
}

}  // namespace ZOK
