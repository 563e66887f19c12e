#include "zoklog/Logger.h"

#include <array>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace ZOK {
namespace {

constexpr std::array levelNames{"info", "warn", "error", "off"};

LogLevel levelFromEnvironment() noexcept {
    const char* wanted = std::getenv("ZOK_LOG");
    for (std::size_t i = 0; wanted != nullptr && i < levelNames.size(); ++i) {
        if (std::string_view(wanted) == levelNames[i]) {
            return static_cast<LogLevel>(i);
        }
    }
    return LogLevel::Warning;
}

std::atomic<LogLevel> threshold{levelFromEnvironment()};

bool enabled(LogLevel level) noexcept {
    return level >= threshold.load(std::memory_order_relaxed);
}

[[gnu::format(printf, 3, 0)]] void write(LogLevel level, const std::string& source, const char* format,
                                         std::va_list arguments) noexcept {
    char* text = nullptr;
    int length = enabled(level) ? vasprintf(&text, format, arguments) : -1;
    if (length < 0) {
        return;
    }
    const std::unique_ptr<char, decltype(&std::free)> owner(text, &std::free);
    if (length > 0 && text[length - 1] == '\n') {
        --length;
    }
    // One call, so that the lines of several threads do not mix.
    std::fprintf(stderr, "%s %s: %.*s\n", levelNames[static_cast<std::size_t>(level)], source.c_str(), length, text);
}

}  // namespace

Logger Logger::forClass(std::string_view className) const {
    Logger copy;
    copy._source.reserve(_source.size() + 1 + className.size());
    copy.appendLogSource(_source);
    copy.appendLogSource(":");
    copy.appendLogSource(className);
    return copy;
}

void Logger::info(const char* format, ...) const noexcept {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Info, _source, format, arguments);
    va_end(arguments);
}

void Logger::warn(const char* format, ...) const noexcept {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Warning, _source, format, arguments);
    va_end(arguments);
}

void Logger::error(const char* format, ...) const noexcept {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Error, _source, format, arguments);
    va_end(arguments);
}

bool Logger::infoEnabled() noexcept {
    return enabled(LogLevel::Info);
}

LogLevel Logger::setLevel(LogLevel level) noexcept {
    return threshold.exchange(level);
}

}  // namespace ZOK
