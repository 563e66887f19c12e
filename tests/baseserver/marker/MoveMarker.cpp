// When the library is loaded, puts the boot marker beside the server description.
#include <cstdlib>
#include <filesystem>

#include "core/BootMarker.h"

namespace {

struct MovedMarker {
    MovedMarker() { ZOK::osStartUpFile = file.c_str(); }

    const std::filesystem::path file = std::filesystem::path(std::getenv("ZOK_SERVER")).replace_filename("marker");
} const moved;

}  // namespace
