// Thousands of random hardware changes, after each pass of which the model must be that of a provider started afresh.
#include <algorithm>
#include <random>
#include <set>

#include "support/Rig.h"

using namespace support;

namespace {

constexpr int controllerCount = 3;
constexpr int boxCount = 2;
constexpr int bayCount = 3;
constexpr std::size_t mostDrives = 3;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool listed(const Json& list, const Json& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void eraseIf(Json& list, const auto& unwanted) {
    std::erase_if(list.get_ref<Json::array_t&>(), unwanted);
}

int idOf(const Json& disk) {
    return disk["box"].get<int>() * 1000 + disk["bay"].get<int>();
}

bool hasEnclosure(const Json& controller, const Json& box) {
    return std::ranges::any_of(controller["enclosures"], [&box](const Json& each) { return each["box"] == box; });
}

/// Does to a server what operators and failures do, in any order and without care.
class Mischief {
public:
    explicit Mischief(unsigned seed) : _random(seed) {}

    Json newServer() {
        Json server{{"hostName", "lab"}, {"system", Json::object()}};
        for (int i = 0; i < controllerCount; ++i) {
            Json controller =
                R"({"ports": ["1I", "2I", "3E"], "enclosures": [], "disks": [], "logicalDrives": []})"_json;
            _renameController(controller);
            for (int box = 1; box <= boxCount; ++box) {
                _plugEnclosure(controller, box);
            }
            _createDrive(controller);
            server["controllers"].push_back(controller);
        }
        return server;
    }

    void strike(Json& server) {
        using Change = void (Mischief::*)(Json&);
        static constexpr std::array<Change, 16> changes{
            &Mischief::_insertDisk,       &Mischief::_insertDisk,   &Mischief::_pullDisk,
            &Mischief::_moveDisk,         &Mischief::_recableDisk,  &Mischief::_failDisk,
            &Mischief::_toggleEnclosure,  &Mischief::_createDrive,  &Mischief::_deleteDrive,
            &Mischief::_changeMember,     &Mischief::_changeMember, &Mischief::_changeMember,
            &Mischief::_changeSpare,      &Mischief::_changeSpare,  &Mischief::_reverseDisks,
            &Mischief::_renameController,
        };
        (this->*changes[below(changes.size())])(_any(server["controllers"]));
    }

    std::size_t below(std::size_t limit) { return _random() % limit; }

private:
    Json& _any(Json& list) { return list[below(list.size())]; }
    int _anyBox() { return 1 + static_cast<int>(below(boxCount)); }
    int _anyBay() { return 1 + static_cast<int>(below(bayCount)); }
    int _anyId() { return _anyBox() * 1000 + _anyBay(); }
    std::string _name(const char* kind) { return kind + std::to_string(++_names) + "x"; }

    Json _anyPaths() {
        Json paths = Json::array();
        for (const char* port : {"1I", "2I", "3E", "9X"}) {
            if (below(3) == 0) {
                paths.push_back(port);
            }
        }
        return paths;
    }

    /// A new disk, or one that was pulled from any controller.
    void _insertAt(Json& controller, int box, int bay) {
        Json disk{{"model", "M"}, {"serialNumber", below(4) == 0 ? "" : _name("D")}, {"paths", _anyPaths()}};
        if (!_shelf.empty() && below(2) == 0) {
            disk = _shelf.back();
            _shelf.pop_back();
        } else if (disk["serialNumber"] == "" || below(3) == 0) {
            disk["statistics"] = Json::object();
            disk["carrier"] = Json::object();
        }
        disk["box"] = box;
        disk["bay"] = bay;
        _pullIf(controller, [&disk](const Json& each) { return idOf(each) == idOf(disk); });
        controller["disks"].push_back(disk);
    }

    void _pullIf(Json& controller, const auto& pulled) {
        std::ranges::copy_if(controller["disks"], std::back_inserter(_shelf), pulled);
        eraseIf(controller["disks"], pulled);
    }

    void _plugEnclosure(Json& controller, int box) {
        controller["enclosures"].push_back({{"box", box}, {"paths", {"1I"}}, {"firmwareVersion", "1.0"}});
        for (int bay = 1; bay < bayCount; ++bay) {
            _insertAt(controller, box, bay);
        }
    }

    void _insertDisk(Json& controller) {
        const int box = _anyBox();
        _insertAt(controller, box, _anyBay());
    }

    void _pullDisk(Json& controller) {
        _pullIf(controller, [id = _anyId()](const Json& disk) { return idOf(disk) == id; });
    }

    void _moveDisk(Json& controller) {
        if (!controller["disks"].empty()) {
            Json& first = _any(controller["disks"]);
            Json& second = _any(controller["disks"]);
            std::swap(first["box"], second["box"]);
            std::swap(first["bay"], second["bay"]);
        }
    }

    void _recableDisk(Json& controller) {
        if (!controller["disks"].empty()) {
            _any(controller["disks"])["paths"] = _anyPaths();
        }
    }

    void _failDisk(Json& controller) {
        if (!controller["disks"].empty()) {
            _any(controller["disks"])["status"] = 1 + below(4);
        }
    }

    void _reverseDisks(Json& controller) { std::ranges::reverse(controller["disks"].get_ref<Json::array_t&>()); }

    void _renameController(Json& controller) { controller["serialNumber"] = _name("C"); }

    void _toggleEnclosure(Json& controller) {
        const int box = _anyBox();
        const auto inBox = [box](const Json& each) { return each["box"] == box; };
        if (!hasEnclosure(controller, box)) {
            _plugEnclosure(controller, box);
            return;
        }
        eraseIf(controller["enclosures"], inBox);
        _pullIf(controller, inBox);
    }

    void _createDrive(Json& controller) {
        Json& drives = controller["logicalDrives"];
        if (drives.size() < mostDrives) {
            drives.push_back({{"serialNumber", _name("V")},
                              {"type", 1 + below(3)},
                              {"relatedLun", below(mostDrives)},
                              {"dataDisks", Json::array()},
                              {"spareDisks", Json::array()}});
            for (int i = 0; i < 4; ++i) {
                _giveRole(drives.back());
            }
        }
    }

    void _deleteDrive(Json& controller) {
        if (Json& drives = controller["logicalDrives"]; !drives.empty()) {
            drives.erase(below(drives.size()));
        }
    }

    /// Drives may come to share disks and spares.
    void _giveRole(Json& drive) {
        const int id = _anyId();
        const auto isIt = [id](const Json& each) { return each == id; };
        eraseIf(drive["dataDisks"], isIt);
        eraseIf(drive["spareDisks"], isIt);
        if (const std::size_t role = below(4); role < 3) {
            drive[role < 2 ? "dataDisks" : "spareDisks"].push_back(id);
        }
    }

    void _changeMember(Json& controller) {
        if (!controller["logicalDrives"].empty()) {
            _giveRole(_any(controller["logicalDrives"]));
        }
    }

    void _changeSpare(Json& controller) {
        for (Json& drive : controller["logicalDrives"]) {
            drive["activeSpares"] = Json::array();
            if (!drive["spareDisks"].empty() && !drive["dataDisks"].empty() && below(4) != 0) {
                drive["activeSpares"].push_back(
                    {{"spare", _any(drive["spareDisks"])}, {"replaces", _any(drive["dataDisks"])}});
            }
        }
    }

    std::mt19937 _random;
    int _names = 0;
    std::vector<Json> _shelf;
};

/// Where a running provider is meant to differ from a fresh one, for just the hardware that it concerns:
///  1. the targets of a disk whose paths changed: those of a lost path stay, and only the first new path gets one;
///  2. cache pairs, which are made only at start-up;
///  3. the redundancy set of a drive that names spares of which none is there: it stays, and says so.
class IntendedDifferences {
public:
    /// Call after each pass that succeeded.
    void follow(const Json& server) {
        std::map<std::string, History> present;
        _excused = {{"ZOK_TACacheVolumeStorageVolume"}};
        int number = 0;
        for (const Json& controller : server["controllers"]) {
            ++number;
            for (const Json& disk : controller["disks"]) {
                _followDisk(std::to_string(number), controller, disk, present);
            }
            for (const Json& drive : controller["logicalDrives"]) {
                if (!drive["spareDisks"].empty() && !_hasSpare(controller, drive)) {
                    _excused.push_back({"ZOK_TAStorageRedundancySet-" + drive["serialNumber"].get<std::string>()});
                }
            }
        }
        _disks = std::move(present);
    }

    bool cover(const std::string& path) const {
        return std::ranges::any_of(_excused, [&path](const auto& parts) {
            return std::ranges::all_of(parts, [&path](const std::string& part) { return has(path, part); });
        });
    }

private:
    struct History {
        Json firstSeen;
        bool recabled = false;
    };

    void _followDisk(const std::string& number, const Json& controller, const Json& disk,
                     std::map<std::string, History>& present) {
        const std::string serial = disk["serialNumber"];
        const std::string place = disk["box"].dump() + ':' + disk["bay"].dump();
        const std::string identity = number + '-' + (serial.empty() ? place : serial);
        History& history = present[identity] = _disks.contains(identity) ? _disks[identity] : History{disk};
        history.recabled |= disk["paths"] != history.firstSeen["paths"];

        if (history.recabled) {
            _excused.push_back({"ZOK_TATSAS", controller["serialNumber"], serial.empty() ? ':' + place + ':' : serial});
        }
    }

    /// A disk that any drive has for data is a data disk.
    static bool _hasSpare(const Json& controller, const Json& drive) {
        return std::ranges::any_of(controller["disks"], [&](const Json& disk) {
            const auto holdsData = [&disk](const Json& each) { return listed(each["dataDisks"], idOf(disk)); };
            return listed(drive["spareDisks"], idOf(disk)) &&
                   std::ranges::none_of(controller["logicalDrives"], holdsData);
        });
    }

    std::map<std::string, History> _disks;
    std::vector<std::vector<std::string>> _excused;  // each a list of texts that a path must all hold
};

Text pathsOf(Rig& rig, const IntendedDifferences& intended) {
    std::vector<std::string> paths;
    for (const auto& registered : rig.classes()) {
        if (registered.nameSpace != "root/cvq") {
            continue;
        }
        for (const host::Path& path : rig.names(registered.name)) {
            if (std::string name = toText(path); !intended.cover(name)) {
                paths.push_back(std::move(name));
            }
        }
    }
    return Text(std::move(paths)).sorted();
}

void failOnePass(Rig& rig, Mischief& mischief) {
    const LogCapture quiet(ZOK::LogLevel::Off);
    Json& controller = rig.hardware()["controllers"][mischief.below(controllerCount)];
    controller["failingReads"] = {"getDiskVectorCount"};
    EXPECT_NE(codeOf([&] { rig.pass(); }), 0);
    controller.erase("failingReads");
}

void runRandomChanges(unsigned seed) {
    constexpr int passes = 60;
    constexpr int changesInAPass = 9;

    Mischief mischief(seed);
    Rig rig(mischief.newServer());
    IntendedDifferences intended;
    intended.follow(rig.hardware());
    rig.pass();  // the first pass reports on the hardware as it was at start-up
    rig.indicationsOn();

    for (int pass = 0; pass < passes; ++pass) {
        for (int change = 0; change < changesInAPass; ++change) {
            mischief.strike(rig.hardware());
            if (mischief.below(40) == 0) {
                failOnePass(rig, mischief);
                ASSERT_TRUE(consistent(rig)) << "after a failure in pass " << pass;
            }
        }
        rig.takeIndications();
        rig.pass();
        intended.follow(rig.hardware());

        SCOPED_TRACE("pass " + std::to_string(pass) + " on " + rig.hardware().dump());
        ASSERT_TRUE(consistent(rig));
        for (const host::Instance& alert : rig.takeIndications()) {
            if (alert.path.className != "ZOK_BaseServerIndication") {
                const host::Path element = host::parsePath(alert["AlertingManagedElement"].string());
                ASSERT_EQ(outcome([&] { rig.get(element); }), "ok") << element;
            }
        }
        const Text running = pathsOf(rig, intended);
        Rig fresh = rig.afresh();
        ASSERT_EQ(running, pathsOf(fresh, intended));
    }
}

// One test in four parts, which can run side by side.
TEST(RandomChanges, LeaveTheModelOfAFreshStart1) {
    runRandomChanges(1);
}

TEST(RandomChanges, LeaveTheModelOfAFreshStart2) {
    runRandomChanges(2);
}

TEST(RandomChanges, LeaveTheModelOfAFreshStart3) {
    runRandomChanges(3);
}

TEST(RandomChanges, LeaveTheModelOfAFreshStart4) {
    runRandomChanges(4);
}

}  // namespace
