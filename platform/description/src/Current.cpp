#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <mutex>
#include <tuple>
#include <utility>

#include "Reader.h"
#include "zoklog/Logger.h"

namespace ZOK::description {
namespace {

/// Device, inode, size and the time of the last change.
using Stamp = std::tuple<dev_t, ino_t, off_t, std::time_t, long>;

/// Nothing for a file so young that another write could still get the same timestamp.
std::optional<Stamp> settledStamp(const std::string& path) {
    constexpr std::time_t coarsestTickSeconds = 2;
    const std::time_t now = std::time(nullptr);
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || now - status.st_ctim.tv_sec <= coarsestTickSeconds) {
        return std::nullopt;
    }
    return Stamp{status.st_dev, status.st_ino, status.st_size, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

/// Follows the file that ZOK_SERVER names.
class Follower {
public:
    std::shared_ptr<const Server> current() {
        const std::scoped_lock lock(_mutex);
        if (!_path) {
            look();
        }
        return _server;
    }

    void refresh() {
        const std::scoped_lock lock(_mutex);
        look();
    }

private:
    void look() {
        const char* variable = std::getenv("ZOK_SERVER");
        const std::string path = variable != nullptr ? variable : "";
        const bool samePath = path == _path;
        if (!samePath) {
            _path = path;
            _stamp.reset();
            _goodText.reset();
        }
        if (!path.empty()) {
            follow(path);
        } else if (!samePath) {
            _server = std::make_shared<const Server>();
        }
    }

    void follow(const std::string& path) {
        const std::optional<Stamp> stamp = settledStamp(path);
        if (stamp && stamp == _stamp) {
            return;
        }
        try {
            std::string text = readFile(path);
            if (text != _goodText) {
                _server = std::make_shared<const Server>(parse(path, text));
                _goodText = std::move(text);
            }
            _stamp = stamp;
            _complaint.clear();
        } catch (const Error& error) {
            if (std::exchange(_complaint, error.what()) != error.what()) {
                Logger("description").error("%s", error.what());
            }
        }
    }

    std::mutex _mutex;
    std::shared_ptr<const Server> _server = std::make_shared<const Server>();
    std::optional<std::string> _path;
    std::optional<Stamp> _stamp;
    std::optional<std::string> _goodText;
    std::string _complaint;
};

Follower& follower() {
    static Follower instance;
    return instance;
}

}  // namespace

std::shared_ptr<const Server> current() {
    return follower().current();
}

void refresh() {
    follower().refresh();
}

}  // namespace ZOK::description
