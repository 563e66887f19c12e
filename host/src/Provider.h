#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

#include "host/Broker.h"

namespace host {

/// One provider library: loads it and makes its interfaces when they are first needed, and cleans them up.
class Provider {
public:
    Provider(std::string name, std::filesystem::path library, Services& services);

    const std::string& name() const { return _name; }
    const std::filesystem::path& library() const { return _library; }
    bool missing() const { return _missing; }

    /// While the pointer is held the provider is not idle. Throws Error when it cannot be had.
    template <class Interface>
    std::shared_ptr<Interface> interface();

    /// Offers the provider to be unloaded, and returns its answer.
    CMPIrc cleanUpIdle();

    /// After this the provider is not loaded again.
    void shutDown();

private:
    struct Loaded {
        std::unique_ptr<void, int (*)(void*)> handle;
        std::tuple<CMPIInstanceMI*, CMPIAssociationMI*, CMPIMethodMI*, CMPIIndicationMI*> interfaces;
    };

    std::shared_ptr<Loaded> load() const;

    template <class Interface>
    Interface* create(const Loaded& loaded);

    template <class Interface>
    CMPIrc cleanUp(Interface*& interface, bool terminating);

    std::string _name;
    std::filesystem::path _library;
    bool _missing;
    Services& _services;
    std::mutex _mutex;
    std::shared_ptr<Loaded> _loaded;
    bool _shutDown = false;
};

}  // namespace host
