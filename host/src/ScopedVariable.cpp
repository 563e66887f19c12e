/*
 * Gives an environment variable a value for the lifetime of an object, then restores the earlier
 * value or unsets the variable.
 */
#include "host/ScopedVariable.h"

#include <cstdlib>

namespace host {

ScopedVariable::ScopedVariable(std::string name, const std::string& value) : _name(std::move(name)) {
    if (const char* before = std::getenv(_name.c_str())) {
        _before = before;
    }
    set(value);
}

ScopedVariable::~ScopedVariable() {
    if (_before) {
        set(*_before);
    } else {
        unsetenv(_name.c_str());
    }
}

void ScopedVariable::set(const std::string& value) const {
    const char* now = std::getenv(_name.c_str());
    // setenv() is skipped when the value is already right, which leaves the environment untouched.
    if (now == nullptr || now != value) {
        setenv(_name.c_str(), value.c_str(), 1);
    }
}

}  // namespace host
