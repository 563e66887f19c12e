// The zokhost command, end to end.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <gmock/gmock.h>

#include "support/Rig.h"

namespace support {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Words = std::vector<std::string>;

// What one run of the command left behind. The status is its exit code, or -1 if it did not exit
// by itself, for instance because a signal ended it.
struct Outcome {
    int status;
    std::string out;
    std::string err;

    // Parses each line as a separate JSON value, so it suits runs with --json only; plain text
    // makes the parser throw.
    std::vector<Json> objects() const {
        std::vector<Json> all;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            all.push_back(Json::parse(line));
        }
        return all;
    }

    // Joins the kinds of the printed objects in order, such as trap indication trap, so that one
    // comparison checks both their number and their sequence.
    std::string kinds() const {
        std::string all;
        for (const Json& object : objects()) {
            all += (all.empty() ? "" : " ") + object.at("kind").get<std::string>();
        }
        return all;
    }
};

class Command : public testing::Test {
protected:
    /// Moves to an installation whose only library is the probe, in the place of the base server's.
    void installProbe() {
        // Gone is registered without a library being copied for it, and the tests of a library
        // that cannot be loaded depend on that.
        folder.write("share/zok/providers.reg", R"(
            provider ZOKBaseServer libprobe.so
            namespace root/cvq
            instance ZOK_AutoStartProbe
            provider Gone libGone.so
            namespace root/cvq
            instance ZOK_Gone
        )");
        fs::create_directory(folder.path() / "bin");
        fs::create_directory(folder.path() / "lib");
        // Later runs use this copy instead of the built program. No option names the installation,
        // so the bin, lib and share folders have to stand around the program as they do here.
        program = folder.path() / "bin/zokhost";
        fs::copy_file(ZOKHOST, program);
        fs::copy_file(PROBE_LIBRARY, folder.path() / "lib/libprobe.so");
    }

    /// With a signal, sends it as soon as the command has printed a line.
    Outcome run(const Words& words, int signal = 0) const {
        const fs::path errors = folder.path() / "errors";
        // The shell prints its own process number and then exec puts the command in its place
        // under the same number. A signal sent to it thus reaches the command and not a shell
        // around it. Errors go to a file, so the pipe carries standard output only.
        std::string line = "echo $$; exec " EMULATOR " '" + program.string() + "' 2>" + errors.string();
        for (const std::string& word : words) {
            // Single quotes keep the shell from touching the double quotes, backslashes and equals
            // signs in paths. A word must therefore not contain a single quote itself.
            line += " '" + word + "'";
        }
        std::FILE* pipe = popen(line.c_str(), "r");
        const pid_t process = std::stoi(readLine(pipe));
        // Blocks until the command has printed something. A signal sent earlier could arrive
        // before the command handles it and simply end it, which would give status -1.
        std::string out = readLine(pipe);
        if (signal != 0) {
            kill(process, signal);
        }
        // Reads to the end before closing, so the command is not cut off while it still writes,
        // and what it prints after a signal is kept.
        while (std::feof(pipe) == 0) {
            out += readLine(pipe);
        }
        const int status = pclose(pipe);
        // The error file is read only after pclose has waited for the command, when it is
        // complete.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, readFile(errors)};
    }

    static std::string readLine(std::FILE* pipe) {
        std::string line;
        // The newline is tested before the next byte is read. In the other order the read would
        // wait for output beyond the line while the command is still running. At the end of the
        // output the rest is returned without a newline, or nothing at all.
        for (int byte = 0; !line.ends_with('\n') && (byte = std::fgetc(pipe)) != EOF;) {
            line += static_cast<char>(byte);
        }
        return line;
    }

    // Must be declared before the file written into it below, because members are initialised in
    // the order of declaration.
    TempFolder folder;
    fs::path program = ZOKHOST;
    std::string empty = folder.write("empty.json", "{}");
};

