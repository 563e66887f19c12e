/*
 * Checks the text forms of object paths, date-times and instances, mostly by printing a value and
 * parsing it back. The path tests cover printing, the choice between reference and string for a
 * quoted key, refusal of malformed text and equality. That choice depends on a predicate that
 * tells which class names are known, here ZOK_X alone in any letter case. Malformed input is
 * expected to fail with code 4, and for paths the message gives the place.
 */
#include <gtest/gtest.h>

#include "support/Text.h"

namespace host {
namespace {

using support::codeOf;
using support::outcome;

/// As the object manager's registration would say.
const KnownClass known = [](std::string_view className) { return sameName(className, "ZOK_X"); };

TEST(PathText, IsTheSameWhateverTheHostAndTheOrderOfKeys) {
    const Path disk{"root/cvq", "Disk", {{"Tag", "a\"b"}, {"bay", std::uint16_t{3}}}, "somewhere"};
    const Path link{"root/cvq", "Link", {{"Part", disk}, {"Group", "x"}}};

    // Keys are printed in name order regardless of case, so bay precedes Tag, and the host is left
    // out.
    EXPECT_EQ(toText(disk), R"(root/cvq:Disk.bay=3,Tag="a\"b")");
    // A reference is printed as quoted text, which escapes its own quotes and backslashes once
    // more: the value a"b takes one backslash in the disk's path and three inside the link.
    EXPECT_EQ(toText(link), R"(root/cvq:Link.Group="x",Part="root/cvq:Disk.bay=3,Tag=\"a\\\"b\"")");
}

TEST(PathText, AnyTextSurvivesTheTripAtAnyDepth) {
    const Path product{"root/cvq", "ZOK_X"};
    // Mixes plain text, invalid UTF-8, escapes and texts that look like paths. The last kind
    // matters most, as such a string must not come back as a reference.
    for (const char* hardware :
         {"",           " ",           "%s%n",    R"(a"b\c\)",  R"(\")",         "x\",Other=\"y",
          "Größe 磁",   "cut \xc3",    "a\nb",    R"(\x41)",    "CVQ:Disk",      R"(root/cvq:Disk.Tag="1")",
          "a:b.c=",     "a.b=",        "a.b=c:d", "//h/a:b.c=", "//h:1/a.b=",    "//a.b/c.d=",
          "a/b/c:D.E=", "a//b:C.D=",   "/a:b.c=", "a/b.c=",     "a/b:ZOK_X",     "CVQ:zok_x",
          "a:ZOK_X ",   "a:ZOK_X.K=1", "a:ZOK_",  "a:_ZOK",     "//h:1/a:ZOK_X", "//h.x/a:ZOK_X"}) {
        SCOPED_TRACE(hardware);
        Path path{"root/cvq", "Disk", {{"Tag", hardware}, {"Name", "n"}}};
        // Each round wraps the path as a key of another one, so the text is escaped again. Product
        // adds a reference without keys, which is recognised because its class is known.
        for (int depth = 0; depth < 3; ++depth) {
            EXPECT_EQ(parsePath(toText(path), known), path);
            // Line breaks inside values have to be escaped, since a path is printed on a single
            // line.
            EXPECT_EQ(toText(path).find('\n'), std::string::npos);
            path = Path{"root/cvq", "Link", {{"Part", path}, {"Note", hardware}, {"Product", product}}};
        }
    }
}

TEST(PathText, ReadsAQuotedKeyAsAReferenceOnlyWhereItIsOne) {
    struct Case {
        const char* text;
        CMPIType type;
        const char* printed;
    };
    // Without keys, the quoted text counts as a reference if it has a namespace and a known class.
    // An escaped colon marks a string, and the printer adds it where the text could pass for a
    // path, even if the class is unknown here, as with ZOK_Other.
    const Case cases[] = {
        {R"(C.K="root/cvq:ZOK_X")", CMPI_ref, R"(C.K="root/cvq:ZOK_X")"},
        {R"(C.K="//h/root/cvq:zok_x")", CMPI_ref, R"(C.K="root/cvq:zok_x")"},
        {R"(C.K="root/cvq:ZOK_X.K=1")", CMPI_ref, R"(C.K="root/cvq:ZOK_X.K=1")"},
        {R"(C.K="root/cvq\:ZOK_X")", CMPI_string, R"(C.K="root/cvq\:ZOK_X")"},
        {R"(C.K="root/cvq:ZOK_Other")", CMPI_string, R"(C.K="root/cvq\:ZOK_Other")"},
        {R"(C.K="ZOK_X")", CMPI_string, R"(C.K="ZOK_X")"},
        {R"(C.K="root//cvq:ZOK_X")", CMPI_string, R"(C.K="root//cvq:ZOK_X")"},
        {R"(C.K="root/cvq:ZOK_X ")", CMPI_string, R"(C.K="root/cvq:ZOK_X ")"},
        {R"(C.K="TA8E41K0297:2I")", CMPI_string, R"(C.K="TA8E41K0297:2I")"},
        {R"(C.K="a//b:C.D=")", CMPI_string, R"(C.K="a//b:C.D=")"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        const Path path = parsePath(each.text, known);
        EXPECT_EQ(path["K"].type(), each.type);
        EXPECT_EQ(toText(path), each.printed);
    }
    // Without the predicate a path that has no keys cannot be told from plain text and stays a
    // string.
    EXPECT_EQ(parsePath(R"(C.K="root/cvq:ZOK_X")")["K"].type(), CMPI_string) << "with no class known";
}

TEST(PathText, AMalformedOneIsRefusedWithThePlace) {
    // Among the less obvious ones are a key repeated in another letter case, a number beyond 64
    // bits, an escaped zero character, and quoted text that begins as a path but lacks its last
    // value: that is refused, not taken as a string.
    for (const char* text : {"",
                             ":",
                             "root/cvq:",
                             "C.",
                             "C.K",
                             "C.K=",
                             "C.K=word",
                             R"(C.K="open)",
                             R"(C.K="a\)",
                             R"(C.K="a",)",
                             R"(C.K="a"b)",
                             R"(C.K="a",k="b")",
                             R"(C.K="\q")",
                             R"(C.K="\x00")",
                             R"(C.K="n:C.K=")",
                             R"(C.K="C.K=")",
                             "C.K=99999999999999999999",
                             "//",
                             "//h",
                             "root//cvq:C.K=1",
                             "/root:C.K=1",
                             "root/:C.K=1",
                             "root/cvq:C/D.K=1",
                             "C/D.K=1",
                             "C.K/L=1"}) {
        EXPECT_EQ(codeOf([&] { parsePath(text); }), 4) << text;
    }
    // Places count from 1, so the end of the five characters of C.Key is place 6. A host counts
    // too: 22 characters before C.Key move it to 28.
    EXPECT_EQ(outcome([] { parsePath("C.Key"); }), "4 malformed path: expected '=' at character 6 of C.Key");
    EXPECT_EQ(outcome([] { parsePath("//rack-07.example.net/C.Key"); }),
              "4 malformed path: expected '=' at character 28 of //rack-07.example.net/C.Key");
    EXPECT_EQ(outcome([] { parsePath(R"(//h///root/cvq:C.K="x")"); }),
              R"(4 malformed path: expected a namespace at character 5 of //h///root/cvq:C.K="x")");
}

TEST(PathEquality, IgnoresHostKeyOrderAndTheCaseOfNamesButNotOfValues) {
    const Path path{"root/cvq", "Disk", {{"A", "x"}, {"B", "y"}}, "somewhere"};

    // Letter case is ignored in namespace, class and key names, and a host with a port compares
    // equal to any other.
    for (const char* same : {R"(ROOT/cvq:DISK.b="y",a="x")", R"(//somewhere/root/cvq:Disk.A="x",B="y")",
                             R"(//rack-07.example.net:5989/root/cvq:Disk.A="x",B="y")"}) {
        EXPECT_EQ(path, parsePath(same)) << same;
    }
    const Path link{"root/cvq", "Link", {{"Part", Path{"", "Disk", {{"A", "x"}}}}}};
    for (const char* same :
         {R"(root/cvq:Link.Part="Disk.A=\"x\"")", R"(root/cvq:Link.Part="//h.example/Disk.A=\"x\"")"}) {
        EXPECT_EQ(link, parsePath(same)) << same;
    }
    // Each differs in one respect: the case of a value, a missing key, the namespace, an extra
    // key, or the class.
    for (const char* other : {R"(root/cvq:Disk.A="X",B="y")", R"(root/cvq:Disk.A="x")", R"(root/x:Disk.A="x",B="y")",
                              R"(root/cvq:Disk.A="x",B="y",C="z")", R"(root/cvq:Cage.A="x",B="y")"}) {
        EXPECT_NE(path, parsePath(other));
    }
}

TEST(DateTimeText, CoversTimesBefore1970AndAfter2038AndNoneOutsideTheYears0To9999) {
    // The number is microseconds since 1970, and true marks an interval. Two days, 1:02:03 and 4
    // microseconds are 172,800 + 3,723 = 176,523 seconds, hence 176,523,000,004.
    const std::pair<const char*, DateTime> cases[] = {
        {"19700101000000.000000+000", {0}},
        {"19691231235959.999999+000", {-1}},
        {"19000301000000.000000+000", {-2'203'891'200'000'000}},
        {"21000101000001.000002+000", {4'102'444'801'000'002}},
        {"00000101000000.000000+000", {-62'167'219'200'000'000}},
        {"99991231235959.999999+000", {253'402'300'799'999'999}},
        {"00000000000000.000000:000", {0, true}},
        {"00000002010203.000004:000", {176'523'000'004, true}},
    };
    for (const auto& [text, time] : cases) {
        EXPECT_EQ(toText(time), text);
        EXPECT_EQ(parseDateTime(text), time) << text;
    }
    // The offset is in minutes and is subtracted to reach UTC: 00:30 at +060 becomes 23:30 of the
    // day before. At -060 the time moves forward, here past 29 February.
    EXPECT_EQ(toText(parseDateTime("20240229003000.000000+060")), "20240228233000.000000+000");
    EXPECT_EQ(toText(parseDateTime("20240229233000.000000-060")), "20240301003000.000000+000");
    EXPECT_EQ(toText(parseDateTime("99991231235859.999999-001")), "99991231235959.999999+000");

    // The last three are well formed, but their offsets carry them outside the years 0 to 9999.
    for (const char* text : {"", "yesterday", "20230229000000.000000+000", "20240101240000.000000+000",
                             "20240101000000.000000*000", "2024010100-100.000000+000", "20240101000000.000000+0000",
                             "00000101000000.000000+001", "99991231235959.999999-001", "99991231235900.000000-001"}) {
        EXPECT_EQ(codeOf([&] { parseDateTime(text); }), 4) << text;
    }
}

// Every other suite trusts this comparison.
TEST(LiteralComparison, SeesNameTypeValueAndOrderButNotIndentation) {
    const Instance instance{
        {}, {{"A", std::uint16_t{5}}, {"B", Value::array(CMPI_string, {"x ", Value::null(CMPI_string)})}}};

    EXPECT_EQ(support::text(instance), R"(
        A uint16 5
        B string[] ["x ", null]
    )");
    // These lack lines, swap their order, change uint16 to uint32 or lose the blank inside "x ".
    for (const char* other : {"", "A uint16 5", "B string[] [\"x \", null]\nA uint16 5",
                              "A uint32 5\nB string[] [\"x \", null]", "A uint16 5\nB string[] [\"x\", null]"}) {
        EXPECT_NE(support::text(instance), other);
    }
    // Asking for names lists them in the order given and matches their case exactly, so "a" is
    // absent while "A" is found.
    EXPECT_EQ(support::text(instance, {"a", "A"}), "a absent\nA uint16 5");
}

}  // namespace
}  // namespace host
