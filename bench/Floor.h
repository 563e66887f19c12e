#pragma once

#include <string>
#include <vector>

#include "host/Broker.h"

namespace bench {

/// The least that an enumeration can cost: the broker calls that a provider makes, on values that lie ready.
class Floor {
public:
    /// The instances must outlive it. They may hold numbers, texts, date-times and arrays of those.
    explicit Floor(const std::vector<host::Instance>& instances);

    std::vector<host::Instance> enumerate(host::Services* services) const;

private:
    struct ReadyValue {
        const char* name;
        CMPIType type;
        CMPIValue number{};
        const char* text = nullptr;
        std::string time;
        std::vector<ReadyValue> elements;
    };
    struct ReadyInstance {
        const host::Path* path;
        std::vector<ReadyValue> keys;
        std::vector<ReadyValue> properties;
    };

    static ReadyValue _prepare(const char* name, const host::Value& value);
    static std::vector<ReadyValue> _prepare(const host::Properties& properties);
    template <class Object, class Slot, class Place>
    static void _store(Object* object, Slot slot, Place place, const ReadyValue& value);
    static CMPIArray* _build(const std::vector<ReadyValue>& elements, CMPIType arrayType);
    static CMPIInstance* _build(const ReadyInstance& ready);

    std::vector<ReadyInstance> _instances;
};

}  // namespace bench
