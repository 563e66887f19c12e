/*
 * Checks how a server description is read from JSON, kept and refreshed, and how the journal is
 * written. Tests of the reader write a text to the fixture's file and call load(), which throws an
 * Error naming the file and the place. Tests of the kept description go through refresh() and
 * current() instead, where a bad file is logged and the last good description stays. The journal
 * test reads back the lines that journal() appended.
 */
#include <thread>

#include "DescribedServer.h"
#include "description/Journal.h"

namespace ZOK::description {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

using Description = DescribedServer;
using DescriptionThreads = DescribedServer;

TEST_F(Description, ErrorsNameTheFileAndThePlace) {
    // The fields go into the second disk, which is why the expected places say disks[1]: an index
    // that was stuck at zero would show.
    const auto disk = [](const std::string& fields) {
        return R"({"controllers": [{"disks": [{}, {)" + fields + "}]}]}";
    };
    const auto controller = [](const std::string& fields) { return R"({"controllers": [{)" + fields + "}]}"; };
    // Numbers are tried just outside their range, such as 2147483648 for a bay, which ends at
    // 2147483647. Field names are exact, so "hostname" is unknown. A text that starts like a
    // number, "0x80zz", is refused as a number, while "broken" is refused with the list of names.
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1, column 1"},
        {"{\n  \"hostName\": oops}", "line 2, column 15"},
        {"[]", "top level: expected an object"},
        {R"({"hostname": "a"})", ": hostname: unknown field"},
        {R"({"hostName": null})", ": hostName: expected a text"},
        {R"({"switches": {"heartbeat": 1}})", ": switches.heartbeat: expected true or false"},
        {R"({"controllers": {}})", ": controllers: expected a list"},
        {R"({"hypervisorInstances": [{}]})", R"(: hypervisorInstances[0]: the field "className" is missing)"},
        {disk(R"("colour": "red")"), ": controllers[0].disks[1].colour: unknown field"},
        {disk(R"("bay": "3")"), "disks[1].bay: expected a whole number"},
        {disk(R"("bay": 1.5)"), "disks[1].bay: expected a whole number"},
        {disk(R"("bay": 2147483648)"), "disks[1].bay: expected a whole number from -2147483648 to 2147483647"},
        {disk(R"("bay": -2147483649)"), "disks[1].bay: expected a whole number"},
        {disk(R"("blocks": -1)"), "disks[1].blocks: expected a whole number from 0 to 18446744073709551615"},
        {disk(R"("blocks": 18446744073709551616)"), "disks[1].blocks: expected a whole number"},
        {disk(R"("status": "0x80zz")"), "disks[1].status: expected a whole number"},
        {disk(R"("status": "broken")"), R"(disks[1].status: expected one of "Unknown", "OK")"},
        {disk(R"("paths": [{"port": "1I", "speed": 6}])"), "disks[1].paths[0].speed: unknown field"},
        {controller(R"("sasPorts": 65536)"), "sasPorts: expected a whole number from 0 to 65535"},
        {controller(R"("location": {"type": 16})"), "location.type: expected a whole number from 0 to 15"},
        {controller(R"("encryption": {"status": [1, 2, 3, 4, 5, 6, 7, 8, 9]})"), "status[8]: expected at most 8"},
        {controller(R"("failingReads": ["getAll"])"), "failingReads[0]: expected one of"},
    };
    for (const auto& [text, place] : cases) {
        SCOPED_TRACE(text);
        write(text);
        EXPECT_THAT([&] { load(file); }, ThrowsMessage<Error>(AllOf(StartsWith(file + ": "), HasSubstr(place))));
    }
    // Failures to open or read the file carry the system's own message after the path.
    EXPECT_THAT([&] { load(file + "-not"); }, ThrowsMessage<Error>(file + "-not: No such file or directory"));
    EXPECT_THAT([&] { load(SERVERS); }, ThrowsMessage<Error>(SERVERS ": Is a directory"));
}

