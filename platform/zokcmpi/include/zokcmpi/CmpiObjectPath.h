#pragma once

#include <string>
#include <vector>

#include "zokcmpi/CmpiData.h"
#include "zokcmpi/CmpiName.h"

namespace ZOK {

/// The name of a class, or with its keys the name of an instance.
class CmpiObjectPath {
public:
    CmpiObjectPath() = default;
    CmpiObjectPath(CmpiName nameSpace, CmpiName className);

    const CmpiName& getNameSpace() const { return _nameSpace; }
    const CmpiName& getClassName() const { return _className; }
    const std::string& getHost() const { return _host; }
    const std::vector<CmpiProperty>& getKeys() const { return _keys; }
    bool empty() const { return _className.empty(); }

    /// The key's value, or null.
    const CmpiData* findKey(const CmpiName& name) const;

    void setHost(std::string host) { _host = std::move(host); }
    void addKey(CmpiName name, CmpiData value);

    /// `root/cvq:Class.Key="value",...`, without the host.
    std::string str() const;

    std::size_t hash() const;

    /// Object managers drop the host and reorder the keys, so neither counts. Nor does a namespace that a
    /// client left out of a reference.
    friend bool operator==(const CmpiObjectPath& a, const CmpiObjectPath& b);

private:
    CmpiName _nameSpace;
    CmpiName _className;
    std::string _host;
    std::vector<CmpiProperty> _keys;
};

inline CmpiObjectPath makeCmpiObjectPath(CmpiName nameSpace, CmpiName className) {
    return {std::move(nameSpace), std::move(className)};
}

/// The empty path.
inline CmpiObjectPath makeCmpiObjectPath() {
    return {};
}

}  // namespace ZOK
