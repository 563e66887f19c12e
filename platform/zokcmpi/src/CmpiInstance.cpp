/*
 * Builds the instance that a provider answers with, from a path, a list of properties and a
 * filter. Adding a property does not consult the filter. Marshal asks passesFilter when it copies
 * the instance to the broker, so getProperty also finds properties that will not be sent.
 */
#include "zokcmpi/CmpiInstance.h"

#include "Properties.h"
#include "zokcmpi/CmpiStatus.h"

namespace ZOK {
namespace {

constexpr std::size_t usualPropertyCount = 12;

}  // namespace

CmpiPropertyList::CmpiPropertyList(const char* const* names) {
    // A null list means no filter, so that all names are included. A list that holds just the
    // closing null includes none, which leaves the keys alone to pass.
    if (names != nullptr) {
        const char* const* end = names;
        while (*end != nullptr) {
            ++end;
        }
        _names = std::make_shared<const std::vector<CmpiName>>(names, end);
    }
}

bool CmpiPropertyList::includes(const CmpiName& name) const {
    return !_names || std::ranges::find(*_names, name) != _names->end();
}

CmpiInstance::CmpiInstance(CmpiObjectPath path) : _path(std::move(path)) {
    _properties.reserve(usualPropertyCount);
}

const CmpiData& CmpiInstance::getProperty(const CmpiName& name) const {
    const CmpiData* value = findValue(_properties, name);
    if (value == nullptr) {
        throw CmpiStatus(CMPI_RC_ERR_NO_SUCH_PROPERTY, name.str());
    }
    return *value;
}

void CmpiInstance::addProperty(CmpiName name, CmpiData value) {
    setValue(_properties, std::move(name), std::move(value));
}

void CmpiInstance::addUnlessEmpty(CmpiName name, const std::string& text) {
    if (!text.empty()) {
        addProperty(std::move(name), text);
    }
}

void CmpiInstance::addKeyProperty(const CmpiName& name) {
    // A key that the path lacks is skipped without an error.
    if (const CmpiData* value = _path.findKey(name)) {
        addProperty(name, *value);
    }
}

void CmpiInstance::addKeyProperties() {
    for (const auto& [name, value] : _path.getKeys()) {
        addProperty(name, value);
    }
}

bool CmpiInstance::passesFilter(const CmpiName& name) const {
    // Keys pass whatever the filter says, because they identify the instance.
    return _filter.includes(name) || _path.findKey(name) != nullptr;
}

}  // namespace ZOK
