// Stands in for either provider. It notes each call in the journal, and misbehaves when asked to.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cmpi/cmpi.h"
#include "description/Journal.h"

namespace {

constexpr CMPIStatus ok{CMPI_RC_OK, nullptr};

// Set by the first factory call and kept while the library is loaded, because most of the
// functions below are not handed a broker.
const CMPIBroker* broker = nullptr;
// What a cleanup that is not terminating answers. Stay changes it, and it returns to OK only when
// the library is loaded anew.
CMPIrc idleAnswer = CMPI_RC_OK;

/// The note is the entry's kind, so that a rig lists it in order with traps and indications.
CMPIStatus note(const std::string& text) {
    ZOK::description::journal(text, {});
    return ok;
}

// Copies the characters into a std::string, so callers need not care how long the broker's string
// lives.
std::string classOf(const CMPIObjectPath* path) {
    const CMPIString* name = path->ft->getClassName(path, nullptr);
    return name->ft->getCharPtr(name, nullptr);
}

// For CMPI_chars the value pointer is the text itself, not the address of a CMPIValue that holds
// it. Use the result with that type alone.
const CMPIValue* chars(const char* text) {
    return reinterpret_cast<const CMPIValue*>(text);
}

// One template serves the four interfaces, and miName tells them apart in the journal. A
// terminating cleanup always answers OK; otherwise idleAnswer decides whether the library may go.
template <class Interface>
CMPIStatus cleanup(Interface* mi, const CMPIContext*, CMPIBoolean terminating) {
    note(std::string(terminating != 0 ? "cleanup " : "idle ") + mi->ft->miName);
    return {terminating != 0 ? CMPI_RC_OK : idleAnswer, nullptr};
}

CMPIValue absentEnd() {
    return {.ref = broker->eft->newObjectPath(broker, "root/cvq", "ZOK_TADiskDrive", nullptr)};
}

/// Every class has one keyless instance, but for one association that refers to a disk and cannot be walked.
const CMPIObjectPath* instanceOf(const CMPIObjectPath* path) {
    if (classOf(path) != "ZOK_RunningOS") {
        return path;
    }
    CMPIObjectPath* association = broker->eft->newObjectPath(broker, "root/cvq", "ZOK_RunningOS", nullptr);
    const CMPIValue end = absentEnd();
    // The reference must be a key to become part of the path, as enumerateNames returns the path
    // and no instance.
    association->ft->addKey(association, "Dependent", &end, CMPI_ref);
    return association;
}

// Returns the requested path itself as the single name, which lets a test see the class and
// namespace as they arrived here.
CMPIStatus enumerateNames(CMPIInstanceMI*, const CMPIContext*, const CMPIResult* result, const CMPIObjectPath* path) {
    result->ft->returnObjectPath(result, instanceOf(path));
    return result->ft->returnDone(result);
}

/// Whatever its class, it has the properties of an autostart instance.
CMPIStatus getInstance(CMPIInstanceMI*, const CMPIContext*, const CMPIResult* result, const CMPIObjectPath* path,
                       const char**) {
    CMPIInstance* instance = broker->eft->newInstance(broker, instanceOf(path), nullptr);
    if (classOf(path) == "ZOK_RunningOS") {
        // The reference is set as a property as well, so that a reader of the instance finds it
        // without looking at the path.
        const CMPIValue end = absentEnd();
        instance->ft->setProperty(instance, "Dependent", &end, CMPI_ref);
    }
    // One value serves as both interval and stagger. The member filled in has to match the
    // CMPI_uint16 passed with it.
    const CMPIValue seconds{.uint16 = 30};
    instance->ft->setProperty(instance, "WorkerMethodNameSpace", chars("root/cvq"), CMPI_chars);
    instance->ft->setProperty(instance, "WorkerPollInterval", &seconds, CMPI_uint16);
    instance->ft->setProperty(instance, "WorkerPollIntervalStagger", &seconds, CMPI_uint16);
    result->ft->returnInstance(result, instance);
    return result->ft->returnDone(result);
}

CMPIStatus referenceNames(CMPIAssociationMI*, const CMPIContext*, const CMPIResult* result, const CMPIObjectPath*,
                          const char* resultClass, const char* role) {
    // A filter that was not given arrives as a null pointer, which must not be appended to a
    // std::string, so it is written as "null".
    note(std::string("references ") + (resultClass != nullptr ? resultClass : "null") + ' ' +
         (role != nullptr ? role : "null"));
    // Ends the result without any name, which is why the association from instanceOf cannot be
    // found from its disk.
    return result->ft->returnDone(result);
}

CMPIStatus associatorNames(CMPIAssociationMI*, const CMPIContext*, const CMPIResult* result, const CMPIObjectPath*,
                           const char*, const char*, const char*, const char*) {
    return result->ft->returnDone(result);
}

/// A trap, an indication and another trap.
CMPIStatus alert(const CMPIContext* context) {
    // The zeros put the last number at a fixed place: 24 + 16 + 176 = 216 digits come before its
    // four, and 92 follow.
    const std::string record = std::string(
                                   "020000000200000002000000"
                                   "01000000cd810100") +
                               std::string(176, '0') + "0c01" + std::string(92, '0');
    ZOK::description::journal("trap", {{"number", std::int64_t{1}}, {"varbinds", std::vector{record}}});

    const CMPIObjectPath* path = broker->eft->newObjectPath(broker, "root/cvq", "Alert", nullptr);
    CMPIInstance* indication = broker->eft->newInstance(broker, path, nullptr);
    const CMPIValue list{.array = broker->eft->newArray(broker, 2, CMPI_string, nullptr)};
    // The text ends in the first byte of a two-byte UTF-8 character, so whoever turns the
    // indication into text meets an invalid sequence.
    const CMPIValue cut{.string = broker->eft->newString(broker, "cut \xc3", nullptr)};
    list.array->ft->setElementAt(list.array, 0, &cut, CMPI_string);
    indication->ft->setProperty(indication, "Texts", &list, CMPI_string | CMPI_ARRAY);
    indication->ft->setProperty(indication, "Server", chars(std::getenv("ZOK_SERVER")), CMPI_chars);
    // The status is held until the second trap is journalled, so trap 2 appears even when the
    // delivery is refused.
    const CMPIStatus status = broker->bft->deliverIndication(broker, context, "root/cvq", indication);

    ZOK::description::journal("trap", {{"number", std::int64_t{2}}, {"varbinds", std::vector<std::string>()}});
    return status;
}

/// Makes a date-time from the argument Text, or from Count and Interval, and tells what the broker gives of it: the
/// Time itself, its Text, and its Count or the code that Refused it.
CMPIStatus makeTime(const CMPIArgs* in, CMPIArgs* out) {
    CMPIStatus status = ok;
    const CMPIData text = in->ft->getArg(in, "Text", nullptr);
    CMPIDateTime* time = nullptr;
    // The lookup passes no status, so the state of the data tells whether Text was given.
    if (text.state == CMPI_goodValue) {
        const char* chars = text.value.string->ft->getCharPtr(text.value.string, nullptr);
        time = broker->eft->newDateTimeFromChars(broker, chars, &status);
    } else {
        // Neither argument is checked, so a caller that leaves out Text must pass both.
        const CMPIData count = in->ft->getArg(in, "Count", nullptr);
        const CMPIData interval = in->ft->getArg(in, "Interval", nullptr);
        time = broker->eft->newDateTimeFromBinary(broker, count.value.uint64, interval.value.boolean, &status);
    }
    // Fails the whole method when no date-time could be made; nothing has been added to the output
    // by then.
    if (status.rc != CMPI_RC_OK) {
        return status;
    }
    const CMPIValue made{.dateTime = time};
    out->ft->addArg(out, "Time", &made, CMPI_dateTime);
    const CMPIValue given{.string = time->ft->getStringFormat(time, nullptr)};
    out->ft->addArg(out, "Text", &given, CMPI_string);
    // A refused count is not a failure of the method. Its code goes out as Refused in place of
    // Count, and OK is returned, so the caller still sees Time and Text.
    const CMPIValue count{.uint64 = time->ft->getBinaryFormat(time, &status)};
    if (status.rc == CMPI_RC_OK) {
        out->ft->addArg(out, "Count", &count, CMPI_uint64);
    } else {
        const CMPIValue code{.uint32 = static_cast<std::uint32_t>(status.rc)};
        out->ft->addArg(out, "Refused", &code, CMPI_uint32);
    }
    return ok;
}

CMPIStatus invokeMethod(CMPIMethodMI*, const CMPIContext* context, const CMPIResult* result, const CMPIObjectPath* path,
                        const char* name, const CMPIArgs* in, CMPIArgs* out) {
    const std::string_view method = name;
    CMPIStatus status = ok;
    // The answer of every method that sets none, including names not known here: a uint32 of 0.
    CMPIData answer{CMPI_uint32, CMPI_goodValue, {.uint32 = 0}};
    if (method == "PerformWork") {
        note("work " + classOf(path));
        status = alert(context);
    } else if (method == "Echo") {
        // A missing Value sets the status, and the check below then returns it as the method's
        // failure.
        answer = in->ft->getArg(in, "Value", &status);
        // The temporary string lives until the end of this statement, so its characters are valid
        // throughout the call.
        out->ft->addArg(out, "Class", chars(classOf(path).c_str()), CMPI_chars);
    } else if (method == "Relay") {
        // The same in and out are handed on, so the Class that Echo adds lands in the arguments of
        // Relay's own caller.
        const CMPIObjectPath* other = broker->eft->newObjectPath(broker, "root/cvq", "ZOK_ComputerSystem", nullptr);
        answer = broker->bft->invokeMethod(broker, context, other, "Echo", in, out, &status);
    } else if (method == "Time") {
        status = makeTime(in, out);
    } else if (method == "Stay") {
        idleAnswer = CMPI_RC_NEVER_UNLOAD;
    }
    // Returns before any data is put into the result, so a failed method leaves it empty.
    if (status.rc != CMPI_RC_OK) {
        return status;
    }
    result->ft->returnData(result, &answer.value, answer.type);
    // NeverDone reports success but leaves the result open, which the object manager has to notice
    // by itself.
    return method == "NeverDone" ? ok : result->ft->returnDone(result);
}

CMPIStatus activateFilter(CMPIIndicationMI*, const CMPIContext*, const CMPISelectExp*, const char* className,
                          const CMPIObjectPath*, CMPIBoolean) {
    return note(std::string("activate ") + className);
}

// Functions not named here are left null. Designators must follow the order of the struct's
// members. getInstance also serves enumerateInstances, as the signatures agree and the probe has
// one instance per class.
constexpr CMPIInstanceMIFT instanceTable{
    .miName = "instance",
    .cleanup = cleanup,
    .enumerateInstanceNames = enumerateNames,
    .enumerateInstances = getInstance,
    .getInstance = getInstance,
};
constexpr CMPIAssociationMIFT associationTable{
    .miName = "association", .cleanup = cleanup, .associatorNames = associatorNames, .referenceNames = referenceNames};
constexpr CMPIMethodMIFT methodTable{.miName = "method", .cleanup = cleanup, .invokeMethod = invokeMethod};
constexpr CMPIIndicationMIFT indicationTable{
    .miName = "indication",
    .cleanup = cleanup,
    .activateFilter = activateFilter,
    .enableIndications = [](CMPIIndicationMI*, const CMPIContext*) { return note("enable"); },
    .disableIndications = [](CMPIIndicationMI*, const CMPIContext*) { return note("disable"); },
};

/// ZOK_PROBE_FACTORY makes each factory leave its status as it came ("unset"), or fail with that number as its code.
template <class Table>
CMPIObject<Table>* create(const CMPIBroker* given, const Table& table, CMPIStatus* status) {
    // There is one object per table type, since each instantiation has its own static. Repeated
    // creates therefore return the same interface, and it stays valid until the library is
    // unloaded.
    static CMPIObject<Table> interface { nullptr, &table };
    // The first broker is kept; later factory calls do not replace it.
    if (broker == nullptr) {
        broker = given;
    }
    // Noted before any misbehaviour, so a create that fails is in the journal too.
    note(std::string("create ") + table.miName);
    const char* misbehaviour = std::getenv("ZOK_PROBE_FACTORY");
    const std::string_view asked = misbehaviour != nullptr ? misbehaviour : "";
    // Returns a usable interface and leaves the status untouched, so the caller can tell only from
    // the status that something is wrong.
    if (asked == "unset") {
        return &interface;
    }
    // The number is cast without a range check, so "100" goes out as code 100. The message is made
    // with the broker just given.
    if (!asked.empty()) {
        *status = {static_cast<CMPIrc>(std::atoi(misbehaviour)),
                   given->eft->newString(given, "asked to fail", nullptr)};
        return nullptr;
    }
    *status = ok;
    return &interface;
}

// Runs when the library is unloaded, or at exit if it is still loaded, after the cleanups that the
// manager called before letting it go.
[[gnu::destructor]] void unload() {
    note("unload");
}

}  // namespace

extern "C" {

// C linkage keeps the name unmangled, so the factory can be looked up in the library by this exact
// name. The same holds for the three below, which differ in the table they pass.
CMPIInstanceMI* _Generic_Create_InstanceMI(const CMPIBroker* given, const CMPIContext*, const char*,
                                           CMPIStatus* status) {
    return create(given, instanceTable, status);
}

CMPIAssociationMI* _Generic_Create_AssociationMI(const CMPIBroker* given, const CMPIContext*, const char*,
                                                 CMPIStatus* status) {
    return create(given, associationTable, status);
}

CMPIMethodMI* _Generic_Create_MethodMI(const CMPIBroker* given, const CMPIContext*, const char*, CMPIStatus* status) {
    return create(given, methodTable, status);
}

CMPIIndicationMI* _Generic_Create_IndicationMI(const CMPIBroker* given, const CMPIContext*, const char*,
                                               CMPIStatus* status) {
    return create(given, indicationTable, status);
}
}
