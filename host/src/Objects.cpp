// The function tables of the objects that the broker makes.
#include "Objects.h"

#include "Answer.h"
#include "host/Text.h"

namespace host {
namespace {

using host::contentOf;

// An object counts as the expected kind when its function table pointer is the address of the
// given table, so a copy of a table would not pass. The check has to come before the cast, because
// hdl is an untyped pointer and only the pairing of table and content type, as listed in the
// header, makes the cast valid. A const object still yields content that can be changed.
template <class Content, class FunctionTable>
Content& contentOf(const CMPIObject<FunctionTable>* object, const FunctionTable& table) {
    if (object == nullptr || object->ft != &table) {
        throw Error(CMPI_RC_ERR_INVALID_HANDLE, "not an object of the expected kind");
    }
    return *static_cast<Content*>(object->hdl);
}

Array& contentOf(const CMPIArray* array) {
    return contentOf<Array>(array, arrayTable);
}

DateTime& contentOf(const CMPIDateTime* time) {
    return contentOf<DateTime>(time, dateTimeTable);
}

Enumeration& contentOf(const CMPIEnumeration* enumeration) {
    return contentOf<Enumeration>(enumeration, enumerationTable);
}

/// The result of a call, which takes nothing after returnDone.
Returned& contentOf(const CMPIResult* result) {
    auto& returned = contentOf<Returned>(result, resultTable);
    // returnDone also gets its content through here, so a second returnDone is refused just as
    // late data is.
    if (returned.done) {
        throw Error(CMPI_RC_ERR_FAILED, "the result has already ended");
    }
    return returned;
}

/// Texts may be named as strings or as chars, as a text value may; other arrays go by the type they were made with.
Value arrayValue(const Array& array, CMPIType type) {
    // An array made as CMPI_chars and given as an array of chars passes, since both sides come to
    // CMPI_string with the array bit. One made as CMPI_uint8 and given as an array of CMPI_uint16
    // does not.
    if (keptType(type) != (keptType(array.elementType) | CMPI_ARRAY)) {
        throw Error(CMPI_RC_ERR_TYPE_MISMATCH,
                    "an array made as " + typeName(array.elementType) + " given as " + typeName(type));
    }
    return Value::array(keptType(array.elementType), array.elements);
}

Value scalarValue(const CMPIValue& value, CMPIType type) {
    switch (type) {
    case CMPI_boolean:
        return value.boolean != 0;
    case CMPI_char16:
        // The type is passed along because the number alone would not tell a char16 from an
        // unsigned integer. The reals below do likewise: a real32 is widened to double but stays
        // marked as real32.
        return {type, std::uint64_t{value.char16}};
    case CMPI_real32:
        return {type, double{value.real32}};
    case CMPI_real64:
        return {type, value.real64};
    case CMPI_uint8:
        return value.uint8;
    case CMPI_uint16:
        return value.uint16;
    case CMPI_uint32:
        return value.uint32;
    case CMPI_uint64:
        return value.uint64;
    case CMPI_sint8:
        return value.sint8;
    case CMPI_sint16:
        return value.sint16;
    case CMPI_sint32:
        return value.sint32;
    case CMPI_sint64:
        return value.sint64;
    case CMPI_string:
        // A null string pointer inside a value is an invalid handle, not a null value; the same
        // goes for the date and the reference below. To give a null, the caller passes no value at
        // all or CMPI_null.
        return contentOf(value.string);
    case CMPI_dateTime:
        return contentOf(value.dateTime);
    case CMPI_ref:
        return contentOf(value.ref);
    default:
        throw Error(CMPI_RC_ERR_INVALID_DATA_TYPE, "no values of type " + std::to_string(type));
    }
}

// A null keeps the type it was given with, after keptType: no value with CMPI_chars becomes a null
// of type CMPI_string.
Value valueOf(const CMPIValue* value, CMPIType type) {
    if (value == nullptr || type == CMPI_null) {
        return Value::null(keptType(type));
    }
    // For chars the pointer is itself the text and not the address of a union, so this case must
    // be settled before anything reads a member of value. An array of chars has another type code
    // and goes on to arrayValue.
    if (type == CMPI_chars) {
        return reinterpret_cast<const char*>(value);
    }
    return (type & CMPI_ARRAY) != 0 ? arrayValue(contentOf(value->array), type) : scalarValue(*value, type);
}

template <class Item>
Item& itemAt(std::vector<Item>& items, CMPICount index) {
    // The index is unsigned, so one bound is enough, and an empty vector refuses even index 0. The
    // same error serves properties, keys, arguments, array elements and an enumeration that has
    // run out.
    if (index >= items.size()) {
        throw Error(CMPI_RC_ERR_NO_SUCH_PROPERTY, "nothing at index " + std::to_string(index));
    }
    return items[index];
}

// These overloads let the templates below work on instances, paths, arguments and contexts alike;
// a further kind of object with named values needs one of its own.
Properties& propertiesOf(const CMPIInstance* instance) {
    return contentOf(instance).properties;
}

Properties& propertiesOf(const CMPIObjectPath* path) {
    return contentOf(path).keys;
}

Properties& propertiesOf(const CMPIArgs* arguments) {
    return contentOf(arguments);
}

// Contexts and arguments both hold Properties, so it is the table named here that keeps one from
// being taken for the other.
Properties& propertiesOf(const CMPIContext* context) {
    return contentOf<Properties>(context, contextTable);
}

// Nulls and arrays are accepted here, which is why keys go through addKey instead.
template <class Object>
CMPIStatus setNamed(Object* object, const char* name, const CMPIValue* value, CMPIType type) {
    return perform([&](Call&) { set(propertiesOf(object), required(name), valueOf(value, type)); });
}

/// A key is never null and never an array, and it has a name.
CMPIStatus addKey(CMPIObjectPath* path, const char* name, const CMPIValue* value, CMPIType type) {
    return perform([&](Call&) {
        Properties& keys = contentOf(path).keys;
        const std::string key = required(name);
        if (key.empty()) {
            throw Error(CMPI_RC_ERR_INVALID_PARAMETER, "a key without a name");
        }
        // Tested on the type alone, before valueOf reads the value.
        if ((type & CMPI_ARRAY) != 0) {
            throw Error(CMPI_RC_ERR_INVALID_PARAMETER, "key " + key + " as " + typeName(type) + ": no key is an array");
        }
        Value given = valueOf(value, type);
        // Asking the converted value covers both ways to give a null: a missing value pointer and
        // the type CMPI_null.
        if (given.isNull()) {
            throw Error(CMPI_RC_ERR_INVALID_PARAMETER, "key " + key + " as null: no key is null");
        }
        set(keys, key, std::move(given));
    });
}

template <class Object>
CMPIData getNamed(const Object* object, const char* name, CMPIStatus* status) {
    return answer(status, [&](Call& call) {
        const Value* value = find(propertiesOf(object), required(name));
        // Only a missing name is an error; a name that is present with a null value is answered
        // with that null.
        if (value == nullptr) {
            throw Error(CMPI_RC_ERR_NOT_FOUND, std::string(name) + " not found");
        }
        return call.newData(*value);
    });
}

template <class Object>
CMPIData getNamedAt(const Object* object, CMPICount index, CMPIString** name, CMPIStatus* status) {
    return answer(status, [&](Call& call) {
        const Property& property = itemAt(propertiesOf(object), index);
        // The caller may pass null for name when only the value is wanted.
        if (name != nullptr) {
            *name = call.newString(property.name);
        }
        return call.newData(property.value);
    });
}

// The valid indexes for getNamedAt run from 0 to one less than this count.
template <class Object>
CMPICount countNamed(const Object* object, CMPIStatus* status) {
    return answer(status, [&](Call&) { return static_cast<CMPICount>(propertiesOf(object).size()); });
}

/// A part that is empty reads as null, as the host of an incoming path does.
template <std::string Path::*part>
CMPIString* getPathPart(const CMPIObjectPath* path, CMPIStatus* status) {
    return answer(status, [&](Call& call) {
        // The part is a template argument, so each use in pathTable is a plain function that fits
        // the table's signature.
        const std::string& text = contentOf(path).*part;
        return text.empty() ? nullptr : call.newString(text);
    });
}

// An empty host stored here would read back as null through getPathPart.
CMPIStatus setHostname(CMPIObjectPath* path, const char* name) {
    return perform([&](Call&) { contentOf(path).host = required(name); });
}

CMPIObjectPath* getObjectPath(const CMPIInstance* instance, CMPIStatus* status) {
    return answer(status, [&](Call& call) { return call.newPath(contentOf(instance).path); });
}

// The pointer leads into the string object's own buffer, so it holds only as long as that object
// lives and its text is not changed.
const char* getCharPtr(const CMPIString* string, CMPIStatus* status) {
    return answer(status, [&](Call&) { return contentOf(string).c_str(); });
}

CMPICount getSize(const CMPIArray* array, CMPIStatus* status) {
    return answer(status, [&](Call&) { return static_cast<CMPICount>(contentOf(array).elements.size()); });
}

CMPIData getElementAt(const CMPIArray* array, CMPICount index, CMPIStatus* status) {
    return answer(status, [&](Call& call) { return call.newData(itemAt(contentOf(array).elements, index)); });
}

/// An element takes the type that its array was made with, the type that it gives out, or null: chars in an array
/// made as string is a mismatch, but a string in one made as chars is not.
CMPIStatus setElementAt(CMPIArray* array, CMPICount index, const CMPIValue* value, CMPIType type) {
    return perform([&](Call&) {
        Array& content = contentOf(array);
        Value& element = itemAt(content.elements, index);
        // With chars as the element type, both chars and string pass; with string, keptType
        // changes nothing and chars are refused. The index has been checked by now, so a bad index
        // is reported ahead of a bad type.
        if (type != content.elementType && type != keptType(content.elementType) && type != CMPI_null) {
            throw Error(CMPI_RC_ERR_TYPE_MISMATCH,
                        typeName(type) + " in an array made as " + typeName(content.elementType));
        }
        // A bare CMPI_null would lose the element's type if it went through valueOf, so the type
        // is taken from the element being replaced.
        element = type == CMPI_null ? Value::null(element.type()) : valueOf(value, type);
    });
}

CMPIData getNext(const CMPIEnumeration* enumeration, CMPIStatus* status) {
    return answer(status, [&](Call& call) {
        Enumeration& content = contentOf(enumeration);
        // The instance is handed over with std::move, so its place in the vector must not be read
        // again; next only grows, which ensures that. Past the end itemAt throws before next is
        // advanced, so further calls fail in the same way.
        CMPIInstance* instance = call.newInstance(std::move(itemAt(content.instances, content.next)));
        ++content.next;
        return CMPIData{CMPI_instance, CMPI_goodValue, {.inst = instance}};
    });
}

CMPIBoolean hasNext(const CMPIEnumeration* enumeration, CMPIStatus* status) {
    // The return type is spelled out so that the bool of the comparison becomes a CMPIBoolean.
    return answer(status, [&](Call&) -> CMPIBoolean {
        const Enumeration& content = contentOf(enumeration);
        return content.next < content.instances.size();
    });
}

std::uint64_t getBinaryFormat(const CMPIDateTime* time, CMPIStatus* status) {
    return answer(status, [&](Call&) {
        const DateTime& content = contentOf(time);
        // When pastClock is set there is no count to give, so the call fails rather than return a
        // misleading number. getStringFormat makes no such test.
        if (content.pastClock) {
            throw Error(CMPI_RC_ERR_FAILED, "no count of " + *content.pastClock + " in a 32-bit clock");
        }
        return static_cast<std::uint64_t>(content.microseconds);
    });
}

CMPIString* getStringFormat(const CMPIDateTime* time, CMPIStatus* status) {
    return answer(status, [&](Call& call) { return call.newString(toText(contentOf(time))); });
}

CMPIBoolean isInterval(const CMPIDateTime* time, CMPIStatus* status) {
    return answer(status, [&](Call&) -> CMPIBoolean { return contentOf(time).interval; });
}

// The result is checked before the value is converted, and a value that fails to convert adds
// nothing. Values, instances and paths go to separate lists, so the order between these kinds is
// not recorded.
CMPIStatus returnData(const CMPIResult* result, const CMPIValue* value, CMPIType type) {
    return perform([&](Call&) { contentOf(result).values.push_back(valueOf(value, type)); });
}

// The content is added as a copy, so later changes to the provider's instance do not reach the
// result.
CMPIStatus returnInstance(const CMPIResult* result, const CMPIInstance* instance) {
    return perform([&](Call&) { contentOf(result).instances.push_back(contentOf(instance)); });
}

CMPIStatus returnObjectPath(const CMPIResult* result, const CMPIObjectPath* path) {
    return perform([&](Call&) { contentOf(result).paths.push_back(contentOf(path)); });
}

CMPIStatus returnDone(const CMPIResult* result) {
    return perform([&](Call&) { contentOf(result).done = true; });
}

}  // namespace

// The signature of the table's member decides which Object the template is made for, here
// CMPIContext. The same holds for the templates named in the tables below.
const CMPIContextFT contextTable{.ftVersion = CMPICurrentVersion, .getEntry = getNamed};

const CMPIResultFT resultTable{
    .ftVersion = CMPICurrentVersion,
    .returnData = returnData,
    .returnInstance = returnInstance,
    .returnObjectPath = returnObjectPath,
    .returnDone = returnDone,
};

const CMPIInstanceFT instanceTable{
    .ftVersion = CMPICurrentVersion,
    .getPropertyAt = getNamedAt,
    .getPropertyCount = countNamed,
    .setProperty = setNamed,
    .getObjectPath = getObjectPath,
};

// Keys are added through addKey and not setNamed, so that its rules hold for each key a provider
// adds.
const CMPIObjectPathFT pathTable{
    .ftVersion = CMPICurrentVersion,
    .getNameSpace = getPathPart<&Path::nameSpace>,
    .setHostname = setHostname,
    .getHostname = getPathPart<&Path::host>,
    .getClassName = getPathPart<&Path::className>,
    .addKey = addKey,
    .getKeyAt = getNamedAt,
    .getKeyCount = countNamed,
};

const CMPIArgsFT argsTable{
    .ftVersion = CMPICurrentVersion,
    .addArg = setNamed,
    .getArg = getNamed,
    .getArgCount = countNamed,
};

const CMPIStringFT stringTable{.ftVersion = CMPICurrentVersion, .getCharPtr = getCharPtr};

const CMPIArrayFT arrayTable{
    .ftVersion = CMPICurrentVersion,
    .getSize = getSize,
    .getElementAt = getElementAt,
    .setElementAt = setElementAt,
};

const CMPIEnumerationFT enumerationTable{.ftVersion = CMPICurrentVersion, .getNext = getNext, .hasNext = hasNext};

const CMPIDateTimeFT dateTimeTable{
    .ftVersion = CMPICurrentVersion,
    .getBinaryFormat = getBinaryFormat,
    .getStringFormat = getStringFormat,
    .isInterval = isInterval,
};

// The array bit is masked off for the comparison and then put back: CMPI_chars becomes
// CMPI_string, an array of chars becomes an array of strings, and an array of CMPI_uint8 stays as
// it is.
CMPIType keptType(CMPIType type) {
    return (type & ~CMPI_ARRAY) == CMPI_chars ? static_cast<CMPIType>((type & CMPI_ARRAY) | CMPI_string) : type;
}

std::string& contentOf(const CMPIString* string) {
    return contentOf<std::string>(string, stringTable);
}

Path& contentOf(const CMPIObjectPath* path) {
    return contentOf<Path>(path, pathTable);
}

Instance& contentOf(const CMPIInstance* instance) {
    return contentOf<Instance>(instance, instanceTable);
}

Properties& contentOf(const CMPIArgs* arguments) {
    return contentOf<Properties>(arguments, argsTable);
}

}  // namespace host
