/*
 * Asks an object manager for the same objects in several ways and collects each contradiction as a
 * line of text. A first round enumerates the registered classes, fetches each distinct path again
 * and notes what the associations point to. A second round walks from the noted ends and compares
 * the answers with what the first saw. The rounds cannot be merged, because an end is known in
 * full only after the last association class has been enumerated. A request that fails with a host
 * error becomes a problem too, and the check goes on.
 */
#include "support/Consistency.h"

#include <algorithm>
#include <map>
#include <set>

#include "host/Text.h"
#include "support/Text.h"

namespace support {
namespace {

using host::Instance;
using host::Path;

constexpr std::size_t problemsShown = 10;

/// The key of a serial-less disk's statistics is its box and bay alone, which two controllers can have in common;
/// that of its extent view is its model alone.
bool maySharePath(const Path& path) {
    // The DeviceID ends with model and serial number, as in "CVVC_TAStorageExtent-M2-C1", so a
    // disk without a serial number leaves the dash at the end.
    if (path.className == "CVVC_TAStorageExtent") {
        return path["DeviceID"].string().ends_with('-');
    }
    if (path.className == "ZOK_TADiskDriveMediaAccessStatData") {
        return maySharePath(path["Stats"].reference());
    }
    const std::string prefix = "ZOK_TAMediaAccessStatData-";
    // Only digits, colons and dashes after the prefix, as in "1:2", mean that the path can be
    // shared. One other character, such as a letter of a serial number, makes it count as unique.
    return path.className == "ZOK_TAMediaAccessStatData" &&
           path["InstanceID"].string().find_first_not_of("-0123456789:", prefix.size()) == std::string::npos;
}

// The clock can move on between the enumeration and the get, so both sides lose it before they are
// compared.
Instance withoutClock(Instance instance) {
    std::erase_if(instance.properties, [](const host::Property& each) { return each.name == "LocalDateTime"; });
    return instance;
}

/// What walking from an instance must give, going by the enumerated associations.
struct End {
    // Kept because a walk needs a real path, while the map of ends is keyed by the printed form.
    Path path;
    std::set<std::string> references;
    std::set<std::string> associators;
};

class Check {
public:
    explicit Check(host::ObjectManager& manager) : _manager(manager), _classes(manager.classes()) {
        for (const auto& each : _classes) {
            attempt(each.name, [&] { checkClass(each); });
        }
        for (const auto& end : _ends) {
            attempt(end.first, [&] { checkEnd(end.first, end.second); });
        }
    }

    const std::vector<std::string>& problems() const { return _problems; }

private:
    // Only host::Error is turned into a problem; another exception leaves the whole check. An
    // error skips the rest of its own step, and the next class or end still gets its turn.
    void attempt(const std::string& subject, const std::function<void()>& step) {
        if (const std::string result = outcome(step); result != "ok") {
            _problems.push_back(subject + " fails: " + result);
        }
    }

    void compare(const std::string& subject, const Text& actual, const Text& expected) {
        if (actual != expected) {
            // The comparison has left the difference in the left operand, so printing "actual"
            // shows what differs. It must therefore stay on the left.
            _problems.push_back(subject + ' ' + testing::PrintToString(actual));
        }
    }

    void checkClass(const host::RegisteredClass& registered) {
        const std::vector<Path> names = _manager.names(registered.name);
        std::vector<Instance> instances = _manager.instances(registered.name);
        // Compares position by position, so the two enumerations must also agree in order.
        if (!std::ranges::equal(names, instances, {}, {}, &Instance::path)) {
            _problems.push_back(registered.name + " enumerates other names than instances");
            return;
        }
        for (Instance& instance : instances) {
            const std::string name = toText(instance.path);
            if (registered.kind == host::ClassKind::Association) {
                // Must come before the get check, which moves the instance away.
                noteEnds(name, instance);
            }
            if (_names.insert(name).second) {
                attempt("getting " + name, [&] { checkGet(name, withoutClock(std::move(instance))); });
            } else if (!maySharePath(instance.path)) {
                _problems.push_back(name + " appears twice");
            }
        }
    }

    void checkGet(const std::string& name, const Instance& enumerated) {
        const Instance fetched = withoutClock(_manager.get(enumerated.path));
        if (fetched.path != enumerated.path) {
            _problems.push_back("getting " + name + " gives " + toText(fetched.path));
        } else if (fetched != enumerated && !maySharePath(enumerated.path)) {
            // With a shared path the get may find the other object, so only the path is compared
            // then, not the content.
            compare("getting " + name + " gives another instance", text(fetched), text(enumerated));
        }
    }

    void noteEnds(const std::string& name, const Instance& association) {
        std::vector<std::string> targets;
        for (const host::Property& key : association.path.keys) {
            if (association[key.name] != key.value) {
                _problems.push_back(name + " has another " + key.name + " as a property than as a key");
            }
            targets.push_back(toText(key.value.reference()));
        }
        for (std::size_t from = 0; from < targets.size(); ++from) {
            End& end = _ends[targets[from]];
            // An end without references has just been made by the lookup above, so it still needs
            // its path.
            if (end.references.empty()) {
                end.path = association.path.keys[from].value.reference();
            }
            end.references.insert(name);
            // Each end gets the others as associators: with keys A and B, A must lead to B and B
            // to A.
            for (std::size_t to = 0; to < targets.size(); ++to) {
                if (to != from) {
                    end.associators.insert(targets[to]);
                }
            }
        }
    }

    /// The computer system is not there when the storage provider runs alone.
    bool isLeftOut(const Path& path) const {
        return path.className == "ZOK_ComputerSystem" &&
               std::ranges::count(_classes, path.className, &host::RegisteredClass::name) == 0;
    }

    void checkEnd(const std::string& name, const End& end) {
        if (!_names.contains(name) && !isLeftOut(end.path)) {
            _problems.push_back(*end.references.begin() + " refers to " + name + ", which is not enumerated");
        }
        checkWalk("references of " + name, _manager.referenceNames(end.path), end.references);
        checkWalk("associators of " + name, _manager.associatorNames(end.path), end.associators);
    }

    void checkWalk(const std::string& subject, const std::vector<Path>& found, const std::set<std::string>& expected) {
        std::vector<std::string> names;
        for (const Path& path : found) {
            std::string name = toText(path);
            // A repeat is dropped only where paths can be shared. Any other repeat stays in the
            // list and shows up as an unexpected line, since the expected set holds each name
            // once.
            if (!maySharePath(path) || std::ranges::count(names, name) == 0) {
                names.push_back(std::move(name));
            }
        }
        std::ranges::sort(names);
        compare(subject, Text(std::move(names)), Text({expected.begin(), expected.end()}));
    }

    host::ObjectManager& _manager;
    std::vector<host::RegisteredClass> _classes;
    std::set<std::string> _names;
    std::map<std::string, End> _ends;
    std::vector<std::string> _problems;
};

}  // namespace

testing::AssertionResult consistent(host::ObjectManager& manager) {
    const Check check(manager);
    const auto& problems = check.problems();
    if (problems.empty()) {
        return testing::AssertionSuccess();
    }
    auto failure = testing::AssertionFailure() << problems.size() << " problems";
    // Twelve problems give the heading "12 problems" and the first ten of them.
    for (std::size_t i = 0; i < std::min(problems.size(), problemsShown); ++i) {
        failure << '\n' << problems[i];
    }
    return failure;
}

}  // namespace support
