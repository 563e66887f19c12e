// Where a provider puts its answers.
#pragma once

#include "zokcmpi/CmpiInstance.h"

namespace ZOK {

class CmpiObjectPathResult {
public:
    virtual ~CmpiObjectPathResult() = default;
    virtual void returnObjectPath(const CmpiObjectPath& path) = 0;
};

class CmpiInstanceResult {
public:
    virtual ~CmpiInstanceResult() = default;
    // Takes the instance by value, so a caller can move in one it has just built.
    virtual void returnInstance(CmpiInstance instance) = 0;
};

class CmpiMethodResult {
public:
    virtual ~CmpiMethodResult() = default;
    // A failed call throws out of the provider's method, and guarded turns it into the request's
    // status.
    virtual void returnValue(const CmpiData& value) = 0;
};

}  // namespace ZOK
