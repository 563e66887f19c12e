#pragma once

#include <optional>
#include <string>

namespace host {

/// Sets an environment variable, and puts back what was there before.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::string& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

    /// Leaves the environment alone when it has this value already, as other threads may be reading it.
    void set(const std::string& value) const;

private:
    std::string _name;
    std::optional<std::string> _before;
};

}  // namespace host
