// An object manager on a described server, and the files that describe one.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "description/Description.h"
#include "host/ObjectManager.h"
#include "host/ScopedVariable.h"

namespace bench {

inline constexpr const char* diskClass = "ZOK_TADiskDrive";

/// Throws unless the measured work was really done.
void require(bool done, const char* what);

/// A description in a temporary file.
class ServerFile {
public:
    explicit ServerFile(const std::string& description);
    ~ServerFile();
    ServerFile(const ServerFile&) = delete;
    ServerFile& operator=(const ServerFile&) = delete;

    const std::string& path() const { return _path; }
    void rewrite(const std::string& description) const;

    /// Every pass reads a young file anew. After this wait, none that exists now is young.
    static void letSettle();

private:
    std::string _path;
};

/// The hardware of the process. Descriptions are read and freed here, so that neither falls into a measurement.
class Hardware {
public:
    explicit Hardware(const ServerFile& file) : Hardware(file.path()) {}
    explicit Hardware(const std::string& descriptionPath);

    void become(const ServerFile& file);

private:
    host::ScopedVariable _variable;
    std::shared_ptr<const ZOK::description::Server> _former;
};

/// A base, so that it is still there when providers send their last indications at shutdown.
struct Tally {
    std::size_t indications = 0;
};

/// Starts every provider but that of the storage, which is the one under measurement. One at a time in a process.
class Machine : public Hardware, private Tally, public host::ObjectManager {
public:
    explicit Machine(const ServerFile& file) : Machine(file.path()) {}
    explicit Machine(const std::string& descriptionPath);

    void startStorage();
    /// Starts it, subscribes to its indications and runs the first pass.
    void bringUpStorage();
    void storagePass();

    const std::vector<std::string>& storageClasses() const { return _storageClasses; }
    /// Enumerates every class of the storage provider, and returns the number of instances.
    std::size_t enumerateStorage();
    int diskCount() { return static_cast<int>(names(diskClass).size()); }
    std::size_t indicationCount() const { return indications; }

private:
    std::vector<std::string> _storageClasses;
    host::Worker _worker{};
};

}  // namespace bench
