#pragma once

#include <string>
#include <string_view>

namespace ZOK {

enum class LogLevel { Info, Warning, Error, Off };

/// Writes one line a message to standard error: "level source: message".
/// ZOK_LOG names the lowest level that is written: info, warn (the default), error or off.
class Logger {
public:
    Logger() = default;
    explicit Logger(std::string_view name) : _source(name) {}

    void appendLogSource(std::string_view text) { _source += text; }

    /// A copy whose source ends in ":" and the class name.
    Logger forClass(std::string_view className) const;

    [[gnu::format(printf, 2, 3)]] void info(const char* format, ...) const noexcept;
    [[gnu::format(printf, 2, 3)]] void warn(const char* format, ...) const noexcept;
    [[gnu::format(printf, 2, 3)]] void error(const char* format, ...) const noexcept;

    /// For callers whose arguments are costly to work out.
    static bool infoEnabled() noexcept;

    /// Overrides ZOK_LOG for the whole process, and returns the level that held before.
    static LogLevel setLevel(LogLevel level) noexcept;

private:
    std::string _source;
};

}  // namespace ZOK
