#pragma once

#include <memory>
#include <memory_resource>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "host/Broker.h"

namespace bench {

/// The least that an enumeration can cost: the broker calls that a provider makes, on values that lie ready.
class Floor {
public:
    /// They may hold any value but an instance.
    explicit Floor(const std::vector<host::Instance>& instances);

    std::vector<host::Instance> enumerate(host::Services* services) const;

private:
    struct ReadyInstance;
    /// A date-time's text, which is how the providers hand one over.
    struct ReadyTime {
        const char* text;
    };
    struct ReadyValue {
        const char* name;
        CMPIType type;
        /// Null, a number, a text, a date-time, the elements of an array, or the path of a reference.
        std::variant<std::monostate, CMPIValue, const char*, ReadyTime, std::span<const ReadyValue>,
                     const ReadyInstance*>
            made;
    };
    /// Or the path of a reference, which has no properties.
    struct ReadyInstance {
        const char* nameSpace;
        const char* className;
        const char* host;
        std::span<const ReadyValue> keys;
        std::span<const ReadyValue> properties;
    };

    // Ready values lie in one arena in the order of use, and each text and reference is there once, as in a model.
    template <class Item>
    std::span<Item> _allocate(std::size_t count);
    const char* _text(const std::string& text);
    const ReadyInstance* _reference(const host::Path& path);
    ReadyValue _prepare(const char* name, const host::Value& value);
    std::span<const ReadyValue> _prepare(const host::Properties& properties);
    ReadyInstance _prepare(const host::Path& path, const host::Properties& properties);

    template <class Object, class Slot, class Place>
    static void _store(Object* object, Slot slot, Place place, const ReadyValue& value);
    static CMPIArray* _build(std::span<const ReadyValue> elements, CMPIType arrayType);
    static CMPIDateTime* _build(ReadyTime time);
    static CMPIObjectPath* _buildPath(const ReadyInstance& ready);
    static CMPIInstance* _build(const ReadyInstance& ready);

    std::unique_ptr<std::pmr::monotonic_buffer_resource> _arena;
    std::unordered_map<std::string, const char*> _texts;
    std::unordered_map<std::string, const ReadyInstance*> _references;
    std::span<const ReadyInstance> _instances;
};

}  // namespace bench
