#include "description/Journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "zoklog/Logger.h"

namespace ZOK::description {
namespace {

/// One write, so that the lines of several threads do not mix.
bool append(const char* path, const std::string& line) {
    const int file = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        return false;
    }
    const ssize_t written = write(file, line.data(), line.size());
    close(file);
    return written == static_cast<ssize_t>(line.size());
}

}  // namespace

void journal(std::string_view kind, std::initializer_list<JournalField> fields) {
    const char* path = std::getenv("ZOK_JOURNAL");
    if (path == nullptr || *path == '\0') {
        return;
    }
    nlohmann::ordered_json entry{{"kind", kind}};
    for (const JournalField& field : fields) {
        std::visit([&](const auto& value) { entry[std::string(field.name)] = value; }, field.value);
    }
    if (!append(path, entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n')) {
        Logger("description").error("%s: cannot append to the journal", path);
    }
}

}  // namespace ZOK::description
