/*
 * Keeps the objects that a provider is given during one call and ties that call to its thread.
 * Constructing a Call puts it on top of a per-thread chain linked through _outer, and destroying
 * it takes it off again. The factories all go through own, which stores each object in _objects
 * with the function that frees it, and newData uses them to turn a Value into CMPIData.
 */
#include <algorithm>
#include <utility>

#include "Objects.h"
#include "host/Broker.h"
#include "host/Error.h"
#include "host/Text.h"

namespace host {
namespace {

// Per thread, so a thread on which no Call was constructed finds null here, and the broker refuses
// it in admit.
thread_local Call* innermost = nullptr;

// Built at first use and shared by the contexts of all calls.
Properties& contextEntries() {
    static Properties entries{{"CMPIInvocationFlags", std::uint32_t{0}}, {"CMPIPrincipal", "root"}};
    return entries;
}

// Drops the host and reverses the keys, so that A, B, C arrives as C, B, A. Paths inside reference
// keys are treated the same way at every depth; a null reference holds no path to change.
Path asFromClient(Path path) {
    path.host.clear();
    std::ranges::reverse(path.keys);
    for (Property& key : path.keys) {
        if (key.value.type() == CMPI_ref && !key.value.isNull()) {
            key.value = asFromClient(key.value.reference());
        }
    }
    return path;
}

// Narrows the stored number to the union member that belongs to the type. Strings, date-times,
// references, arrays and nulls have to be dealt with before, as newData does.
CMPIValue plainValue(const Value& value) {
    switch (value.type()) {
    case CMPI_boolean:
        return {.boolean = value.boolean()};
    case CMPI_char16:
        return {.char16 = static_cast<char16_t>(value.number())};
    case CMPI_real32:
        return {.real32 = static_cast<float>(value.real())};
    case CMPI_real64:
        return {.real64 = value.real()};
    case CMPI_uint8:
        return {.uint8 = static_cast<std::uint8_t>(value.number())};
    case CMPI_uint16:
        return {.uint16 = static_cast<std::uint16_t>(value.number())};
    case CMPI_uint32:
        return {.uint32 = static_cast<std::uint32_t>(value.number())};
    case CMPI_uint64:
        return {.uint64 = value.number()};
    case CMPI_sint8:
        return {.sint8 = static_cast<std::int8_t>(value.signedNumber())};
    case CMPI_sint16:
        return {.sint16 = static_cast<std::int16_t>(value.signedNumber())};
    case CMPI_sint32:
        return {.sint32 = static_cast<std::int32_t>(value.signedNumber())};
    case CMPI_sint64:
        return {.sint64 = value.signedNumber()};
    default:
        throw Error(CMPI_RC_ERR_INVALID_DATA_TYPE, "no values of type " + typeName(value.type()));
    }
}

}  // namespace

Call::Call(Services* services)
    : _services(services),
      _outer(innermost),
      _context{&contextEntries(), &contextTable},
      _result{&_returned, &resultTable} {
    // The initialisers have already saved the previous call in _outer, which would otherwise be
    // lost here.
    innermost = this;
}

Call::~Call() {
    // Correct only if calls end in the reverse order of their start and on the same thread, as
    // local variables do.
    innermost = _outer;
}

Call* Call::current() {
    return innermost;
}

template <class FunctionTable, class Content>
CMPIObject<FunctionTable>* Call::own(const FunctionTable& table, Content content) {
    struct Box {
        explicit Box(Content&& given) : content(std::move(given)) {}

        CMPIObject<FunctionTable> object{};
        Content content;
    };
    auto box = std::make_unique<Box>(std::move(content));
    // The object points into its own box, so this waits until the box is at its final place on the
    // heap.
    box->object = {&box->content, &table};
    auto* object = &box->object;
    // Each content type makes a different Box, so the list keeps an untyped pointer beside a
    // function that still knows the type.
    _objects.push_back({box.release(), [](void* owned) { std::default_delete<Box>()(static_cast<Box*>(owned)); }});
    return object;
}

CMPIObjectPath* Call::incoming(const Path& path) {
    return newPath(asFromClient(path));
}

CMPIString* Call::newString(std::string text) {
    return own(stringTable, std::move(text));
}

CMPIObjectPath* Call::newPath(Path path) {
    return own(pathTable, std::move(path));
}

CMPIInstance* Call::newInstance(Instance instance) {
    return own(instanceTable, std::move(instance));
}

CMPIArgs* Call::newArgs(Properties arguments) {
    return own(argsTable, std::move(arguments));
}

CMPIArray* Call::newArray(CMPIType elementType, Value::Elements elements) {
    return own(arrayTable, Array{elementType, std::move(elements)});
}

CMPIDateTime* Call::newDateTime(DateTime time) {
    return own(dateTimeTable, std::move(time));
}

CMPIEnumeration* Call::newEnumeration(std::vector<Instance> instances) {
    return own(enumerationTable, Enumeration{std::move(instances)});
}

CMPIData Call::newData(const Value& value) {
    CMPIData data{value.type(), CMPI_goodValue, {}};
    if (value.isNull()) {
        data.state = CMPI_nullValue;
    } else if (value.isArray()) {
        // The data keeps the array flag in its type, but newArray takes the element type:
        // CMPI_uint16 for an array of uint16.
        data.value.array = newArray(static_cast<CMPIType>(value.type() & ~CMPI_ARRAY), value.elements());
    } else if (value.type() == CMPI_string) {
        data.value.string = newString(value.string());
    } else if (value.type() == CMPI_dateTime) {
        data.value.dateTime = newDateTime(value.dateTime());
    } else if (value.type() == CMPI_ref) {
        data.value.ref = newPath(value.reference());
    } else {
        data.value = plainValue(value);
    }
    return data;
}

}  // namespace host
