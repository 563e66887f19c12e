#include "Identities.h"

#include <algorithm>
#include <map>

namespace ZOK::description {
namespace {

/// Where each identity of one kind was first seen.
class Seen {
public:
    explicit Seen(std::string_view what) : _what(what) {}

    /// `place` is that of the thing, `field` that of its identity within it.
    void add(std::string identity, const std::string& place, std::string_view field = "") {
        const auto [first, added] = _places.try_emplace(std::move(identity), place);
        if (!added) {
            throw Error(place + std::string(field) + ": the same " + std::string(_what) + " as " + first->second);
        }
    }

private:
    std::string_view _what;
    std::map<std::string, std::string> _places;
};

std::string element(const std::string& list, std::size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) {
        return static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
    });
    return text;
}

/// Texts hold no NUL, so that it can join them.
std::string joined(const std::vector<std::string>& parts) {
    std::string identity;
    for (const std::string& part : parts) {
        identity.append(part).push_back('\0');
    }
    return identity;
}

/// Class, namespace and key names are alike in any case, key values only as they stand; keys come in any order.
std::string pathOf(const HypervisorInstance& instance) {
    std::vector<std::string> keys;
    for (const HypervisorInstance::Key& key : instance.keys) {
        keys.push_back(joined({lowerCase(key.name), key.value}));
    }
    std::ranges::sort(keys);
    keys.insert(keys.begin(), {lowerCase(instance.nameSpace), lowerCase(instance.className)});
    return joined(keys);
}

void refuseRepeats(const Controller& controller, const std::string& place) {
    Seen ports("name");
    const std::vector<std::string> names = controller.data.ports.value_or(std::vector<std::string>());
    for (std::size_t i = 0; i < names.size(); ++i) {
        ports.add(names[i], element(place + ".ports", i));
    }
    Seen boxes("box");
    for (std::size_t i = 0; i < controller.enclosures.size(); ++i) {
        boxes.add(std::to_string(controller.enclosures[i].box), element(place + ".enclosures", i), ".box");
    }
    // Whatever their serial numbers, two disks cannot sit in one bay.
    Seen places("box and bay");
    for (std::size_t i = 0; i < controller.disks.size(); ++i) {
        const readings::Disk& disk = controller.disks[i];
        places.add(std::to_string(disk.box) + ":" + std::to_string(disk.bay), element(place + ".disks", i));
    }
}

}  // namespace

void refuseRepeatedIdentities(const Server& server) {
    for (std::size_t i = 0; i < server.controllers.size(); ++i) {
        refuseRepeats(server.controllers[i], element("controllers", i));
    }

    constexpr unsigned bayShift = 24;
    Seen bays("bay");
    for (std::size_t i = 0; i < server.blades.size(); ++i) {
        if (const std::optional<unsigned> oemInformation = server.blades[i].oemInformation) {
            bays.add(std::to_string(*oemInformation >> bayShift), element("blades", i), ".oemInformation");
        }
    }

    Seen paths("path");
    for (std::size_t i = 0; i < server.hypervisorInstances.size(); ++i) {
        paths.add(pathOf(server.hypervisorInstances[i]), element("hypervisorInstances", i));
    }
}

}  // namespace ZOK::description
