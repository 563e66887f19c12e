#pragma once

#include <memory>
#include <set>
#include <tuple>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "common/Text.h"
#include "core/StorageConstants.h"
#include "zokbase/CmpiManagedInstanceCollection.h"

namespace ZOK {

/// Instances to add to the collection and instances to take out of it. The collection stays as it is until they
/// are applied, so work that fails halfway leaves no trace.
class PendingChanges {
public:
    PendingChanges(const Logger& log, CmpiManagedInstanceCollection& collection) : _log(log), _collection(collection) {}

    template <class T, class... Arguments>
    const T* add(Arguments&&... arguments) {
        auto instance = std::make_unique<T>(_log, storageNamespace, std::forward<Arguments>(arguments)...);
        const T* made = instance.get();
        _newInstances.push_back(std::move(instance));
        return made;
    }

    /// Adds the association unless the two are joined by one of its class already. True when it did.
    template <class T, class First, class Second>
    bool link(const First* first, const Second* second) {
        if (_isCollected(typeid(T), *first, *second) || !_newLinks.emplace(typeid(T), first, second).second) {
            return false;
        }
        add<T>(first, second);
        return true;
    }

    /// Marks a collected association.
    void unlink(const CmpiManagedRelation& association) { _associationsToRemove.push_back(&association); }

    /// Marks the collected associations of class T that join the instance to another which is `unwanted`.
    template <class T>
    void unlink(const CmpiManagedInstance& instance, const auto& unwanted) {
        for (const CmpiManagedRelation* association : _collection.associationsOf(instance)) {
            if (typeid(*association) == typeid(T) && unwanted(_otherEnd(*association, instance))) {
                unlink(*association);
            }
        }
    }

    /// Marks a collected instance. Its associations go with it.
    void remove(const CmpiManagedInstance& instance);

    /// The instances of a class that the collection holds now.
    template <class T>
    std::vector<T*> collected() const {
        return _collection.instancesOf<T>();
    }

    /// One controller's instances of a class, as they will be once the changes are applied.
    template <class T>
    std::vector<const T*> instancesOf(int controllerNumber) const {
        std::vector<const T*> found;
        const auto consider = [&](const T* instance) {
            if (instance->getControllerNumber() == controllerNumber && !_marked.contains(instance)) {
                found.push_back(instance);
            }
        };
        std::ranges::for_each(collected<T>(), consider);
        for (const auto& instance : _newInstances) {
            if (const auto* match = dynamic_cast<const T*>(instance.get())) {
                consider(match);
            }
        }
        return found;
    }

    /// The number of new instances.
    int size() const { return countOf(_newInstances); }

    /// Gives the new instances to the collection, in the order in which they were made.
    void handOver();

    /// Associations out, instances out, new instances in.
    void apply();

private:
    using Instances = std::vector<const CmpiManagedInstance*>;

    static const CmpiManagedInstance* _otherEnd(const CmpiManagedRelation& association, const CmpiManagedInstance& end);
    bool _isCollected(const std::type_info& type, const CmpiManagedInstance& first,
                      const CmpiManagedInstance& second) const;
    Instances _doomedAssociations() const;
    void _dropAssociationsOfMarked();
    void _delete(const Instances& instances);

    const Logger& _log;
    CmpiManagedInstanceCollection& _collection;

    std::vector<std::unique_ptr<CmpiManagedInstance>> _newInstances;
    std::set<std::tuple<std::type_index, const CmpiManagedInstance*, const CmpiManagedInstance*>> _newLinks;

    // By pointer and not by path: two instances can have the same path.
    Instances _instancesToRemove;
    Instances _associationsToRemove;
    std::unordered_set<const CmpiManagedInstance*> _marked;
};

}  // namespace ZOK
