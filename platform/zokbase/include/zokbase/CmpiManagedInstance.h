#pragma once

#include <string_view>
#include <vector>

#include "zokcmpi/CmpiInstance.h"
#include "zokcmpi/CmpiObjectPath.h"
#include "zoklog/Logger.h"

namespace ZOK {

class CmpiManagedRelation;

/// The object behind one CIM instance. A class says what its keys and properties are, and works both out anew
/// for each request.
class CmpiManagedInstance {
public:
    CmpiManagedInstance(const CmpiManagedInstance&) = delete;
    CmpiManagedInstance& operator=(const CmpiManagedInstance&) = delete;
    virtual ~CmpiManagedInstance();

    virtual CmpiObjectPath getPath() const = 0;
    virtual CmpiInstance getInstance() const = 0;

    std::string_view getClassName() const { return _className; }
    const CmpiName& getNameSpace() const { return _nameSpace; }

    /// A hidden instance is part of no answer.
    virtual bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }

protected:
    /// `className` must be a constant: it is not copied.
    CmpiManagedInstance(const Logger& log, std::string_view nameSpace, std::string_view className);

    /// This class's path on this host, without keys.
    CmpiObjectPath newPath() const;
    /// An instance on `getPath()`, without properties.
    CmpiInstance newInstance() const { return makeCmpiInstance(getPath()); }

    /// Logs the text as an error and fails the request with it.
    [[noreturn]] void fail(const char* text) const;

    const Logger& log() const { return _log; }

private:
    friend class CmpiManagedInstanceCollection;

    Logger _log;
    CmpiName _nameSpace;
    std::string_view _className;
    bool _visible = true;

    // The collection's notes on this instance.
    bool _collected = false;
    mutable std::vector<const CmpiManagedRelation*> _associations;
};

}  // namespace ZOK
