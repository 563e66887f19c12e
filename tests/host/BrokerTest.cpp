/*
 * Drives the broker through its C function tables, as a provider would, and checks the status
 * codes, messages and contents that come back. The tests make strings, arrays, instances, paths
 * and date-times through the broker's factory table, and then read them with contentOf or through
 * their own tables. Objects are made while a Call exists, since making one outside a call is
 * answered with a failure. Several tests are tables whose outcome column is either 0 or the code
 * followed by the message, so a changed wording fails them too.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "host/Broker.h"
#include "support/Text.h"

namespace host {
namespace {

using support::keys;
using support::text;

// Bound during static initialisation, so broker() and its table must be usable before any Call
// exists.
const CMPIBrokerEncFT& make = *broker()->eft;

// CMPI passes a value of type CMPI_chars as the character pointer itself, not as a pointer to a
// CMPIValue. The result may therefore only be handed on together with CMPI_chars and must not be
// read as a CMPIValue.
const CMPIValue* chars(const char* text) {
    return reinterpret_cast<const CMPIValue*>(text);
}

TEST(Broker, CopiesAnInstanceOutAsItIsWhenReturned) {
    Call call;
    CMPIInstance* instance = make.newInstance(broker(), make.newObjectPath(broker(), "n", "C", nullptr), nullptr);
    const CMPIValue seven{.uint16 = 7};
    const CMPIValue list{.array = make.newArray(broker(), 2, CMPI_uint16, nullptr)};
    EXPECT_EQ(list.array->ft->setElementAt(list.array, 1, &seven, CMPI_uint16).rc, 0);
    // The element type has to be the one the array was made with, or the answer is 13. An index
    // past the end, here 2 in an array of two, is answered with 12.
    EXPECT_EQ(list.array->ft->setElementAt(list.array, 0, &seven, CMPI_uint32).rc, 13);
    EXPECT_EQ(list.array->ft->setElementAt(list.array, 2, &seven, CMPI_uint16).rc, 12);
    // The refused value left element 0 as it was made, which is null.
    EXPECT_EQ(list.array->ft->getElementAt(list.array, 0, nullptr).state, 256);

    instance->ft->setProperty(instance, "Name", &seven, CMPI_uint16);
    instance->ft->setProperty(instance, "List", &list, CMPI_uint16 | CMPI_ARRAY);
    // Property names ignore case: this replaces the value and the type of Name, but the first
    // spelling and position stay, as the expected text shows.
    instance->ft->setProperty(instance, "NAME", chars("again"), CMPI_chars);
    call.result()->ft->returnInstance(call.result(), instance);
    // Set after the instance was returned, so it must not show in the result; the copy was taken
    // at the return.
    instance->ft->setProperty(instance, "Late", &seven, CMPI_uint16);
    call.result()->ft->returnDone(call.result());

    // Nothing can be returned after returnDone, and the refused instance is not added to the one
    // already there.
    EXPECT_EQ(call.result()->ft->returnInstance(call.result(), instance).rc, 1);
    ASSERT_EQ(call.returned().instances.size(), 1U);
    EXPECT_EQ(text(call.returned().instances[0]), R"(
        Name string "again"
        List uint16[] [null, 7]
    )");
}

// Gives the code alone when there is no message, otherwise code, space and message, such as 13
// chars in an array made as string.
std::string outcomeOf(const CMPIStatus& status) {
    return std::to_string(status.rc) + (status.msg == nullptr ? "" : ' ' + contentOf(status.msg));
}

TEST(Broker, HoldsAnArrayToTheElementTypeThatItWasMadeWith) {
    Call call;
    // The table below holds pointers to these values, so they must live as long as it does.
    const CMPIValue string{.string = make.newString(broker(), "text", nullptr)};
    const CMPIValue seven{.uint16 = 7};
    const CMPIValue old{.string = make.newString(broker(), "old", nullptr)};
    const CMPIValue three{.uint16 = 3};
    // An element set before, which a refused one leaves and a null one replaces.
    const auto earlier = [&](CMPIType madeAs) {
        // Has to suit the type the array was made as: the characters themselves for chars, a
        // string object for string, and a number for the one numeric type in the table.
        return madeAs == CMPI_chars ? chars("old") : madeAs == CMPI_string ? &old : &three;
    };
    // One attempt to set an element: the type the array is made as, the value and the type it is
    // given as, the expected status, and how the array reads afterwards.
    struct Case {
        CMPIType madeAs;
        const CMPIValue* value;
        CMPIType given;
        std::string outcome;
        std::string kept;
    };
    // The two text types are not symmetrical: an array made as string refuses chars, while one
    // made as chars takes both and reads as string[]. A null is taken without a type of its own
    // and replaces the old element. A refused value leaves the old one, as with uint16, where 3
    // stays.
    const Case cases[] = {
        {CMPI_string, &string, CMPI_string, "0", R"(string[] ["text"])"},
        {CMPI_string, chars("text"), CMPI_chars, "13 chars in an array made as string", R"(string[] ["old"])"},
        {CMPI_string, nullptr, CMPI_null, "0", "string[] [null]"},
        {CMPI_chars, chars("text"), CMPI_chars, "0", R"(string[] ["text"])"},
        {CMPI_chars, &string, CMPI_string, "0", R"(string[] ["text"])"},
        {CMPI_chars, nullptr, CMPI_null, "0", "string[] [null]"},
        {CMPI_uint16, &seven, CMPI_uint16, "0", "uint16[] [7]"},
        {CMPI_uint16, &seven, CMPI_uint32, "13 uint32 in an array made as uint16", "uint16[] [3]"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.outcome);
        const CMPIValue list{.array = make.newArray(broker(), 1, each.madeAs, nullptr)};
        // Asserted, because a case can only show that an old element survives if it was really
        // set.
        ASSERT_EQ(list.array->ft->setElementAt(list.array, 0, earlier(each.madeAs), each.madeAs).rc, 0);
        EXPECT_EQ(outcomeOf(list.array->ft->setElementAt(list.array, 0, each.value, each.given)), each.outcome);

        CMPIInstance* instance = make.newInstance(broker(), make.newObjectPath(broker(), "n", "C", nullptr), nullptr);
        // The property type is the type the array was made as plus the array bit, the form in
        // which setProperty takes it for each row.
        const auto arrayType = static_cast<CMPIType>(each.madeAs | CMPI_ARRAY);
        EXPECT_EQ(instance->ft->setProperty(instance, "List", &list, arrayType).rc, 0);
        EXPECT_EQ(text(contentOf(instance)), "List " + each.kept);
    }

    // Chars read back as a string, and an array of texts may be named either way; other arrays only as made.
    const CMPIValue texts{.array = make.newArray(broker(), 1, CMPI_chars, nullptr)};
    texts.array->ft->setElementAt(texts.array, 0, chars("text"), CMPI_chars);
    // Chars are stored as a string, so the element carries a string object and type CMPI_string.
    // It can be put back into the same array unchanged, as done below.
    const CMPIData element = texts.array->ft->getElementAt(texts.array, 0, nullptr);
    ASSERT_EQ(element.type, CMPI_string);
    EXPECT_EQ(contentOf(element.value.string), "text");
    EXPECT_EQ(outcomeOf(texts.array->ft->setElementAt(texts.array, 0, &element.value, element.type)), "0");
    CMPIInstance* instance = make.newInstance(broker(), make.newObjectPath(broker(), "n", "C", nullptr), nullptr);
    EXPECT_EQ(outcomeOf(instance->ft->setProperty(instance, "List", &texts, CMPI_string | CMPI_ARRAY)), "0");
    const CMPIValue numbers{.array = make.newArray(broker(), 1, CMPI_uint16, nullptr)};
    // The array knows its own element type, so a property cannot relabel its elements. The code is
    // 13, as for a single element of the wrong type.
    EXPECT_EQ(outcomeOf(instance->ft->setProperty(instance, "List", &numbers, CMPI_chars | CMPI_ARRAY)),
              "13 an array made as uint16 given as chars[]");
    EXPECT_EQ(outcomeOf(instance->ft->setProperty(instance, "List", &numbers, CMPI_uint32 | CMPI_ARRAY)),
              "13 an array made as uint16 given as uint32[]");
    CMPIStatus status{};
    // The array bit is refused in an element type, and null is returned along with the status.
    EXPECT_EQ(make.newArray(broker(), 1, CMPI_string | CMPI_ARRAY, &status), nullptr);
    EXPECT_EQ(outcomeOf(status), "61 an array of string[]: arrays hold no arrays");
}

TEST(Broker, MakesADateTimeOfACountOnlyWhereItsTextHoldsIt) {
    constexpr std::uint64_t lastPoint = 253'402'300'799'999'999;  // 9999-12-31 23:59:59.999999 in UTC
    // An interval's text has eight digits for days, so 100,000,000 days is the first length that
    // does not fit. That many days of 86,400 seconds of 1,000,000 microseconds gives this count;
    // one less is 99999999 days, 23:59:59.999999.
    constexpr std::uint64_t days100Million = 8'640'000'000'000'000'000;
    // The points sit on both sides of the limit of a four-digit year. The counts from 2 to the
    // 63rd upwards would be negative as signed 64-bit numbers, so a signed conversion on the way
    // would turn them into dates before 1970 instead of an error. The outcome is the text if there
    // is one, or else the code and message.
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
        // If an object is made where an error was expected, or the reverse, the comparison still
        // fails, because a date-time text never equals a status.
        if (time == nullptr) {
            EXPECT_EQ(outcomeOf(status), outcome);
            continue;
        }
        EXPECT_EQ(contentOf(time->ft->getStringFormat(time, nullptr)), outcome);
        // The count must come back exactly, with nothing lost by way of the text form.
        EXPECT_EQ(time->ft->getBinaryFormat(time, nullptr), count);
        EXPECT_EQ(time->ft->isInterval(time, nullptr), interval);
    }
}

TEST(Broker, MakesArraysOfCimTypesAndCharsOnly) {
    Call call;
    // Chars are accepted although they are not a CIM type. Types that the message cannot name
    // appear as decimal numbers, and the array bit has a message of its own.
    const std::pair<CMPIType, std::string> cases[] = {
        {CMPI_boolean, "0"},
        {CMPI_sint64, "0"},
        {CMPI_string, "0"},
        {CMPI_chars, "0"},
        {CMPI_dateTime, "0"},
        {CMPI_ref, "0"},
        {CMPI_null, "61 an array of null: not a CIM type"},
        {CMPI_args, "61 an array of type 4608: not a CIM type"},
        {CMPI_enumeration, "61 an array of type 5376: not a CIM type"},
        {CMPI_instance, "61 an array of embedded instances, which zokhost does not hold"},
        {7, "61 an array of type 7: not a CIM type"},
        {CMPI_uint16 | CMPI_ARRAY, "61 an array of uint16[]: arrays hold no arrays"},
    };
    for (const auto& [type, outcome] : cases) {
        CMPIStatus status{};
        const CMPIArray* array = make.newArray(broker(), 1, type, &status);
        EXPECT_EQ(outcomeOf(status), outcome) << type;
        // Ties the pointer to the status: an array comes back exactly when the outcome is 0, so a
        // caller may test either.
        EXPECT_EQ(array != nullptr, outcome == "0") << type;
    }
}

TEST(Broker, MakesAPathOnlyInANamespaceAndOfAClassName) {
    Call call;
    // Slashes may only separate names, so a doubled, leading or trailing one makes the namespace
    // invalid with code 3, as does a space. A bad class name has code 6; the characters that
    // divide a path's text, such as the slash and the dot, are not allowed in it.
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"root/cvq", "ZOK_Disk", "0"},
        {"", "C", "0"},
        {"root//cvq", "C", R"(3 not a namespace: "root//cvq")"},
        {"/root", "C", R"(3 not a namespace: "/root")"},
        {"root/", "C", R"(3 not a namespace: "root/")"},
        {"root cvq", "C", R"(3 not a namespace: "root cvq")"},
        {"root/cvq", "A/B", R"(6 not a class name: "A/B")"},
        {"root/cvq", "C.K", R"(6 not a class name: "C.K")"},
        {"root/cvq", "", R"(6 not a class name: "")"},
    };
    for (const auto& [nameSpace, className, outcome] : cases) {
        CMPIStatus status{};
        const CMPIObjectPath* path = make.newObjectPath(broker(), nameSpace, className, &status);
        EXPECT_EQ(outcomeOf(status), outcome);
        EXPECT_EQ(path != nullptr, outcome == "0") << outcome;
    }
}

TEST(Broker, KeepsNoKeyThatIsNullOrAnArrayOrHasNoName) {
    Call call;
    const CMPIValue seven{.uint16 = 7};
    const CMPIValue list{.array = make.newArray(broker(), 1, CMPI_uint16, nullptr)};
    // One attempt to add a key, with the status expected and the text of the whole path
    // afterwards.
    struct Case {
        const char* name;
        const CMPIValue* value;
        CMPIType type;
        std::string outcome;
        std::string kept;
    };
    // A null pointer and the type CMPI_null both count as null. The array bit is looked at before
    // the missing value: a null pointer given as chars[] is reported as an array, not as null.
    // After each refusal the path reads n:C, without a trace of the key.
    const Case cases[] = {
        {"K", &seven, CMPI_uint16, "0", "n:C.K=7"},
        {"K", chars("x"), CMPI_chars, "0", R"(n:C.K="x")"},
        {"K", nullptr, CMPI_uint16, "4 key K as null: no key is null", "n:C"},
        {"K", nullptr, CMPI_chars, "4 key K as null: no key is null", "n:C"},
        {"K", &seven, CMPI_null, "4 key K as null: no key is null", "n:C"},
        {"K", &list, CMPI_uint16 | CMPI_ARRAY, "4 key K as uint16[]: no key is an array", "n:C"},
        {"K", nullptr, CMPI_chars | CMPI_ARRAY, "4 key K as chars[]: no key is an array", "n:C"},
        {"", &seven, CMPI_uint16, "4 a key without a name", "n:C"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.outcome);
        // A new path for each row, so the text shows only the key of that row.
        CMPIObjectPath* path = make.newObjectPath(broker(), "n", "C", nullptr);
        EXPECT_EQ(outcomeOf(path->ft->addKey(path, each.name, each.value, each.type)), each.outcome);
        EXPECT_EQ(toText(contentOf(path)), each.kept);
    }
}

TEST(Broker, HandsInPathsWithoutAHostAndWithKeysReordered) {
    const Path disk{"n", "Disk", {{"A", "1"}, {"B", "2"}}, "somewhere"};
    Call call;
    // The keys are handed in reversed, so that a provider relying on their order is noticed. Z
    // comes first and Part is at index 1, although it was written first.
    const CMPIObjectPath* link = call.incoming({"n", "Link", {{"Part", disk}, {"Z", "3"}}, "somewhere"});
    const CMPIData part = link->ft->getKeyAt(link, 1, nullptr, nullptr);

    ASSERT_EQ(part.type, CMPI_ref);
    // State 0 marks an ordinary value, neither null nor absent.
    EXPECT_EQ(part.state, 0);
    EXPECT_EQ(link->ft->getHostname(link, nullptr), nullptr);
    // The host is dropped from a path nested in a key as well as from the outer one.
    EXPECT_EQ(part.value.ref->ft->getHostname(part.value.ref, nullptr), nullptr);
    // The reversal also reaches into the nested path: A, B becomes B, A.
    EXPECT_EQ(keys(contentOf(part.value.ref)), "B string \"2\"\nA string \"1\"");
}

TEST(Broker, AnswersMistakesWithAStatus) {
    CMPIStatus status{};
    // Must come before the Call below, since it checks that nothing can be made without one.
    EXPECT_EQ(make.newArgs(broker(), &status), nullptr) << "outside a call";
    EXPECT_EQ(status.rc, 1);

    Call call;
    const CMPIArgs* arguments = make.newArgs(broker(), &status);
    EXPECT_EQ(status.rc, 0);
    // A name that was never added gives state 1024 and code 6, so the mistake shows both in the
    // data and in the status.
    EXPECT_EQ(arguments->ft->getArg(arguments, "Duration", &status).state, 1024);
    EXPECT_EQ(status.rc, 6);
    EXPECT_EQ(make.newDateTimeFromChars(broker(), "", &status), nullptr);
    EXPECT_EQ(status.rc, 4);
    // A null path is answered with a null instance and a status rather than being followed.
    EXPECT_EQ(make.newInstance(broker(), nullptr, &status), nullptr);
    EXPECT_EQ(status.rc, 60);
    // An ordinary call has no such entry, and it is reported with the same state as an absent
    // argument. The principal, in contrast, is there.
    EXPECT_EQ(call.context()->ft->getEntry(call.context(), "CMPIInitNameSpace", nullptr).state, 1024);
    EXPECT_EQ(call.context()->ft->getEntry(call.context(), "CMPIPrincipal", nullptr).type, CMPI_string);
}

}  // namespace
}  // namespace host
