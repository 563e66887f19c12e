#pragma once

#include <sys/types.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "host/Listener.h"
#include "host/ScopedVariable.h"

namespace host {

/// Reads the journal in which the platform records its effects on the hardware.
/// When the user has set ZOK_JOURNAL it follows that file. Otherwise the journal is a file in memory, which gives up
/// what has been read and cannot be left behind.
class Journal {
public:
    /// The environment names one journal, so the object managers of a process share it.
    static std::shared_ptr<Journal> shared();

    Journal();
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    /// Tells the listener of every entry that is new, and then of the indication, if there is one.
    void drain(const Listener& listener, const Instance* indication = nullptr);

private:
    void readNewText();

    std::mutex _mutex;
    int _file = -1;
    off_t _position = 0;
    std::string _untold;
    std::optional<ScopedVariable> _ownFile;
};

}  // namespace host
