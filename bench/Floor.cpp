#include "Floor.h"

namespace bench {

using host::broker;

Floor::Floor(const std::vector<host::Instance>& instances) {
    for (const host::Instance& instance : instances) {
        _instances.push_back({&instance.path, _prepare(instance.path.keys), _prepare(instance.properties)});
    }
}

Floor::ReadyValue Floor::_prepare(const char* name, const host::Value& value) {
    ReadyValue ready{name, value.type()};
    if (value.isArray()) {
        for (const host::Value& element : value.elements()) {
            ready.elements.push_back(_prepare(nullptr, element));
        }
    } else if (value.type() == CMPI_string) {
        ready.text = value.string().c_str();
    } else if (value.type() == CMPI_dateTime) {
        ready.time = host::toText(value.dateTime());
    } else {
        ready.number = host::Call().newData(value).value;
    }
    return ready;
}

std::vector<Floor::ReadyValue> Floor::_prepare(const host::Properties& properties) {
    std::vector<ReadyValue> ready;
    for (const auto& [name, value] : properties) {
        ready.push_back(_prepare(name.c_str(), value));
    }
    return ready;
}

template <class Object, class Slot, class Place>
void Floor::_store(Object* object, Slot slot, Place place, const ReadyValue& value) {
    if (value.text != nullptr) {
        slot(object, place, reinterpret_cast<const CMPIValue*>(value.text), CMPI_chars);
    } else if (value.type == CMPI_dateTime) {  // handed over as its text, as the providers do
        const CMPIValue time{.dateTime = broker()->eft->newDateTimeFromChars(broker(), value.time.c_str(), nullptr)};
        slot(object, place, &time, value.type);
    } else if ((value.type & CMPI_ARRAY) != 0) {
        const CMPIValue array{.array = _build(value.elements, value.type)};
        slot(object, place, &array, value.type);
    } else {
        slot(object, place, &value.number, value.type);
    }
}

CMPIArray* Floor::_build(const std::vector<ReadyValue>& elements, CMPIType arrayType) {
    const auto size = static_cast<CMPICount>(elements.size());
    CMPIArray* array = broker()->eft->newArray(broker(), size, static_cast<CMPIType>(arrayType & ~CMPI_ARRAY), nullptr);
    for (CMPICount i = 0; i < size; ++i) {
        if (elements[i].text != nullptr) {  // an element takes the string object that its array was made for
            const CMPIValue text{.string = broker()->eft->newString(broker(), elements[i].text, nullptr)};
            array->ft->setElementAt(array, i, &text, CMPI_string);
        } else {
            _store(array, array->ft->setElementAt, i, elements[i]);
        }
    }
    return array;
}

CMPIInstance* Floor::_build(const ReadyInstance& ready) {
    CMPIObjectPath* path =
        broker()->eft->newObjectPath(broker(), ready.path->nameSpace.c_str(), ready.path->className.c_str(), nullptr);
    path->ft->setHostname(path, ready.path->host.c_str());
    for (const ReadyValue& key : ready.keys) {
        _store(path, path->ft->addKey, key.name, key);
    }
    CMPIInstance* instance = broker()->eft->newInstance(broker(), path, nullptr);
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
    return std::move(call.returned().instances);
}

}  // namespace bench
