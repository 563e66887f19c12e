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