TEST_F(Command, AnswersForThePathsThatItPrints) {
    // The serial number mixes a percent sign, a quote, a backslash and a letter outside ASCII,
    // which must survive printing, the shell and parsing. JSON and paths escape the quote and the
    // backslash alike, so it looks the same in both.
    const std::string server = folder.write("odd.json", R"({"hostName": "h", "controllers": [
        {"serialNumber": "%s\"\\ü", "disks": [{"id": 1}]}], "system": {"ironKite": true}, "blades": [{}]})");
    const std::string system = R"(root/cvq:ZOK_TAArraySystem.CreationClassName="ZOK_TAArraySystem",Name="%s\"\\ü")";
    const std::string computer = R"(root/cvq:ZOK_ComputerSystem.CreationClassName="ZOK_ComputerSystem",Name="h")";
    // Puts the server option in front of the words and expects success, so each use below can go
    // straight to the output.
    const auto ask = [&](Words words) {
        words.insert(words.begin(), {"--server", server});
        const Outcome result = run(words);
        EXPECT_EQ(result.status, 0) << result.err << result.out;
        return result;
    };

    EXPECT_EQ(ask({"ein", "ZOK_TAArraySystem"}).out, system + '\n');
    // There is one array system, so getting it by its printed path must give the same text as
    // listing the whole class.
    EXPECT_EQ(ask({"gi", system}).out, ask({"ei", "ZOK_TAArraySystem"}).out);
    EXPECT_EQ(ask({"cm", system, "Identify", "Duration:uint32=30"}).out, "return uint32 0\n");
    // The system is the part and the computer the group, so filtering by the system's own role or
    // by the role of the result leads to the same computer.
    EXPECT_EQ(ask({"ain", system, "--assoc-class", "CIM_ComponentCS", "--role", "PartComponent"}).out, computer + '\n');
    EXPECT_EQ(ask({"ain", system, "--assoc-class", "CIM_ComponentCS", "--result-role", "GroupComponent"}).out,
              computer + '\n');
    EXPECT_EQ(ask({"--json", "ai", computer, "--result-class", "ZOK_TAArraySystem"}).objects().at(0)["path"], system);

    const Json link =
        ask({"--json", "rin", system, "--result-class", "CIM_ComponentCS", "--role", "PartComponent"}).objects().at(0);
    // The filter named a base class, while the path that comes back has the actual class of the
    // association.
    EXPECT_EQ(link["class"], "ZOK_TAComputerSystemArraySystem");
    const Outcome association = ask({"--json", "gi", link["path"]});
    EXPECT_EQ(association.out,
              ask({"--json", "ri", system, "--result-class", "CIM_ComponentCS", "--role", "PartComponent"}).out);
    EXPECT_THAT(association.objects().at(0)["properties"].get<std::vector<Json>>(),
                testing::Contains(Json{{"name", "PartComponent"}, {"type", "reference"}, {"value", system}}));

    // A host is ignored, and an end without a namespace is in its class's, as the path itself would be.
    const std::string printed = link["path"];
    // Rewrites the printed path: puts text before it and replaces the namespace at the start of
    // each reference in its keys. The match begins with an equals sign and a quote, which are kept
    // by the offset of 2, so the namespace of the path itself is not touched. With empty ends, the
    // references start directly with their class name. The search goes on behind the inserted
    // text, so it is not matched again.
    const auto written = [&printed](const std::string& before, const std::string& ends) {
        const std::string_view end = "=\"root/cvq:";
        std::string text = before + printed;
        for (std::size_t at = text.find(end); at != std::string::npos; at = text.find(end, at + 2 + ends.size())) {
            text.replace(at + 2, end.size() - 2, ends);
        }
        return text;
    };
    for (const std::string& text : {written("//rack-07.example.net/", "root/cvq:"), written("", ""),
                                    written("", "//rack-07.example.net:5989/"), written("//h/", "//h/root/cvq:")}) {
        EXPECT_EQ(ask({"--json", "gi", text}).out, association.out) << text;
    }

    // A blade that gives no keys has a product whose path has none, and so have the ends of its association.
    const std::string product = ask({"ein", "ZOK_ProductParentChild"}).out;
    EXPECT_EQ(product,
              "root/cvq:ZOK_ProductParentChild.Child=\"root/cvq:ZOK_ServerProduct\","
              "Parent=\"root/cvq:ZOK_AggregateProduct\"\n");
    // The output ends in a newline that is not part of the path, so it is cut off before the path
    // is used.
    EXPECT_EQ(ask({"gi", product.substr(0, product.size() - 1)}).out, ask({"ei", "ZOK_ProductParentChild"}).out);
}

TEST_F(Command, ServesTheRackByDefault) {
    // Without a server option the described default has two array systems, hence two paths.
    const Outcome result = run({"--json", "ein", "ZOK_TAArraySystem"});
    EXPECT_EQ(result.kinds(), "path path") << result.out;
}

