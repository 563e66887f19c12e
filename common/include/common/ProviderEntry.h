// What the entry code needs from the provider library that it is compiled into.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zokbase/CmpiManagedInstance.h"
#include "zokcmpi/CmpiProvider.h"

namespace ZOK {

/// Tells the platform in which namespace to call "PerformWork", and how often.
class AutoStart : public CmpiManagedInstance {
public:
    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

protected:
    /// `stagger` is the number of seconds by which this provider's passes trail those of the others.
    AutoStart(const Logger& log, std::string_view ns, std::string_view className, std::uint16_t stagger);

private:
    std::uint16_t _stagger;
    std::string _startedHostName;
};

// Each library defines these three.
const char* providerName();
std::unique_ptr<AutoStart> createAutostartInstance(const Logger& log);
std::unique_ptr<CmpiProvider> createProvider(const CmpiBroker& broker, const Logger& log);

}  // namespace ZOK
