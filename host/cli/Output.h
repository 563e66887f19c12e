#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <string>

#include "host/Registration.h"
#include "host/Trap.h"
#include "host/Value.h"

namespace host {

/// Where the command's results go.
class Output {
public:
    virtual ~Output() = default;

    virtual void instance(const Instance& instance) = 0;
    virtual void path(const Path& path) = 0;
    virtual void count(const RegisteredClass& registered, std::size_t instances) = 0;
    virtual void methodResult(const MethodResult& result) = 0;
    virtual void indication(const Instance& indication) = 0;
    virtual void trap(const Trap& trap) = 0;
    /// Sets apart what follows, for a reader.
    virtual void heading(const std::string& title) = 0;
    virtual void error(const std::exception& error) = 0;
};

/// Aligned, for people; errors go to standard error.
std::unique_ptr<Output> makeTextOutput();
/// One JSON object a line, errors too.
std::unique_ptr<Output> makeJsonOutput();

}  // namespace host