TEST_F(Command, NamesWhatIsWrongAndExitsAccordingly) {
    installProbe();
    const std::string unknown = folder.write("unknown.json", R"({"switches": {"colour": true}})");
    struct Case {
        Words words;
        int status;
        std::string message;
    };
    // Status 2 is for a command line that cannot be understood, status 1 for a failure in carrying
    // it out, which includes malformed paths and arguments of a method. Not-a-number needs its own
    // rows because every ordering comparison with it is false, so a test for zero or less would
    // let it pass.
    const Case cases[] = {
        {{"--server", "absent.json"}, 1, "absent.json"},
        {{"--server", unknown}, 1, "switches.colour"},
        {{"--server", empty, "replay", unknown}, 1, "unknown.json"},
        {{"--server", empty, "ei", "ZOK_Nothing"}, 1, "CMPI code 5 (invalid class): no provider serves ZOK_Nothing"},
        {{"--server", empty, "ei", "ZOK_Gone"}, 1, "provider Gone cannot be loaded"},
        {{"--server", empty, "gi", "ZOK_AutoStartProbe.Key"}, 1, "CMPI code 4 (invalid parameter): malformed path"},
        {{"--server", empty, "cm", "ZOK_AutoStartProbe", "Echo", "Value=1"}, 1, "is not NAME:TYPE=VALUE"},
        {{"--server", empty, "cm", "ZOK_AutoStartProbe", "Echo", "Value:uint8=256"}, 1, "\"256\" is not a uint8"},
        {{"--server", empty, "cm", "ZOK_AutoStartProbe", "Echo", "Value:int=1"}, 1, "unknown type \"int\""},
        {{"frobnicate"}, 2, "frobnicate"},
        {{"gi"}, 2, "PATH"},
        {{"watch", "--interval", "0"}, 2, "--interval"},
        {{"watch", "--interval", "nan"}, 2, "--interval"},
        {{"watch", "--interval", "NaN"}, 2, "--interval"},
        {{"watch", "--interval", "-nan"}, 2, "--interval"},
        {{"watch", "--interval", "inf"}, 2, "--interval"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.message);
        const Outcome result = run(each.words);
        EXPECT_EQ(result.status, each.status);
        // Only part of the error text is compared, as the command may print more around it.
        EXPECT_THAT(result.err, HasSubstr(each.message));
    }

    const Outcome json = run({"--json", "--server", empty, "cm", "ZOK_AutoStartProbe", "Echo"});
    EXPECT_EQ(json.status, 1);
    // With --json the error is an object on standard output, while the exit status is still 1.
    EXPECT_EQ(json.out, "{\"kind\":\"error\",\"code\":6,\"message\":\"Value not found\"}\n");
}

TEST_F(Command, SummarisesAndDumpsWithoutAMissingLibrary) {
    installProbe();
    const Outcome summary = run({"--server", empty});
    EXPECT_EQ(summary.status, 0);
    EXPECT_EQ(summary.out, "ZOKBaseServer in root/cvq\n      1  ZOK_AutoStartProbe\n");
    // The library that cannot be found is a warning here, not a failure: the status is 0 and the
    // other provider is still counted.
    EXPECT_THAT(summary.err, HasSubstr("libGone.so, which is missing"));

    // The server option also works after the command's name. Property names and types are padded
    // to a common width, which the expected spaces depend on.
    EXPECT_EQ(run({"dump", "--server", empty}).out, R"(root/cvq:ZOK_AutoStartProbe
  WorkerMethodNameSpace      string  "root/cvq"
  WorkerPollInterval         uint16  30
  WorkerPollIntervalStagger  uint16  30
)");
}

TEST_F(Command, ReplaysAPassForEachFileAndPrintsEventsInOrder) {
    installProbe();
    const std::string next = folder.write("next.json", "{}");
    const Outcome result = run({"--json", "--server", empty, "replay", next, "--dump"});

    EXPECT_EQ(result.status, 0);
    // Each file gives three events, trap, indication and trap, and the instance at the end comes
    // from --dump. Objects 0 to 2 thus belong to the first file and 3 to 5 to the second.
    // Asserted, because the lines below index into them.
    ASSERT_EQ(result.kinds(), "trap indication trap trap indication trap instance");
    EXPECT_EQ(result.objects()[0],
              R"({"kind":"trap","number":1,"varbinds":[{"oid":"1.98765","type":"integer","value":268}]})"_json);
    // The text ends in U+FFFD, the Unicode replacement character, and a null element stays in its
    // place in the array.
    EXPECT_EQ(result.objects()[1]["properties"][0],
              R"({"name":"Texts","type":"string[]","value":["cut \ufffd",null]})"_json);
    // The second property holds the path of the server file in force, which shows that each pass
    // ran on its own file.
    EXPECT_EQ(result.objects()[1]["properties"][1]["value"], empty);
    EXPECT_EQ(result.objects()[4]["properties"][1]["value"], next);
}

TEST_F(Command, WatchesFromTheStartAndShutsDownOnASignal) {
    installProbe();
    for (const int signal : {SIGINT, SIGTERM}) {
        // Written anew for each signal, so an entry from the first round cannot satisfy the check
        // in the second.
        const fs::path journal = folder.write("journal", "");
        // Set in this process and inherited by the command, and undone at the end of each round.
        const host::ScopedVariable variable("ZOK_JOURNAL", journal);
        const Outcome result = run({"--json", "--server", empty, "watch"}, signal);

        EXPECT_EQ(result.status, 0);
        // The signal is sent after the first line, yet the rest of the pass is still printed
        // before the command ends.
        EXPECT_EQ(result.kinds(), "trap indication trap");
        // Exit status 0 alone would not show that the provider was shut down, so the journal is
        // checked for its cleanup.
        EXPECT_THAT(readFile(journal), HasSubstr("cleanup indication"));
    }
}

}  // namespace
}  // namespace support
