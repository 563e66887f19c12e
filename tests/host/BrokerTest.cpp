#include <gtest/gtest.h>

#include "host/Broker.h"
#include "support/Text.h"

namespace host {
namespace {

using support::keys;
using support::text;

const CMPIBrokerEncFT& make = *broker()->eft;

const CMPIValue* chars(const char* text) {
    return reinterpret_cast<const CMPIValue*>(text);
}

TEST(Broker, CopiesAnInstanceOutAsItIsWhenReturned) {
    Call call;
    CMPIInstance* instance = make.newInstance(broker(), make.newObjectPath(broker(), "n", "C", nullptr), nullptr);
    const CMPIValue seven{.uint16 = 7};
    const CMPIValue list{.array = make.newArray(broker(), 2, CMPI_uint16, nullptr)};
    EXPECT_EQ(list.array->ft->setElementAt(list.array, 1, &seven, CMPI_uint16).rc, 0);
    EXPECT_EQ(list.array->ft->setElementAt(list.array, 0, &seven, CMPI_uint32).rc, 13);
    EXPECT_EQ(list.array->ft->setElementAt(list.array, 2, &seven, CMPI_uint16).rc, 12);
    EXPECT_EQ(list.array->ft->getElementAt(list.array, 0, nullptr).state, 256);

    instance->ft->setProperty(instance, "Name", &seven, CMPI_uint16);
    instance->ft->setProperty(instance, "List", &list, CMPI_uint16 | CMPI_ARRAY);
    instance->ft->setProperty(instance, "NAME", chars("again"), CMPI_chars);
    call.result()->ft->returnInstance(call.result(), instance);
    instance->ft->setProperty(instance, "Late", &seven, CMPI_uint16);
    call.result()->ft->returnDone(call.result());

    EXPECT_EQ(call.result()->ft->returnInstance(call.result(), instance).rc, 1);
    ASSERT_EQ(call.returned().instances.size(), 1U);
    EXPECT_EQ(text(call.returned().instances[0]), R"(
        Name string "again"
        List uint16[] [null, 7]
    )");
}

std::string outcomeOf(const CMPIStatus& status) {
    return std::to_string(status.rc) + (status.msg == nullptr ? "" : ' ' + contentOf(status.msg));
}

TEST(Broker, HoldsAnArrayToTheElementTypeThatItWasMadeWith) {
    Call call;
    const CMPIValue string{.string = make.newString(broker(), "text", nullptr)};
    const CMPIValue seven{.uint16 = 7};
    struct Case {
        CMPIType madeAs;
        const CMPIValue* value;
        CMPIType given;
        std::string outcome;
        std::string kept;
    };
    const Case cases[] = {
        {CMPI_string, &string, CMPI_string, "0", R"(string[] ["text"])"},
        {CMPI_string, chars("text"), CMPI_chars, "13 chars in an array made as string", "string[] [null]"},
        {CMPI_string, nullptr, CMPI_null, "0", "string[] [null]"},
        {CMPI_chars, chars("text"), CMPI_chars, "0", R"(string[] ["text"])"},
        {CMPI_chars, &string, CMPI_string, "13 string in an array made as chars", "string[] [null]"},
        {CMPI_uint16, &seven, CMPI_uint16, "0", "uint16[] [7]"},
        {CMPI_uint16, &seven, CMPI_uint32, "13 uint32 in an array made as uint16", "uint16[] [null]"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.outcome);
        const CMPIValue list{.array = make.newArray(broker(), 1, each.madeAs, nullptr)};
        EXPECT_EQ(outcomeOf(list.array->ft->setElementAt(list.array, 0, each.value, each.given)), each.outcome);

        CMPIInstance* instance = make.newInstance(broker(), make.newObjectPath(broker(), "n", "C", nullptr), nullptr);
        const auto arrayType = static_cast<CMPIType>(each.madeAs | CMPI_ARRAY);
        EXPECT_EQ(instance->ft->setProperty(instance, "List", &list, arrayType).rc, 0);
        EXPECT_EQ(text(contentOf(instance)), "List " + each.kept);
    }

    // Chars read back as a string, and an array of texts may be named either way; other arrays only as made.
    const CMPIValue texts{.array = make.newArray(broker(), 1, CMPI_chars, nullptr)};
    texts.array->ft->setElementAt(texts.array, 0, chars("text"), CMPI_chars);
    const CMPIData element = texts.array->ft->getElementAt(texts.array, 0, nullptr);
    ASSERT_EQ(element.type, CMPI_string);
    EXPECT_EQ(contentOf(element.value.string), "text");
    CMPIInstance* instance = make.newInstance(broker(), make.newObjectPath(broker(), "n", "C", nullptr), nullptr);
    EXPECT_EQ(outcomeOf(instance->ft->setProperty(instance, "List", &texts, CMPI_string | CMPI_ARRAY)), "0");
    const CMPIValue numbers{.array = make.newArray(broker(), 1, CMPI_uint16, nullptr)};
    EXPECT_EQ(outcomeOf(instance->ft->setProperty(instance, "List", &numbers, CMPI_chars | CMPI_ARRAY)),
              "13 an array made as uint16 given as chars[]");
    EXPECT_EQ(outcomeOf(instance->ft->setProperty(instance, "List", &numbers, CMPI_uint32 | CMPI_ARRAY)),
              "13 an array made as uint16 given as uint32[]");
    CMPIStatus status{};
    EXPECT_EQ(make.newArray(broker(), 1, CMPI_string | CMPI_ARRAY, &status), nullptr);
    EXPECT_EQ(outcomeOf(status), "61 an array of string[]: arrays hold no arrays");
}

TEST(Broker, MakesADateTimeOfACountOnlyWhereItsTextHoldsIt) {
    constexpr std::uint64_t lastPoint = 253'402'300'799'999'999;  // 9999-12-31 23:59:59.999999 in UTC
    constexpr std::uint64_t days100Million = 8'640'000'000'000'000'000;
    const struct {
        std::uint64_t count;
        bool interval;
        std::string outcome;
    } cases[] = {
        {0, false, "19700101000000.000000+000"},
        {4'102'444'800'000'000, false, "21000101000000.000000+000"},
        {lastPoint, false, "99991231235959.999999+000"},
        {lastPoint + 1, false, "4 no date-time text holds the point 253402300800000000 microseconds after 1970"},
        {std::uint64_t{1} << 63, false,
         "4 no date-time text holds the point 9223372036854775808 microseconds after 1970"},
        {UINT64_MAX, false, "4 no date-time text holds the point 18446744073709551615 microseconds after 1970"},
        {days100Million - 1, true, "99999999235959.999999:000"},
        {days100Million, true, "4 no date-time text holds an interval of 8640000000000000000 microseconds"},
        {UINT64_MAX, true, "4 no date-time text holds an interval of 18446744073709551615 microseconds"},
    };
    Call call;
    for (const auto& [count, interval, outcome] : cases) {
        SCOPED_TRACE(count);
        CMPIStatus status{};
        const CMPIDateTime* time = make.newDateTimeFromBinary(broker(), count, interval, &status);
        if (time == nullptr) {
            EXPECT_EQ(outcomeOf(status), outcome);
            continue;
        }
        EXPECT_EQ(contentOf(time->ft->getStringFormat(time, nullptr)), outcome);
        EXPECT_EQ(time->ft->getBinaryFormat(time, nullptr), count);
        EXPECT_EQ(time->ft->isInterval(time, nullptr), interval);
    }
}

TEST(Broker, HandsInPathsWithoutAHostAndWithKeysReordered) {
    const Path disk{"n", "Disk", {{"A", "1"}, {"B", "2"}}, "somewhere"};
    Call call;
    const CMPIObjectPath* link = call.incoming({"n", "Link", {{"Part", disk}, {"Z", "3"}}, "somewhere"});
    const CMPIData part = link->ft->getKeyAt(link, 1, nullptr, nullptr);

    ASSERT_EQ(part.type, CMPI_ref);
    EXPECT_EQ(part.state, 0);
    EXPECT_EQ(link->ft->getHostname(link, nullptr), nullptr);
    EXPECT_EQ(part.value.ref->ft->getHostname(part.value.ref, nullptr), nullptr);
    EXPECT_EQ(keys(contentOf(part.value.ref)), "B string \"2\"\nA string \"1\"");
}

TEST(Broker, AnswersMistakesWithAStatus) {
    CMPIStatus status{};
    EXPECT_EQ(make.newArgs(broker(), &status), nullptr) << "outside a call";
    EXPECT_EQ(status.rc, 1);

    Call call;
    const CMPIArgs* arguments = make.newArgs(broker(), &status);
    EXPECT_EQ(status.rc, 0);
    EXPECT_EQ(arguments->ft->getArg(arguments, "Duration", &status).state, 1024);
    EXPECT_EQ(status.rc, 6);
    EXPECT_EQ(make.newDateTimeFromChars(broker(), "", &status), nullptr);
    EXPECT_EQ(status.rc, 4);
    EXPECT_EQ(make.newInstance(broker(), nullptr, &status), nullptr);
    EXPECT_EQ(status.rc, 60);
    EXPECT_EQ(call.context()->ft->getEntry(call.context(), "CMPIInitNameSpace", nullptr).state, 1024);
    EXPECT_EQ(call.context()->ft->getEntry(call.context(), "CMPIPrincipal", nullptr).type, CMPI_string);
}

}  // namespace
}  // namespace host
