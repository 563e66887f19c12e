// All that a test of a provider needs: describe a server, ask as a client would, compare with a literal.
//
//     Rig rig(sample("rack"));
//     rig.indicationsOn();
//     rig.hardware()["controllers"][0]["disks"].erase(1);
//     rig.pass();
//     EXPECT_EQ(table(rig.takeIndications(), {"EventID"}), R"("101")");
//     EXPECT_TRUE(consistent(rig));
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/ObjectManager.h"
#include "host/ScopedVariable.h"
#include "support/Consistency.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/Text.h"

namespace support {

using Json = nlohmann::json;

inline constexpr const char* storageProvider = "ZOKTarnArray";
inline constexpr const char* baseProvider = "ZOKBaseServer";

/// A description from servers/, by its name without ".json".
Json sample(const std::string& name);

struct RigOptions {
    /// The providers to serve; none stands for all.
    std::vector<std::string> providers;
    /// By provider, a library file to load in place of the registered one.
    std::map<std::string, std::filesystem::path> libraries;
    /// Loads copies of the libraries, which share no provider with another rig of this process.
    bool ownCopies = false;
    /// Leaves each provider unloaded until its first request.
    bool lazy = false;
};

/// The part of a rig that is there before its object manager and after it: the description, and what was sent out.
class Surroundings {
public:
    /// Edits take effect with the next save() or pass.
    Json& hardware() { return _hardware; }
    /// Writes the description, and throws if it is not a valid one.
    void save();
    /// Writes any text in its place.
    void saveText(std::string_view content);

    const TempFolder& folder() const { return _folder; }

    /// Each gives what has come since it was last called.
    std::vector<host::Instance> takeIndications();
    std::vector<host::Trap> takeTraps();
    /// The journal's entries of one kind other than "trap", such as "identify".
    std::vector<Json> takeJournal(std::string_view kind);
    /// The order of them all: a line "indication CLASS", "trap NUMBER" or the journal's kind for each.
    Text takeOrder();

protected:
    explicit Surroundings(const Json& hardware);

    host::Setup setup(const RigOptions& options);

private:
    template <class Event>
    void record(std::vector<Event>& events, const Event& event, std::string line);

    TempFolder _folder;
    Json _hardware;
    host::ScopedVariable _serverVariable;
    std::mutex _mutex;
    std::vector<host::Instance> _indications;
    std::vector<host::Trap> _traps;
    std::vector<Json> _effects;
    std::vector<std::string> _order;
};

/// An object manager with the built providers, on a described server. The hardware of a process is one file, that of
/// the rig that was made or saved last.
class Rig : public Surroundings, public host::ObjectManager {
public:
    /// The description is a JSON object, or the text of one.
    explicit Rig(const Json& hardware, RigOptions options = {});

    /// Another rig, whose providers start from nothing on the present hardware.
    Rig afresh();

    /// Saves the hardware and runs a worker pass, of every provider or of one.
    void pass();
    void pass(std::string_view provider);

    /// The instance of a class that has just one; throws otherwise.
    host::Instance only(std::string_view className);
    /// The one instance whose string property has the given value; throws otherwise.
    host::Instance only(std::string_view className, std::string_view property, std::string_view value);

private:
    RigOptions _options;
};

}  // namespace support
