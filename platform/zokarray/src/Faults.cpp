#include "Faults.h"

#include <mutex>
#include <stdexcept>

#include "description/Description.h"
#include "description/Journal.h"

namespace ZOK {
namespace {

/// The count starts again with each new description.
std::uint64_t numberOfThisRead(const std::shared_ptr<const description::Server>& server) {
    static std::mutex mutex;
    static std::weak_ptr<const description::Server> counted;
    static std::uint64_t reads = 0;

    const std::scoped_lock lock(mutex);
    if (counted.lock() != server) {
        counted = server;
        reads = 0;
    }
    return ++reads;
}

}  // namespace

void failRead(std::string_view name) {
    throw std::runtime_error("storage access failed: " + std::string(name));
}

void countRead(std::string_view name) {
    const std::shared_ptr<const description::Server> server = description::current();
    const std::uint32_t failing = server->faults.nthStorageRead;
    if (failing != 0 && numberOfThisRead(server) == failing) {
        description::journal("fault", {{"read", std::string(name)}, {"number", std::int64_t{failing}}});
        failRead(name);
    }
}

}  // namespace ZOK
