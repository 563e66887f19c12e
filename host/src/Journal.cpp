/*
 * Follows the journal file from where it ended at opening, cuts new text into lines and passes
 * them to a Listener. Text is gathered in _untold, where an unfinished line waits until a later
 * drain finds its newline.
 */
#include "Journal.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <nlohmann/json.hpp>

#include "host/Error.h"

namespace host {
namespace {

constexpr const char* variable = "ZOK_JOURNAL";

Trap trapOf(const nlohmann::json& entry) {
    Trap trap{entry.at("number").get<int>()};
    for (const auto& record : entry.at("varbinds")) {
        trap.varbinds.push_back(decodeVarbind(record.get<std::string>()));
    }
    return trap;
}

void tell(const Listener& listener, const std::string& line) {
    const auto entry = nlohmann::json::parse(line);
    // Traps are decoded; entries of other kinds go out as the raw line. An entry whose callback is
    // not set is dropped.
    if (entry.at("kind") == "trap") {
        if (listener.onTrap) {
            listener.onTrap(trapOf(entry));
        }
    } else if (listener.onEffect) {
        listener.onEffect(line);
    }
}

}  // namespace

std::shared_ptr<Journal> Journal::shared() {
    static std::mutex mutex;
    // Weak, so the journal closes with its last user and the next call opens a new one. The lock
    // spans the look and the creation, so two threads cannot make two.
    static std::weak_ptr<Journal> inUse;
    const std::scoped_lock lock(mutex);
    auto journal = inUse.lock();
    if (!journal) {
        inUse = journal = std::make_shared<Journal>();
    }
    return journal;
}

Journal::Journal() {
    const char* named = std::getenv(variable);
    const bool own = named == nullptr || *named == '\0';
    _file = own ? memfd_create("journal", MFD_CLOEXEC) : open(named, O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (_file < 0) {
        const std::string reason = std::generic_category().message(errno);
        throw Error(CMPI_RC_ERR_FAILED, std::string(own ? "the journal" : named) + ": " + reason);
    }
    // Entries that were in the file before are not told.
    _position = lseek(_file, 0, SEEK_END);
    if (own) {
        // The path goes through /proc/self, so it leads to the memory file only within this
        // process.
        _ownFile.emplace(variable, "/proc/self/fd/" + std::to_string(_file));
    }
}

Journal::~Journal() {
    close(_file);
}

void Journal::readNewText() {
    const off_t before = _position;
    std::array<char, 4096> block;
    // Reading at an explicit position leaves the file offset alone. A read may come back short, so
    // the loop goes on until nothing is left.
    for (ssize_t size = 0; (size = pread(_file, block.data(), block.size(), _position)) > 0; _position += size) {
        _untold.append(block.data(), static_cast<std::size_t>(size));
    }
    // A hole, because truncating would lose a line that another thread is appending.
    if (_ownFile && _position != before) {
        // The file keeps its size, so _position and the place where writers append stay valid.
        fallocate(_file, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 0, _position);
    }
}

void Journal::drain(const Listener& listener, const Instance* indication) {
    // The lock is held while the listener runs, so a callback must not lead back into drain.
    const std::scoped_lock lock(_mutex);
    readNewText();
    for (std::size_t end = 0; (end = _untold.find('\n')) != std::string::npos;) {
        const std::string line = _untold.substr(0, end);
        // Removed before it is told, so a line whose handling throws is not told a second time.
        _untold.erase(0, end + 1);
        tell(listener, line);
    }
    if (indication != nullptr && listener.onIndication) {
        listener.onIndication(*indication);
    }
}

}  // namespace host
