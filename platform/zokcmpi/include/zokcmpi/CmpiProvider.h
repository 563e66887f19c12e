// The four provider interfaces as C++ classes. Whatever an operation throws becomes the request's CMPI status.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <set>

#include "cmpi/cmpi.h"
#include "zokcmpi/CmpiBroker.h"
#include "zokcmpi/CmpiResult.h"
#include "zokcmpi/CmpiStatus.h"

namespace ZOK {

/// What a provider answers when the object manager would unload it for being idle.
enum class UnloadPolicy { NotNow = 1, Never = 2 };

/// A provider whose interfaces are handed out must be owned by a std::shared_ptr. It then keeps itself alive until
/// the object manager has ended each of those interfaces with a terminating cleanup. Factory calls cannot decide
/// this, as there are many of them for one cleanup.
class CmpiProvider : public std::enable_shared_from_this<CmpiProvider> {
public:
    CmpiProvider() = default;
    CmpiProvider(const CmpiProvider&) = delete;
    CmpiProvider& operator=(const CmpiProvider&) = delete;
    virtual ~CmpiProvider();

    virtual UnloadPolicy unloadPolicy() const = 0;
    /// Comes with `terminating` set only once, however many interfaces are ended.
    virtual void cleanup(const CmpiContext& context, bool terminating) = 0;
    virtual CmpiBroker getBroker() const = 0;

    /// Counts one factory call.
    void incRefcount() { ++_refcount; }
    unsigned getRefcount() const { return _refcount; }

protected:
    void handOut(const void* interface);

private:
    friend struct ProviderSlots;

    CMPIStatus endInterface(const void* interface, const CMPIContext* context, bool terminating) noexcept;

    std::atomic<unsigned> _refcount = 0;
    std::atomic<bool> _terminating = false;
    std::mutex _lifetimeLock;
    std::set<const void*> _openInterfaces;
    std::shared_ptr<CmpiProvider> _self;
};

/// Creating, modifying, deleting and querying are answered with "not supported".
class CmpiInstanceProvider : public virtual CmpiProvider {
public:
    CMPIInstanceMI* getInstanceMI();

    virtual void enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                                   CmpiObjectPathResult& result) = 0;
    virtual void enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                               const CmpiPropertyList& properties, CmpiInstanceResult& result) = 0;
    virtual void getInstance(const CmpiContext& context, const CmpiObjectPath& path, const CmpiPropertyList& properties,
                             CmpiInstanceResult& result) = 0;

private:
    static const CMPIInstanceMIFT slots;
    CMPIInstanceMI _interface{this, &slots};
};

/// Narrows a request for references. An empty name lets everything pass; a class name covers its subclasses.
struct ReferenceFilter {
    CmpiName associationClass;
    CmpiName role;  ///< that the request's own object plays
};

/// Narrows a request for associators: the associations to follow, and the objects at their far ends.
struct AssociatorFilter {
    ReferenceFilter via;
    CmpiName resultClass;
    CmpiName resultRole;
};

class CmpiAssociationProvider : public virtual CmpiProvider {
public:
    CMPIAssociationMI* getAssociationMI();

    virtual void associators(const CmpiContext& context, const CmpiObjectPath& path, const AssociatorFilter& filter,
                             const CmpiPropertyList& properties, CmpiInstanceResult& result) = 0;
    virtual void associatorNames(const CmpiContext& context, const CmpiObjectPath& path, const AssociatorFilter& filter,
                                 CmpiObjectPathResult& result) = 0;
    virtual void references(const CmpiContext& context, const CmpiObjectPath& path, const ReferenceFilter& filter,
                            const CmpiPropertyList& properties, CmpiInstanceResult& result) = 0;
    virtual void referenceNames(const CmpiContext& context, const CmpiObjectPath& path, const ReferenceFilter& filter,
                                CmpiObjectPathResult& result) = 0;

private:
    static const CMPIAssociationMIFT slots;
    CMPIAssociationMI _interface{this, &slots};
};

class CmpiMethodProvider : public virtual CmpiProvider {
public:
    CMPIMethodMI* getMethodMI();

    virtual void invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                              const CmpiArgs& arguments, CmpiMethodResult& result) = 0;

private:
    static const CMPIMethodMIFT slots;
    CMPIMethodMI _interface{this, &slots};
};

/// The object manager applies a subscription's filter itself, so the filter is not passed on.
class CmpiIndicationProvider : public virtual CmpiProvider {
public:
    CMPIIndicationMI* getIndicationMI();

    virtual void authorizeFilter(const CmpiContext& context) = 0;
    virtual void mustPoll(const CmpiContext& context) = 0;
    virtual void activateFilter(const CmpiContext& context) = 0;
    virtual void deActivateFilter(const CmpiContext& context) = 0;
    virtual void enableIndications(const CmpiContext& context) = 0;
    virtual void disableIndications(const CmpiContext& context) = 0;

private:
    static const CMPIIndicationMIFT slots;
    CMPIIndicationMI _interface{this, &slots};
};

}  // namespace ZOK
