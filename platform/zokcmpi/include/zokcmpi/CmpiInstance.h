#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "zokcmpi/CmpiData.h"
#include "zokcmpi/CmpiObjectPath.h"

namespace ZOK {

/// The properties that a client asked for. Cheap to copy.
class CmpiPropertyList {
public:
    /// A null list asks for every property.
    CmpiPropertyList(const char* const* names = nullptr);

    bool includes(const CmpiName& name) const;

private:
    std::shared_ptr<const std::vector<CmpiName>> _names;
};

/// A path and its properties, in the order in which they were first added.
class CmpiInstance {
public:
    explicit CmpiInstance(CmpiObjectPath path);

    const CmpiObjectPath& getPath() const { return _path; }
    const CmpiName& getClassName() const { return _path.getClassName(); }
    const std::vector<CmpiProperty>& getProperties() const { return _properties; }

    /// Throws CmpiStatus (no such property) when there is none.
    const CmpiData& getProperty(const CmpiName& name) const;

    /// A property that is added again keeps its place and takes the new value.
    void addProperty(CmpiName name, CmpiData value);

    /// Leaves the property out when there is no value. `As` converts the value to the property's type.
    template <class As = void, class T>
    void addOptional(const CmpiName& name, const std::optional<T>& value) {
        if (value) {
            addProperty(name, static_cast<std::conditional_t<std::is_void_v<As>, const T&, As>>(*value));
        }
    }

    void addUnlessEmpty(CmpiName name, const std::string& text);

    /// Repeats one key of the path, if it has it, as a property.
    void addKeyProperty(const CmpiName& name);
    /// Repeats all keys of the path, in their order.
    void addKeyProperties();

    /// Keeps all but the listed properties and the keys from the object manager, also those added later.
    void setPropertyFilter(CmpiPropertyList properties) { _filter = std::move(properties); }
    bool passesFilter(const CmpiName& name) const;

private:
    CmpiObjectPath _path;
    std::vector<CmpiProperty> _properties;
    CmpiPropertyList _filter;
};

inline CmpiInstance makeCmpiInstance(CmpiObjectPath path) {
    return CmpiInstance(std::move(path));
}

}  // namespace ZOK
