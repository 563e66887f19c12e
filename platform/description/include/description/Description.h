#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "description/BaseServer.h"
#include "description/Storage.h"

/// The hardware that the platform libraries report, as a JSON file describes it: see docs/server-description.md.
namespace ZOK::description {

struct Switches {
    bool heartbeat = false;
    bool perfmon = false;
    bool testIndications = false;
};

/// The ways in which the management processor fails. By default it takes all that it is given.
struct ManagementProcessor {
    bool noAccess = false;
    bool refuseHostName = false;
    bool refuseTraps = false;
    bool refuseEvents = false;
};

/// An instance that the hypervisor's own providers serve.
struct HypervisorInstance {
    struct Key {
        std::string name;
        std::string value;
    };
    struct Property {
        std::string name;
        std::string type = "string";  ///< "string" or "datetime"
        std::string value;
    };

    std::string className;
    std::string nameSpace = "root/cimv2";
    std::vector<Key> keys;
    std::vector<Property> properties;
};

struct Faults {
    /// Counted from 1; 0 for none.
    std::uint32_t nthStorageRead = 0;
    /// Requests for the hypervisor's own instances that fail before they answer, counted from the host's start.
    std::uint32_t hypervisorUnreadable = 0;
    /// The location service cannot list the levels of a location.
    bool locationLists = false;
    /// zokhost keeps date-times as an object manager with a 32-bit clock does.
    bool timeIn32Bits = false;
    BaseServerFaults baseServer;
};

struct Server {
    std::optional<std::string> hostName;
    Switches switches;
    ManagementProcessor managementProcessor;
    std::vector<HypervisorInstance> hypervisorInstances;
    std::optional<readings::System> system;
    std::vector<readings::Blade> blades;
    std::vector<readings::Led> leds;
    std::vector<readings::Firmware> firmware;
    std::vector<Controller> controllers;
    Faults faults;
};

/// Its message names the file and the place in it.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads one file, or throws Error. It has no effect on current().
Server load(const std::string& path);

/// The last good description in the file that ZOK_SERVER names; without one, a server with no hardware. Never null.
std::shared_ptr<const Server> current();

/// Takes up a change of ZOK_SERVER or of its file. A bad file is logged once and changes nothing.
/// While the path and the text stay the same, so does the object that current() gives.
void refresh();

}  // namespace ZOK::description
