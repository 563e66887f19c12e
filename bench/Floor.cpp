/*
 * Replays a set of instances through the broker's function tables, with lookups and formatting
 * done beforehand. The constructor copies texts, keys, properties and references from the host
 * model into the arena as ready values. enumerate then walks these in order, builds each path and
 * instance anew with _buildPath, _build and _store, and returns it to the call. The _prepare
 * functions run only during construction and the _build functions only during enumeration.
 */
#include "Floor.h"

#include <cstring>
#include <type_traits>

#include "host/Text.h"

namespace bench {
namespace {

using host::broker;

/// Tells paths apart as the broker builds them: with the host, and the keys in their order and with their types.
std::string identity(const host::Path& path) {
    std::string text = path.nameSpace + '\n' + path.className + '\n' + path.host;
    for (const host::Property& key : path.keys) {
        // The type keeps apart a number 1 and a text 1, whose printed forms could agree.
        text += '\n' + key.name + ' ' + std::to_string(key.value.type()) + ' ';
        // A reference is a path itself, so it recurses, in parentheses that mark where the nested
        // keys end; a null one has no path and is printed as a plain value.
        const bool reference = key.value.type() == CMPI_ref && !key.value.isNull();
        text += reference ? '(' + identity(key.value.reference()) + ')' : host::toText(key.value);
    }
    return text;
}

}  // namespace

Floor::Floor(const std::vector<host::Instance>& instances)
    : _arena(std::make_unique<std::pmr::monotonic_buffer_resource>()) {
    const std::span<ReadyInstance> ready = _allocate<ReadyInstance>(instances.size());
    for (std::size_t i = 0; i < ready.size(); ++i) {
        ready[i] = _prepare(instances[i].path, instances[i].properties);
    }
    _instances = ready;
    // The maps serve only to find duplicates while preparing. The ready values point into the
    // arena, not into the maps, so emptying them leaves every pointer valid.
    _texts = {};
    _references = {};
}

// Default construction leaves characters and pointers without a value, so the caller must fill
// every item.
template <class Item>
std::span<Item> Floor::_allocate(std::size_t count) {
    static_assert(std::is_trivially_destructible_v<Item>, "the arena destroys nothing");
    auto* items = static_cast<Item*>(_arena->allocate(count * sizeof(Item), alignof(Item)));
    std::uninitialized_default_construct_n(items, count);
    return {items, count};
}

const char* Floor::_text(const std::string& text) {
    const auto [known, isNew] = _texts.try_emplace(text);
    if (isNew) {
        // One more than the size, for the terminating zero that c_str() supplies.
        const std::span<char> copy = _allocate<char>(text.size() + 1);
        std::memcpy(copy.data(), text.c_str(), copy.size());
        known->second = copy.data();
    }
    return known->second;
}

const Floor::ReadyInstance* Floor::_reference(const host::Path& path) {
    const auto [known, isNew] = _references.try_emplace(identity(path));
    if (isNew) {
        const std::span<ReadyInstance> ready = _allocate<ReadyInstance>(1);
        ready[0] = _prepare(path, {});
        known->second = ready.data();
    }
    return known->second;
}

Floor::ReadyValue Floor::_prepare(const char* name, const host::Value& value) {
    ReadyValue ready{name, value.type()};
    if (value.isNull()) {
        return ready;
    }
    // Asked before the type comparisons, since the type of an array carries the array flag and
    // equals none of the plain types below.
    if (value.isArray()) {
        const std::span<ReadyValue> elements = _allocate<ReadyValue>(value.elements().size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            elements[i] = _prepare(nullptr, value.elements()[i]);
        }
        ready.made = std::span<const ReadyValue>(elements);
    } else if (value.type() == CMPI_string) {
        ready.made = _text(value.string());
    } else if (value.type() == CMPI_dateTime) {
        // Wrapped so that the variant can tell a time from a string, as both are held as
        // characters.
        ready.made = ReadyTime{_text(host::toText(value.dateTime()))};
    } else if (value.type() == CMPI_ref) {
        ready.made = _reference(value.reference());
    } else {
        // The temporary Call ends with this statement and the union is copied out of it, so only
        // values held in the union itself, such as numbers, may get here.
        ready.made = host::Call().newData(value).value;
    }
    return ready;
}

std::span<const Floor::ReadyValue> Floor::_prepare(const host::Properties& properties) {
    const std::span<ReadyValue> ready = _allocate<ReadyValue>(properties.size());
    for (std::size_t i = 0; i < ready.size(); ++i) {
        ready[i] = _prepare(_text(properties[i].name), properties[i].value);
    }
    return ready;
}

Floor::ReadyInstance Floor::_prepare(const host::Path& path, const host::Properties& properties) {
    return {_text(path.nameSpace), _text(path.className), _text(path.host), _prepare(path.keys), _prepare(properties)};
}

// One routine serves array elements, keys and properties, because setElementAt, addKey and
// setProperty take the same four arguments: the object, an index or name, the value and its type.
template <class Object, class Slot, class Place>
void Floor::_store(Object* object, Slot slot, Place place, const ReadyValue& value) {
    CMPIValue made{};
    if (std::holds_alternative<std::monostate>(value.made)) {
        slot(object, place, nullptr, value.type);
        return;
    }
    if (const auto* text = std::get_if<const char*>(&value.made)) {
        // With CMPI_chars the value pointer is the character pointer itself, hence the cast; no
        // string object is made on this side.
        slot(object, place, reinterpret_cast<const CMPIValue*>(*text), CMPI_chars);
        return;
    }
    if (const auto* number = std::get_if<CMPIValue>(&value.made)) {
        made = *number;
    } else if (const auto* elements = std::get_if<std::span<const ReadyValue>>(&value.made)) {
        made.array = _build(*elements, value.type);
    } else if (const auto* time = std::get_if<ReadyTime>(&value.made)) {
        made.dateTime = _build(*time);
    } else {
        made.ref = _buildPath(*std::get<const ReadyInstance*>(value.made));
    }
    slot(object, place, &made, value.type);
}

CMPIArray* Floor::_build(std::span<const ReadyValue> elements, CMPIType arrayType) {
    const auto size = static_cast<CMPICount>(elements.size());
    // Clears the array flag, as newArray wants the element type: CMPI_uint16A becomes CMPI_uint16.
    CMPIArray* array = broker()->eft->newArray(broker(), size, static_cast<CMPIType>(arrayType & ~CMPI_ARRAY), nullptr);
    for (CMPICount i = 0; i < size; ++i) {
        const ReadyValue& element = elements[i];
        if (std::holds_alternative<std::monostate>(element.made)) {  // an element that is not set stays so
            continue;
        }
        if (const auto* text = std::get_if<const char*>(&element.made)) {  // as the string object it was made for
            const CMPIValue string{.string = broker()->eft->newString(broker(), *text, nullptr)};
            array->ft->setElementAt(array, i, &string, CMPI_string);
        } else {
            _store(array, array->ft->setElementAt, i, element);
        }
    }
    return array;
}

CMPIDateTime* Floor::_build(ReadyTime time) {
    return broker()->eft->newDateTimeFromChars(broker(), time.text, nullptr);
}

CMPIObjectPath* Floor::_buildPath(const ReadyInstance& ready) {
    CMPIObjectPath* path = broker()->eft->newObjectPath(broker(), ready.nameSpace, ready.className, nullptr);
    if (*ready.host != '\0') {
        path->ft->setHostname(path, ready.host);
    }
    for (const ReadyValue& key : ready.keys) {
        _store(path, path->ft->addKey, key.name, key);
    }
    return path;
}

CMPIInstance* Floor::_build(const ReadyInstance& ready) {
    CMPIInstance* instance = broker()->eft->newInstance(broker(), _buildPath(ready), nullptr);
    for (const ReadyValue& property : ready.properties) {
        _store(instance, instance->ft->setProperty, property.name, property);
    }
    return instance;
}

std::vector<host::Instance> Floor::enumerate(host::Services* services) const {
    host::Call call(services);
    const CMPIResult* result = call.result();
    for (const ReadyInstance& ready : _instances) {
        result->ft->returnInstance(result, _build(ready));
    }
    result->ft->returnDone(result);
    // The result belongs to the local call, so without the move it would be copied on return.
    return std::move(call.returned().instances);
}

}  // namespace bench
