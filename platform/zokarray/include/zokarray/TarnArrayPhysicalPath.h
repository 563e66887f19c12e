#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "zokarray/Record.h"

namespace ZOK {

/// The bay that pathsToUserStr takes for an enclosure.
inline constexpr int noBay = -1;

/// "Port 1I Box 1 Bay 3". What is not known is left out.
std::string pathsToUserStr(const PhysicalPaths& paths, int bay);

/// "1I", or "1E,2E" for two paths.
std::string pathsToPortStr(const PhysicalPaths& paths);

bool isPortInPaths(std::string_view port, const PhysicalPaths& paths);

/// The current paths whose port the old ones lack.
PhysicalPaths findNewTAPhysicalPaths(const PhysicalPaths& old, const PhysicalPaths& current);

/// A record of something that is cabled to the controller.
template <class Reading>
class CabledRecord : public Record<Reading> {
public:
    using Record<Reading>::Record;

    const PhysicalPaths& getPaths() const { return this->now().paths; }

    /// What the caller stored on this copy of the record; empty until then.
    const PhysicalPaths& getLastAllPhysicalPaths() const { return *_lastPaths; }
    void setLastAllPhysicalPaths(PhysicalPaths paths) { _lastPaths = Shared(std::move(paths)); }

private:
    Shared<PhysicalPaths> _lastPaths;
};

}  // namespace ZOK
