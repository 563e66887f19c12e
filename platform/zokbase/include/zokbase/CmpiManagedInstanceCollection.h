#pragma once

#include <memory>
#include <mutex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "zokbase/CmpiManagedAssociation.h"
#include "zokcmpi/CmpiProvider.h"

namespace ZOK {

/// Owns a provider's managed instances and answers requests from them, in the order in which they were added.
///
/// Two instances may have the same path, and keys may change at any time between calls. Several threads may read
/// at once; a change needs the collection to itself.
class CmpiManagedInstanceCollection {
public:
    explicit CmpiManagedInstanceCollection(Logger log);

    /// An association must be added after its ends.
    void createInstance(std::unique_ptr<CmpiManagedInstance> instance);

    /// Makes an instance and adds it.
    template <class T, class... Arguments>
    T* create(Arguments&&... arguments) {
        auto instance = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T* made = instance.get();
        createInstance(std::move(instance));
        return made;
    }

    /// Deletes this very instance, after the associations that refer to it.
    void deleteInstance(const CmpiManagedInstance& instance);

    /// Deletes the hidden instances.
    void cleanup();

    std::size_t size() const { return _size; }

    /// The first visible instance with the path, or null.
    CmpiManagedInstance* getManagedInstance(const CmpiObjectPath& path) const;

    /// Every instance whose type is just T, hidden ones too.
    template <class T>
    std::vector<T*> instancesOf() const {
        std::vector<T*> instances;
        for (const auto& instance : _instancesOf(typeid(T))) {
            instances.push_back(static_cast<T*>(instance.get()));
        }
        return instances;
    }

    /// The associations that refer to an instance of the collection.
    std::vector<const CmpiManagedRelation*> associationsOf(const CmpiManagedInstance& instance) const;

    void enumInstanceNames(CmpiObjectPathResult& result, const CmpiObjectPath& classPath) const;
    void enumInstances(CmpiInstanceResult& result, const CmpiObjectPath& classPath,
                       const CmpiPropertyList& properties) const;
    /// False when no instance has the path.
    [[nodiscard]] bool getInstance(CmpiInstanceResult& result, const CmpiObjectPath& path,
                                   const CmpiPropertyList& properties) const;

    /// An associated object of another provider is fetched through the broker, and left out when that fails.
    void associators(CmpiInstanceResult& result, const CmpiContext& context, const CmpiObjectPath& path,
                     const AssociatorFilter& filter, const CmpiPropertyList& properties) const;
    void associatorNames(CmpiObjectPathResult& result, const CmpiObjectPath& path,
                         const AssociatorFilter& filter) const;
    void references(CmpiInstanceResult& result, const CmpiObjectPath& path, const ReferenceFilter& filter,
                    const CmpiPropertyList& properties) const;
    void referenceNames(CmpiObjectPathResult& result, const CmpiObjectPath& path, const ReferenceFilter& filter) const;

private:
    using Instances = std::vector<std::unique_ptr<CmpiManagedInstance>>;

    /// The instances of one CIM class, which are all of one C++ type.
    struct ClassStore {
        const std::type_info* type;
        Instances instances;
        /// Sorted by the hash of the path. Made on demand, and only a hint, since keys may have changed since.
        mutable std::vector<std::pair<std::size_t, CmpiManagedInstance*>> index;
    };
    /// An association, and the end of it at which a request starts.
    struct Link {
        const CmpiManagedRelation* association;
        const AssociationEnd* near;
    };

    const Instances& _instancesOf(const std::type_info& type) const;
    std::vector<const CmpiManagedInstance*> _served(const CmpiObjectPath& classPath) const;
    std::vector<CmpiManagedInstance*> _find(const CmpiObjectPath& path) const;
    std::vector<Link> _linksFrom(const CmpiObjectPath& path, const ReferenceFilter& filter) const;
    void _forEachReference(const CmpiObjectPath& path, const ReferenceFilter& filter, const auto& visit) const;
    void _forEachFarEnd(const CmpiObjectPath& path, const AssociatorFilter& filter, const auto& visit) const;
    void _link(const CmpiManagedRelation& association);
    void _unlink(const CmpiManagedRelation& association);
    /// Cuts every tie to an instance that is about to be erased.
    void _detach(const CmpiManagedInstance& instance);
    void _eraseIf(ClassStore& store, const auto& doomed);
    static bool _isCollected(const AssociationEnd& end);

    Logger _log;
    std::unordered_map<CmpiName, ClassStore, CmpiHash> _classes;
    std::size_t _size = 0;
    /// The few associations with an end outside the collection. They are matched by path; all others are found
    /// from their ends.
    std::vector<const CmpiManagedRelation*> _outwardAssociations;
    mutable std::mutex _indexLock;
};

}  // namespace ZOK
