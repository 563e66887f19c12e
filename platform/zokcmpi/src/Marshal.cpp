/*
 * Copies values between the library's types and the broker's objects, in both directions. toCMPI
 * builds new objects through the broker's factory table, and fromCMPI reads broker objects into
 * copies that the library owns. Both recurse, since an instance contains a path, and a path or an
 * array can contain references. A missing or unreadable value becomes a null that keeps its type,
 * while a broker call that fails throws CmpiStatus.
 */
#include "Marshal.h"

namespace ZOK {
namespace {

CMPIType elementTypeOf(CMPIType arrayType) {
    return static_cast<CMPIType>(arrayType & ~CMPI_ARRAY);
}

/// The bytes that a number of this type fills in a CMPIValue; 0 for what is no number.
std::size_t numberSize(CMPIType type) {
    switch (type) {
    case CMPI_boolean:
    case CMPI_uint8:
    case CMPI_sint8:
        return 1;
    case CMPI_char16:
    case CMPI_uint16:
    case CMPI_sint16:
        return 2;
    case CMPI_real32:
    case CMPI_uint32:
    case CMPI_sint32:
        return 4;
    case CMPI_real64:
    case CMPI_uint64:
    case CMPI_sint64:
        return 8;
    // Strings, references, dates and arrays end here, and the 0 sends fromCMPI on to its pointer
    // cases.
    default:
        return 0;
    }
}

const char* textOf(const CMPIString* string) {
    // A null string and null characters both become "", so callers can build a std::string from
    // the result. The characters still belong to the broker's string and must be copied to be
    // kept.
    const char* text = string != nullptr ? checked(string->ft->getCharPtr, string) : nullptr;
    return text != nullptr ? text : "";
}

/// Reads the keys of a path or the properties of an instance.
template <class Object, class CountSlot, class EntrySlot, class Add>
void forEachEntry(const Object* object, CountSlot count, EntrySlot entryAt, Add add) {
    const CMPICount size = checked(count, object);
    for (CMPICount i = 0; i < size; ++i) {
        // The slot fills in the name beside the data. textOf gives characters that the broker
        // owns, so `add` has to copy them, as both callers do by making a name.
        CMPIString* name = nullptr;
        const CMPIData data = checked(entryAt, object, i, &name);
        add(textOf(name), Marshal::fromCMPI(data));
    }
}

}  // namespace

void check(const CMPIStatus& status) {
    if (status.rc != CMPI_RC_OK) {
        // Read without a status of its own: going through checked would lead back here, and a
        // failure to read the message could replace the one being reported.
        const char* message = status.msg != nullptr ? status.msg->ft->getCharPtr(status.msg, nullptr) : nullptr;
        throw CmpiStatus(status.rc, message != nullptr ? message : "");
    }
}

CMPIObjectPath* Marshal::toCMPI(const CmpiObjectPath& path) const {
    auto* object =
        required(_broker->eft->newObjectPath, _broker, path.getNameSpace().c_str(), path.getClassName().c_str());
    // The factory call takes just namespace and class, so the host has to be set separately.
    if (!path.getHost().empty()) {
        check(object->ft->setHostname(object, path.getHost().c_str()));
    }
    for (const CmpiProperty& key : path.getKeys()) {
        pass(key.value, [&](auto... value) { return object->ft->addKey(object, key.name.c_str(), value...); });
    }
    return object;
}

CMPIInstance* Marshal::toCMPI(const CmpiInstance& instance) const {
    auto* object = required(_broker->eft->newInstance, _broker, toCMPI(instance.getPath()));
    for (const CmpiProperty& property : instance.getProperties()) {
        // The one place where the filter is applied. Properties left out are not converted at all.
        if (instance.passesFilter(property.name)) {
            pass(property.value,
                 [&](auto... value) { return object->ft->setProperty(object, property.name.c_str(), value...); });
        }
    }
    return object;
}

CMPIArgs* Marshal::toCMPI(const std::vector<CmpiProperty>& arguments) const {
    auto* object = required(_broker->eft->newArgs, _broker);
    for (const CmpiProperty& argument : arguments) {
        pass(argument.value,
             [&](auto... value) { return object->ft->addArg(object, argument.name.c_str(), value...); });
    }
    return object;
}

CMPIArray* Marshal::toCMPI(const std::vector<CmpiData>& elements, CMPIType elementType) const {
    const auto size = static_cast<CMPICount>(elements.size());
    auto* object = required(_broker->eft->newArray, _broker, size, elementType);
    for (CMPICount i = 0; i < size; ++i) {
        // Each element has its array's type, which for a text means a string object, not chars.
        if (!elements[i].isNull()) {
            const CMPIValue value = valueOf(elements[i]);
            check(object->ft->setElementAt(object, i, &value, elements[i].getType()));
        }
    }
    return object;
}

// As text both ways: an object manager whose clock has 32 bits keeps a text as it is given, but makes its own of a
// count past 2038 and cannot give the count of such a time.
CMPIDateTime* Marshal::toCMPI(const CmpiDateTime& time) const {
    return required(_broker->eft->newDateTimeFromChars, _broker, time.str().c_str());
}

// Expects a value that is not null. Arrays, references, dates and strings become new broker
// objects, and the union then holds a pointer to them.
CMPIValue Marshal::valueOf(const CmpiData& data) const {
    CMPIValue value{};
    if ((data.getType() & CMPI_ARRAY) != 0) {
        value.array = toCMPI(data.getElements(), elementTypeOf(data.getType()));
    } else if (data.getType() == CMPI_ref) {
        value.ref = toCMPI(data.getReference());
    } else if (data.getType() == CMPI_dateTime) {
        value.dateTime = toCMPI(data.getDateTime());
    } else if (data.getType() == CMPI_string) {
        value.string = required(_broker->eft->newString, _broker, data.getString().c_str());
    } else {
        // Writes back all the bytes that fromCMPI stored from the start of the union. A uint16
        // sits in the first two bytes of Bits and returns to the first two of the union, where
        // value.uint16 reads it whatever the byte order.
        value.uint64 = data.bitsOf(data.getType());
    }
    return value;
}

CmpiData Marshal::fromCMPI(const CMPIData& data) {
    const CMPIValue& value = data.value;
    // The state comes first, because under any of these flags the union may hold nothing usable.
    if ((data.state & (CMPI_nullValue | CMPI_notFound | CMPI_badValue)) != 0) {
        return CmpiData::null(data.type);
    }
    if (const std::size_t size = numberSize(data.type); size != 0) {
        // All members of a union start at the same address, so copying `size` bytes from there
        // reads the right one.
        return {data.type, &value, size};
    }
    if (data.type == CMPI_string) {
        // A null pointer gives an empty text here, where the pointer types below give a null
        // value.
        return textOf(value.string);
    }
    // Comes out as CMPI_string, so the rest of the library meets one type of text.
    if (data.type == CMPI_chars && value.chars != nullptr) {
        return value.chars;
    }
    if (data.type == CMPI_ref && value.ref != nullptr) {
        return fromCMPI(value.ref);
    }
    if (data.type == CMPI_dateTime && value.dateTime != nullptr) {
        return fromCMPI(value.dateTime);
    }
    if ((data.type & CMPI_ARRAY) != 0 && value.array != nullptr) {
        return fromCMPI(value.array, data.type);
    }
    // Reached by null pointers and by types that have no case above.
    return CmpiData::null(data.type);
}

CmpiData Marshal::fromCMPI(const CMPIArray* array, CMPIType type) {
    const CMPICount size = checked(array->ft->getSize, array);
    std::vector<CmpiData> elements;
    elements.reserve(size);
    for (CMPICount i = 0; i < size; ++i) {
        elements.push_back(fromCMPI(checked(array->ft->getElementAt, array, i)));
    }
    // Fills the value directly instead of through CmpiArray, which would throw if an element
    // reported a type other than that of the array.
    CmpiData data = CmpiData::null(type);
    data._value = std::move(elements);
    return data;
}

/// A text that does not read is a bad value, which costs the instance around it nothing else. A call that fails
/// fails the read, as any other broker call does, so that the caller can ask again.
CmpiData Marshal::fromCMPI(const CMPIDateTime* time) {
    const std::string_view text = textOf(checked(time->ft->getStringFormat, time));
    try {
        return makeCmpiDateTime(text);
    } catch (const CmpiStatus&) {
        return CmpiData::null(CMPI_dateTime);
    }
}

CmpiObjectPath Marshal::fromCMPI(const CMPIObjectPath* path) {
    // A missing path reads as an empty one and is not an error.
    if (path == nullptr) {
        return {};
    }
    CmpiObjectPath copy(textOf(checked(path->ft->getNameSpace, path)), textOf(checked(path->ft->getClassName, path)));
    copy.setHost(textOf(checked(path->ft->getHostname, path)));
    forEachEntry(path, path->ft->getKeyCount, path->ft->getKeyAt,
                 [&copy](const char* name, CmpiData value) { copy.addKey(name, std::move(value)); });
    return copy;
}

CmpiInstance Marshal::fromCMPI(const CMPIInstance* instance) {
    // The copy has no filter, so all of its properties pass if it is sent out again.
    CmpiInstance copy(fromCMPI(required(instance->ft->getObjectPath, instance)));
    forEachEntry(instance, instance->ft->getPropertyCount, instance->ft->getPropertyAt,
                 [&copy](const char* name, CmpiData value) { copy.addProperty(name, std::move(value)); });
    return copy;
}

}  // namespace ZOK
