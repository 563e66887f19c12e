#pragma once

#include <string>
#include <string_view>

#include "zoklog/Logger.h"

namespace support {

/// Collects standard error for its scope, with the log at the given level. Lines read "level source: message".
class LogCapture {
public:
    explicit LogCapture(ZOK::LogLevel level = ZOK::LogLevel::Info);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// All that has been written since the start or the last take().
    std::string text() const;
    std::string take();

    /// How often a piece of text occurs in text().
    int count(std::string_view piece) const;
    bool has(std::string_view piece) const { return count(piece) > 0; }

private:
    ZOK::LogLevel _levelBefore;
    int _standardError;
    int _file;
    std::size_t _taken = 0;
};

}  // namespace support
