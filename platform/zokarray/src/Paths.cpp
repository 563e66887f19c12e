#include <algorithm>
#include <iterator>

#include "zokarray/TarnArrayPhysicalPath.h"

namespace ZOK {

std::string pathsToUserStr(const PhysicalPaths& paths, int bay) {
    // Callers tell inside from outside by the capitals I, E and X of the port names, so these words have none.
    std::string text;
    if (!paths.empty()) {
        text = "Port " + pathsToPortStr(paths) + " Box " + std::to_string(paths.front().box);
    }
    if (bay != noBay) {
        text.append(text.empty() ? "Bay " : " Bay ").append(std::to_string(bay));
    }
    return text;
}

std::string pathsToPortStr(const PhysicalPaths& paths) {
    std::string text;
    for (const TarnArrayPhysicalPath& path : paths) {
        text.append(&path == &paths.front() ? "" : ",").append(path.port);
    }
    return text;
}

bool isPortInPaths(std::string_view port, const PhysicalPaths& paths) {
    return std::ranges::any_of(paths, [&](const TarnArrayPhysicalPath& path) { return path.port == port; });
}

PhysicalPaths findNewTAPhysicalPaths(const PhysicalPaths& old, const PhysicalPaths& current) {
    PhysicalPaths added;
    std::ranges::copy_if(current, std::back_inserter(added),
                         [&](const TarnArrayPhysicalPath& path) { return !isPortInPaths(path.port, old); });
    return added;
}

}  // namespace ZOK