TEST_F(Description, RefusesARepeatedIdentityAndANul) {
    const auto controller = [](const std::string& fields) {
        return R"({"controllers": [{"serialNumber": "C1"}, {)" + fields + "}]}";
    };
    const auto instance = [](const std::string& fields) {
        return R"({"className": "Host", "keys": {"Name": "h", "Number": "1"})" + fields + "}";
    };
    // A field left out counts with its default, so {} and {"box": 0} are the same box. Differing
    // serial numbers, ids or boxOnPort do not make a box or bay distinct. The two blades share a
    // bay although the lower digits of oemInformation differ. Instances are the same when class,
    // namespace and key names agree without regard to case, in whatever order the keys stand.
    const std::pair<std::string, std::string> cases[] = {
        {controller(R"("ports": ["1I", "2E", "1I"])"),
         "controllers[1].ports[2]: the same name as controllers[1].ports[0]"},
        {controller(R"("enclosures": [{"box": 2}, {"box": 1, "boxOnPort": 2}, {"box": 2, "serialNumber": "E3"}])"),
         "controllers[1].enclosures[2].box: the same box as controllers[1].enclosures[0]"},
        {controller(R"("enclosures": [{}, {"box": 0}])"),
         "controllers[1].enclosures[1].box: the same box as controllers[1].enclosures[0]"},
        {controller(
             R"("disks": [{"box": 1, "bay": 2, "serialNumber": "D1"}, {"box": 1, "bay": 2, "serialNumber": "D2"}])"),
         "controllers[1].disks[1]: the same box and bay as controllers[1].disks[0]"},
        {controller(R"("disks": [{"bay": 1}, {"box": 0, "bay": 1, "id": 7}])"),
         "controllers[1].disks[1]: the same box and bay as controllers[1].disks[0]"},
        {R"({"blades": [{"oemInformation": "0x03000200"}, {}, {"oemInformation": "0x030000FF"}]})",
         "blades[2].oemInformation: the same bay as blades[0]"},
        {R"({"hypervisorInstances": [)" + instance("") + ", " +
             R"({"className": "HOST", "namespace": "Root/CIMv2", "keys": {"number": "1", "NAME": "h"}}]})",
         "hypervisorInstances[1]: the same path as hypervisorInstances[0]"},
        {R"({"hostName": "spa\u0000rse"})", "hostName: expected a text without NUL"},
        {controller(R"("ports": ["1I", "\u0000"])"), "controllers[1].ports[1]: expected a text without NUL"},
        {controller(R"("disks": [{"status": "ok\u0000"}])"),
         "controllers[1].disks[0].status: expected a text without NUL"},
        {R"({"hypervisorInstances": [)" + instance(R"(, "properties": {"Caption": {"value": "a\u0000"}})") + "]}",
         "hypervisorInstances[0].properties.Caption.value: expected a text without NUL"},
        {R"({"hypervisorInstances": [)" + instance(R"(, "properties": {"Cap\u0000tion": "a"})") + "]}",
         "hypervisorInstances[0].properties: expected names without NUL"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        write(text);
        // The whole message is compared here, so it must name both the repeated entry and the
        // first one.
        EXPECT_THAT([&] { load(file); }, ThrowsMessage<Error>(file + ": " + message));
    }
}

TEST_F(Description, TakesWhatMayRepeat) {
    // Identity is narrower than it looks. Ports, boxes and bays need to be unique within one
    // controller only, and port names that differ in case or a trailing space are different.
    // Serial numbers and disk ids may repeat. For instances the key values do count with their
    // case: "h" and "H" are two hosts.
    const std::string cases[] = {
        R"({"controllers": [{"ports": ["1I"], "enclosures": [{"box": 1}], "disks": [{"box": 1, "bay": 1}]},
                            {"ports": ["1I"], "enclosures": [{"box": 1}], "disks": [{"box": 1, "bay": 1}]}]})",
        R"({"controllers": [{"ports": ["1I", "1i", "1I "], "enclosures": [{"box": 1, "paths": ["1I", "1I"]}]}]})",
        R"({"controllers": [{"disks": [{"box": 1, "bay": 2, "id": 7}, {"box": 2, "bay": 1, "id": 7}]}]})",
        R"({"controllers": [{"serialNumber": "TWIN", "logicalDrives": [{"serialNumber": "V"}, {"serialNumber": "V"}],
                             "disks": [{"bay": 1, "serialNumber": "D"}, {"bay": 2, "serialNumber": "D"}]},
                            {"serialNumber": "TWIN"}]})",
        R"({"blades": [{"serialNumber": "B"}, {"serialNumber": "B"}, {"oemInformation": "0x02000000"},
                       {"oemInformation": "0x03000000"}]})",
        R"({"hypervisorInstances": [{"className": "Host", "keys": {"Name": "h"}},
                                    {"className": "Host", "keys": {"Name": "H"}},
                                    {"className": "Host", "keys": {"Name": "h", "Number": "1"}},
                                    {"className": "Host", "namespace": "root/other", "keys": {"Name": "h"}},
                                    {"className": "Other", "keys": {"Name": "h"}}]})",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        write(text);
        EXPECT_NO_THROW(load(file));
    }
}

