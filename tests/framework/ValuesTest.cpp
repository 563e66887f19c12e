/*
 * Checks how date-times, version numbers and log messages turn into text and back. The tests run
 * tables of edge cases through the conversion functions and compare whole results, so a change of
 * format shows at once. They are independent of each other; the log test alone changes a global
 * setting, the log level.
 */
#include <limits>

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "zokbase/ZOKUtil.h"
#include "zokcmpi/CmpiStatus.h"

namespace ZOK {
namespace {

TEST(DateTime, TextAndSecondsAgreeBefore1970AndAfter2038) {
    const std::vector<std::pair<std::time_t, const char*>> cases{
        {0, "19700101000000.000000+000"},
        {-1, "19691231235959.000000+000"},
        {951'827'696, "20000229123456.000000+000"},
        {4'102'444'800, "21000101000000.000000+000"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(makeCmpiDateTime(seconds).str(), text);
        EXPECT_EQ(makeCmpiDateTime(text).getTimeT(), seconds);
    }
    // Seconds beyond the four-digit years are held at the last or first second that the format can
    // express.
    EXPECT_EQ(makeCmpiDateTime(std::numeric_limits<std::time_t>::max()).str(), "99991231235959.000000+000");
    EXPECT_EQ(makeCmpiDateTime(std::numeric_limits<std::time_t>::min()).str(), "00010101000000.000000+000");
}

TEST(DateTime, ReadsZonesFractionsAndIntervals) {
    // The offset is in minutes and the result is in UTC: 00:30 at +090 is 23:00 the day before.
    EXPECT_EQ(makeCmpiDateTime("20240101003000.000250+090").str(), "20231231230000.000250+000");
    EXPECT_EQ(makeCmpiDateTime("20231231230000.000000-300").str(), "20240101040000.000000+000");
    // This is half a second before 1970; rounding goes down to -1, not towards zero.
    EXPECT_EQ(makeCmpiDateTime("19691231235959.500000+000").getTimeT(), -1);
    // Two days, 3:04:05 make 183,845 seconds, counted in microseconds with 6 more.
    EXPECT_EQ(makeCmpiDateTime("00000002030405.000006:000"), CmpiDateTime(183'845'000'006, true));
    EXPECT_EQ(makeCmpiDateTime("99999999235959.999999:000").str(), "99999999235959.999999:000");
}

TEST(DateTime, RefusesWhatIsNone) {
    for (const char* text : {"", "20240101000000.000000+00", "20240101000000.000000+0000", "2024010100000x.000000+000",
                             "20230229000000.000000+000", "20241301000000.000000+000", "20240101240000.000000+000",
                             "20240101006000.000000+000", "00000001000061.000000:000"}) {
        EXPECT_THROW(makeCmpiDateTime(text), CmpiStatus) << text;
    }
}

TEST(Versions, AreNumbersWithPointsBetweenThem) {
    for (const char* text : {"", ".", "1.", ".1", "1..2", "v1.2", "1.2-3", " 1", "-1"}) {
        EXPECT_FALSE(ZOKUtil::validateVersion(text)) << text;
    }
    // A dash marks a part that is absent or exceeds 16 bits, like 65536, though the version as a
    // whole stays valid. A fourth part is accepted but not read.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"7", "7 - - "}, {"03.010", "3 10 - "}, {"1.2.3.4", "1 2 3 "}, {"65535.65536.0", "65535 - 0 "}};
    for (const auto& [text, expected] : cases) {
        std::string parts;
        for (const auto read :
             {ZOKUtil::stringVersionToMajor, ZOKUtil::stringVersionToMinor, ZOKUtil::stringVersionToRevision}) {
            std::uint16_t part = 0;
            parts += read(text, part) ? std::to_string(part) + ' ' : "- ";
        }
        EXPECT_TRUE(ZOKUtil::validateVersion(text)) << text;
        EXPECT_EQ(parts, expected);
    }
}

TEST(Log, WritesOneWholeLineForEachMessageAtOrAboveItsLevel) {
    // The percent sign in the name must come out as it is, and a message's own newline must not be
    // doubled.
    const Logger log = Logger("100%s").forClass("Thing");
    const std::string longText(100'000, 'x');
    const support::LogCapture capture(LogLevel::Warning);
    log.info("unseen");
    log.warn("%d of %s\n", 3, "%n");
    log.error("%s", longText.c_str());
    Logger::setLevel(LogLevel::Off);
    log.error("unseen");
    EXPECT_EQ(capture.text(), "warn 100%s:Thing: 3 of %n\nerror 100%s:Thing: " + longText + '\n');
}

}  // namespace
}  // namespace ZOK
