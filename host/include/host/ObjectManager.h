#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Broker.h"
#include "host/Error.h"
#include "host/Listener.h"
#include "host/Registration.h"
#include "host/Value.h"

namespace host {

class Hypervisor;
class Journal;
class Provider;

struct Setup {
    /// Holds share/zok/providers.reg and, under lib/, the libraries that it names.
    std::filesystem::path prefix;
    /// The providers to serve; none stands for all.
    std::vector<std::string> providers;
    /// By provider, a library file to load in place of the registered one.
    std::map<std::string, std::filesystem::path> libraries;
    Listener listener;
};

/// An empty text is no filter. A request for references has only the result class and the role.
struct Filters {
    std::string associationClass;
    std::string resultClass;
    std::string role;
    std::string resultRole;
};

/// What an autostart instance asks for.
struct Worker {
    Path target;
    std::chrono::seconds interval;
    std::chrono::seconds stagger;
};

enum class IndicationRequest { AuthorizeFilter, MustPoll, ActivateFilter, DeactivateFilter, Enable, Disable };

/// Loads providers when they are first needed and passes them the requests of clients and of one another.
/// Requests may come on many threads at once; each throws Error when it fails. A path without a namespace lies in
/// that of its class, and a class name may begin with "namespace:".
class ObjectManager : private Services {
public:
    explicit ObjectManager(Setup setup);
    ~ObjectManager() override;

    const Registration& registration() const { return _registration; }

    /// The providers that are served and whose library is there, in the order of the table.
    std::vector<std::string> providers() const;
    /// Their classes, but for the indications.
    std::vector<RegisteredClass> classes() const;
    /// Requests for the classes of these libraries fail; all else goes on without them.
    std::vector<std::filesystem::path> missingLibraries() const;

    std::vector<Instance> instances(std::string_view className, const PropertyList& properties = {});
    std::vector<Path> names(std::string_view className);
    Instance get(const Path& path, const PropertyList& properties = {});

    void create(const Instance& instance);
    void modify(const Instance& instance);
    void remove(const Path& path);
    std::vector<Instance> query(std::string_view className, const std::string& text, const std::string& language);

    std::vector<Instance> associators(const Path& path, const Filters& filters = {},
                                      const PropertyList& properties = {});
    std::vector<Path> associatorNames(const Path& path, const Filters& filters = {});
    std::vector<Instance> references(const Path& path, const Filters& filters = {},
                                     const PropertyList& properties = {});
    std::vector<Path> referenceNames(const Path& path, const Filters& filters = {});

    MethodResult invoke(const Path& path, const std::string& method, const Properties& in = {});

    /// One for each autostart instance of the provider.
    std::vector<Worker> workers(std::string_view provider);
    void work(const Worker& worker);
    /// One worker pass of one provider, or of each in turn.
    void pass(std::string_view provider);
    void pass();

    /// Subscribes to every indication class, or ends that.
    void indicationsOn();
    void indicationsOff();
    /// One step of a subscription. A step that concerns a filter is taken for each indication class of the provider.
    void request(std::string_view provider, IndicationRequest step);

    /// Loads a provider ahead of its first request.
    void start(std::string_view provider);
    /// Offers an idle provider to be unloaded, and returns its answer: on OK it has been.
    CMPIrc cleanUpIdle(std::string_view provider);
    /// Cleans up and unloads every provider for good. No request may be under way.
    void shutdown();

    /// While set, every delivery of an indication fails with code 1.
    void refuseDeliveries(bool refuse) { _refuseDeliveries = refuse; }
    BrokerFault& brokerFault() override { return _brokerFault; }

    /// For a Call of one's own, in which the broker routes requests as it does for a provider.
    Services* services() { return this; }

private:
    Instance getInstance(const Path& path, const PropertyList& properties) override;
    std::vector<Instance> enumerateInstances(const Path& classPath, const PropertyList& properties) override;
    MethodResult invokeMethod(const Path& path, const std::string& method, const Properties& in) override;
    void deliverIndication(const Instance& indication) override;
    bool isA(std::string_view className, std::string_view ancestor) const override;

    Provider* findProvider(std::string_view name) const;
    Provider& providerNamed(std::string_view name) const;
    [[noreturn]] void refuseClass(const Path& path) const;
    Path located(Path path) const;
    Provider& providerOf(const Path& path) const;
    std::vector<Path> concreteClasses(const Path& classPath) const;

    template <class Interface, class Body>
    Returned call(Provider& provider, const Body& body);
    template <class Table, class Slot, class... Arguments>
    Returned ask(Provider& provider, Slot Table::*slot, const Path& path, const Arguments&... arguments);
    template <class Slot, class... Arguments>
    Returned askClasses(Slot slot, const Path& classPath, const Arguments&... arguments);
    template <class Slot, class... Arguments>
    Returned askNamespace(Slot slot, const Path& path, const Arguments&... arguments);

    Registration _registration;
    Listener _listener;
    std::shared_ptr<Journal> _journal;
    std::vector<std::unique_ptr<Provider>> _providers;
    std::unique_ptr<Hypervisor> _hypervisor;
    BrokerFault _brokerFault;
    std::atomic<bool> _refuseDeliveries = false;
};

}  // namespace host