TEST_F(Description, HypervisorInstancesKeepTheOrderOfTheirProperties) {
    // Version stands before Booted, so a container that sorts by name would fail here. A bare
    // value is taken as a string, and the namespace left out becomes root/cimv2.
    write(R"({"hypervisorInstances": [{"className": "Host", "keys": {"Name": "h"},
              "properties": {"Version": "7", "Booted": {"type": "datetime", "value": "20240102030405.000000+000"}}}]})");
    EXPECT_THAT(load(file).hypervisorInstances,
                ElementsAre(FieldsAre("Host", "root/cimv2", ElementsAre(FieldsAre("Name", "h")),
                                      ElementsAre(FieldsAre("Version", "string", "7"),
                                                  FieldsAre("Booted", "datetime", "20240102030405.000000+000")))));
}

TEST_F(Description, ABadFileIsLoggedOnceAndTheLastGoodOneStays) {
    describe(R"({"hostName": "good"})");
    const auto good = current();
    const auto logOfThreeRefreshes = [] {
        testing::internal::CaptureStderr();
        refresh();
        refresh();
        refresh();
        return testing::internal::GetCapturedStderr();
    };
    // MatchesRegex has to match the whole output, so a second line from the later refreshes would
    // fail.
    const auto oneError = AllOf(HasSubstr(file), testing::MatchesRegex("error [^\n]*\n"));

    for (const char* bad : {R"({"hostName": "ha)", R"({"hostName": "spa\u0000rse"})"}) {
        write(bad);
        EXPECT_THAT(logOfThreeRefreshes(), oneError);
        EXPECT_EQ(current(), good);
        // Going back to a good file is silent, and it makes the next bad one a new failure that is
        // logged again.
        write(R"({"hostName": "good"})");
        EXPECT_EQ(logOfThreeRefreshes(), "");
        EXPECT_EQ(current(), good);
    }
    std::filesystem::remove(file);
    EXPECT_THAT(logOfThreeRefreshes(), oneError);
    EXPECT_EQ(current(), good);

    // Without the variable there is no file to fail, so the description becomes empty instead of
    // keeping the last good one.
    unsetenv("ZOK_SERVER");
    refresh();
    EXPECT_EQ(current()->hostName, std::nullopt);
}

TEST_F(DescriptionThreads, QuickRewritesOfEqualSizeAreAllSeenWhileOthersRead) {
    // 099 has as many digits as 100 to 199, so the file's size stays the same and cannot reveal a
    // rewrite. The name must also be there before the reader starts, since the reader dereferences
    // it.
    describe(R"({"hostName": "099"})");
    // On leaving the test, even through ASSERT_EQ, the jthread asks the loop to stop and joins it.
    // That happens before the fixture's destructor clears the description the reader is using.
    const std::jthread reader([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            EXPECT_EQ(current()->hostName->size(), 3U);
            std::this_thread::yield();
        }
    });
    for (int i = 100; i < 200; ++i) {
        describe(R"({"hostName": ")" + std::to_string(i) + R"("})");
        ASSERT_EQ(current()->hostName, std::to_string(i));
    }
}

TEST_F(Description, TheJournalIsValidJsonWhateverTheText) {
    // The newline must be escaped to keep the entry on one line, and the byte \xff, which is not
    // valid UTF-8, becomes the replacement character. Fields keep their order after the kind.
    journal("trap", {{"text", "\"%s\"\n\xff"}, {"number", -7}, {"list", std::vector<std::string>{}}});
    EXPECT_THAT(journalLines(), ElementsAre(R"({"kind":"trap","text":"\"%s\"\n�","number":-7,"list":[]})"));
}

TEST(Samples, AllLoad) {
    // A file added to this directory is covered without a change here, so the directory can hold
    // nothing but loadable descriptions.
    for (const auto& sample : std::filesystem::directory_iterator(SERVERS)) {
        EXPECT_NO_THROW(load(sample.path())) << sample.path();
    }
}

}  // namespace
}  // namespace ZOK::description
