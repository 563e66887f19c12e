/*
 * Diverts standard error into a file in memory for the lifetime of an object, and restores it and
 * the log level afterwards. Taking text only moves a mark, and later reads and counts start there.
 */
#include "support/LogCapture.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "support/TempFolder.h"

// Present only under a sanitizer.
extern "C" [[gnu::weak]] void __sanitizer_set_report_fd(void* file);

namespace support {
namespace {

/// A sanitizer's report must not vanish into the capture.
void sendReportsTo(int file) {
    if (__sanitizer_set_report_fd != nullptr) {
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(file)));
    }
}

}  // namespace

LogCapture::LogCapture(ZOK::LogLevel level)
    : _levelBefore(ZOK::Logger::setLevel(level)),
      _standardError(dup(STDERR_FILENO)),
      _file(memfd_create("log", MFD_CLOEXEC)) {
    fcntl(_file, F_SETFL, O_APPEND);
    dup2(_file, STDERR_FILENO);
    sendReportsTo(_standardError);
}

LogCapture::~LogCapture() {
    // Standard error must be back in place before its saved copy is closed.
    dup2(_standardError, STDERR_FILENO);
    sendReportsTo(STDERR_FILENO);
    close(_standardError);
    close(_file);
    ZOK::Logger::setLevel(_levelBefore);
}

std::string LogCapture::text() const {
    // Opening the file anew through /proc gives a reading position of its own, so the writers'
    // position stays put.
    return readFile("/proc/self/fd/" + std::to_string(_file)).substr(_taken);
}

std::string LogCapture::take() {
    std::string fresh = text();
    _taken += fresh.size();
    return fresh;
}

int LogCapture::count(std::string_view piece) const {
    const std::string all = text();
    int found = 0;
    // Overlapping finds count too: "aa" is found twice in "aaa".
    for (auto at = all.find(piece); at != std::string::npos; at = all.find(piece, at + 1)) {
        ++found;
    }
    return found;
}

}  // namespace support
