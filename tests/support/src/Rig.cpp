/*
 * Puts a described server on disk, points the providers at it and records what they send out. The
 * surroundings are built before the object manager and destroyed after it, so the file and
 * variable are there when providers load, and the callbacks have a live recorder until the last
 * one is gone. A pass saves the edited description first and then runs the providers. One lock
 * guards the recorded events, and each take empties its own list.
 */
#include "support/Rig.h"

#include <utility>

#include "description/Description.h"

namespace support {
namespace {

constexpr const char* descriptionFile = "server.json";

Json parsed(const std::string& content) {
    return Json::parse(content, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

// Reports the count as well, so a failure tells none from too many.
host::Instance theOne(std::vector<host::Instance> found, const std::string& what) {
    if (found.size() != 1) {
        throw std::runtime_error(std::to_string(found.size()) + " instances in place of one: " + what);
    }
    return std::move(found.front());
}

}  // namespace

Json sample(const std::string& name) {
    return parsed(readFile(std::filesystem::path(ZOK_SERVERS_DIR) / (name + ".json")));
}

// A JSON string is taken as the text of a description and parsed; any other value is used as it
// is.
Surroundings::Surroundings(const Json& hardware)
    : _hardware(hardware.is_string() ? parsed(hardware.get<std::string>()) : hardware),
      _serverVariable("ZOK_SERVER", _folder.path() / descriptionFile) {
    save();
}

// The platform would only log a mistake in a description, and go on with the one before.
void Surroundings::save() {
    // A null description is written as an empty object. The load that follows only validates: if
    // it throws, the new text is already in place.
    saveText(_hardware.is_null() ? "{}" : _hardware.dump());
    ZOK::description::load(_folder.path() / descriptionFile);
}

void Surroundings::saveText(std::string_view content) {
    // Setting the variable on each write makes this rig's file the current one again after another
    // rig has been made.
    _serverVariable.set(_folder.write(descriptionFile, content));
}

template <class Event>
void Surroundings::record(std::vector<Event>& events, const Event& event, std::string line) {
    // Event and order line go in under one lock, so the order agrees with the lists even if
    // callbacks come from several threads.
    const std::scoped_lock lock(_mutex);
    events.push_back(event);
    _order.push_back(std::move(line));
}

host::Setup Surroundings::setup(const RigOptions& options) {
    host::Setup setup{ZOK_BUILD_DIR, options.providers, options.libraries};
    for (const std::string provider : {baseProvider, storageProvider}) {
        const auto built = setup.prefix / "lib" / ("lib" + provider + ".so");
        // A library named in the options wins, because try_emplace keeps an entry that is already
        // there.
        auto& library = setup.libraries.try_emplace(provider, built).first->second;
        if (options.ownCopies && std::filesystem::exists(library)) {
            const auto copy = _folder.path() / built.filename();
            // The loader treats a file at another path as another library with its own static
            // data, which is what separates two rigs.
            std::filesystem::copy_file(library, copy);
            library = copy;
        }
    }
    setup.listener.onIndication = [this](const host::Instance& indication) {
        record(_indications, indication, "indication " + indication.path.className);
    };
    setup.listener.onTrap = [this](const host::Trap& trap) {
        record(_traps, trap, "trap " + std::to_string(trap.number));
    };
    setup.listener.onEffect = [this](const std::string& line) {
        const Json entry = parsed(line);
        record(_effects, entry, entry.at("kind"));
    };
    return setup;
}

std::vector<host::Instance> Surroundings::takeIndications() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_indications, {});
}

std::vector<host::Trap> Surroundings::takeTraps() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_traps, {});
}

std::vector<Json> Surroundings::takeJournal(std::string_view kind) {
    const std::scoped_lock lock(_mutex);
    std::vector<Json> taken;
    // The list is emptied first, then entries of other kinds go back in their old order for a
    // later call.
    for (Json& entry : std::exchange(_effects, {})) {
        (entry.at("kind").get<std::string>() == kind ? taken : _effects).push_back(std::move(entry));
    }
    return taken;
}

Text Surroundings::takeOrder() {
    const std::scoped_lock lock(_mutex);
    return Text(std::exchange(_order, {}));
}

Rig::Rig(const Json& hardware, RigOptions options)
    : Surroundings(hardware), ObjectManager(setup(options)), _options(std::move(options)) {
    if (!_options.lazy) {
        for (const std::string& provider : providers()) {
            start(provider);
        }
    }
}

Rig Rig::afresh() {
    RigOptions options = _options;
    // Copies are needed because the libraries already loaded keep their state. The new rig gets
    // unsaved edits as well.
    options.ownCopies = true;
    return Rig(hardware(), std::move(options));
}

void Rig::pass() {
    save();
    ObjectManager::pass();
}

void Rig::pass(std::string_view provider) {
    save();
    ObjectManager::pass(provider);
}

host::Instance Rig::only(std::string_view className) {
    return theOne(instances(className), std::string(className));
}

host::Instance Rig::only(std::string_view className, std::string_view property, std::string_view value) {
    const host::Value wanted{std::string(value)};
    std::vector<host::Instance> found = instances(className);
    // The presence test comes first, so an instance without the property is dropped and not asked
    // for its value.
    std::erase_if(found, [&](const host::Instance& each) { return !each.has(property) || each[property] != wanted; });
    return theOne(std::move(found), std::string(className) + " with " + std::string(property) + ' ' + toText(wanted));
}

}  // namespace support
