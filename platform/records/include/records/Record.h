#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace ZOK {

/// An immutable value that its copies share. Without one it reads as T's default.
template <class T>
class Shared {
public:
    Shared() = default;
    explicit Shared(T value) : _value(std::make_shared<const T>(std::move(value))) {}

    const T& operator*() const { return _value ? *_value : blank(); }
    const T* operator->() const { return &**this; }

private:
    static const T& blank() {
        static const T value{};
        return value;
    }

    std::shared_ptr<const T> _value;
};

/// The base of every record: one reading of the hardware, which never changes and is cheap to copy.
template <class Reading>
class Record {
public:
    Record() = default;
    explicit Record(Reading reading) : _reading(std::move(reading)) {}

    bool holds(const Reading& reading) const { return *_reading == reading; }

protected:
    const Reading& now() const { return *_reading; }

    /// The getters that can fail return 0 when they filled `out`, and otherwise leave it alone.
    template <class T>
    static int fill(T& out, const std::optional<T>& value) {
        if (!value) {
            return -1;
        }
        out = *value;
        return 0;
    }

private:
    Shared<Reading> _reading;
};

}  // namespace ZOK
