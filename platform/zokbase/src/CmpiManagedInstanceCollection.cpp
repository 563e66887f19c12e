// Keeping and finding instances. The requests are in CollectionRequests.cpp.
#include "zokbase/CmpiManagedInstanceCollection.h"

#include <stdexcept>

namespace ZOK {

CmpiManagedInstanceCollection::CmpiManagedInstanceCollection(Logger log) : _log(std::move(log)) {}

void CmpiManagedInstanceCollection::createInstance(std::unique_ptr<CmpiManagedInstance> instance) {
    CmpiManagedInstance& added = *instance;
    ClassStore& store = _classes.try_emplace(added.getClassName(), ClassStore{&typeid(added)}).first->second;
    // One class name stands for one exact type, so that _instancesOf() can go by type and return
    // the whole store. The new instance is not in the store yet when this throws.
    if (*store.type != typeid(added)) {
        throw std::logic_error("two types serve the class " + std::string(added.getClassName()));
    }
    store.instances.push_back(std::move(instance));
    // An old index would still give a hit for a path that the new instance shares with an older
    // one, and the new one would be left out.
    store.index.clear();
    added._collected = true;
    ++_size;

    if (const auto* association = dynamic_cast<const CmpiManagedRelation*>(&added)) {
        try {
            _link(*association);
        } catch (...) {
            // An association that its ends do not know of would outlive them.
            _unlink(*association);
            // The new instance is still the last one, and the cleared index holds no pointer to
            // it.
            store.instances.pop_back();
            --_size;
            throw;
        }
    }
}

// The instance must still exist while _detach() follows its associations, so it is destroyed last.
// The reference is dangling afterwards.
void CmpiManagedInstanceCollection::deleteInstance(const CmpiManagedInstance& instance) {
    _detach(instance);
    _eraseIf(_classes.at(instance.getClassName()), [&instance](const auto& owned) { return owned.get() == &instance; });
}

// Drops what is hidden now, together with the associations that refer to it.
void CmpiManagedInstanceCollection::cleanup() {
    const auto hidden = [](const auto& owned) { return !owned->visible(); };
    for (auto& [className, store] : _classes) {
        for (const auto& instance : store.instances) {
            if (hidden(instance)) {
                _detach(*instance);
            }
        }
        _eraseIf(store, hidden);
    }
}

CmpiManagedInstance* CmpiManagedInstanceCollection::getManagedInstance(const CmpiObjectPath& path) const {
    const auto found = _find(path);
    return found.empty() ? nullptr : found.front();
}

std::vector<const CmpiManagedRelation*> CmpiManagedInstanceCollection::associationsOf(
    const CmpiManagedInstance& instance) const {
    // By path only where there is nothing better, as another instance may have the same one.
    const auto refersToIt = [&instance](const AssociationEnd& end) {
        return _isCollected(end) ? end.instance() == &instance
                                 : sameName(end.className(), instance.getClassName()) && end.is(instance.getPath());
    };
    // A copy, because _detach() deletes these associations while it walks the list, and each
    // deletion erases an entry from instance._associations.
    std::vector<const CmpiManagedRelation*> associations = instance._associations;
    for (const CmpiManagedRelation* association : _outwardAssociations) {
        if (std::ranges::any_of(association->ends(), refersToIt)) {
            associations.push_back(association);
        }
    }
    return associations;
}

// Matches the exact type that createInstance() recorded, not a base class of it.
const CmpiManagedInstanceCollection::Instances& CmpiManagedInstanceCollection::_instancesOf(
    const std::type_info& type) const {
    static const Instances none;
    const auto found =
        std::ranges::find_if(_classes, [&type](const auto& entry) { return *entry.second.type == type; });
    return found != _classes.end() ? found->second.instances : none;
}

// Takes the store of the very class asked for; subclasses are not searched.
std::vector<const CmpiManagedInstance*> CmpiManagedInstanceCollection::_served(const CmpiObjectPath& classPath) const {
    std::vector<const CmpiManagedInstance*> served;
    if (const auto store = _classes.find(classPath.getClassName()); store != _classes.end()) {
        for (const auto& instance : store->second.instances) {
            if (instance->visible() && instance->getNameSpace() == classPath.getNameSpace()) {
                served.push_back(instance.get());
            }
        }
    }
    return served;
}

std::vector<CmpiManagedInstance*> CmpiManagedInstanceCollection::_find(const CmpiObjectPath& path) const {
    std::vector<CmpiManagedInstance*> found;
    const auto entry = _classes.find(path.getClassName());
    if (entry == _classes.end()) {
        return found;
    }
    const ClassStore& store = entry->second;
    constexpr auto hashOf = &decltype(store.index)::value_type::first;
    const auto lookUp = [&] {
        const std::size_t hash = path.hash();
        // Equal hashes lie side by side: in 3, 7, 7, 9 a search for 7 starts at the first 7 and
        // stops at 9. Comparing the paths then rejects mere hash collisions.
        for (auto hit = std::ranges::lower_bound(store.index, hash, {}, hashOf);
             hit != store.index.end() && hit->first == hash; ++hit) {
            if (hit->second->visible() && hit->second->getPath() == path) {
                found.push_back(hit->second);
            }
        }
    };

    // A hit is checked against the keys as they are now, and a miss is believed only of a fresh index. So nobody
    // has to tell the collection when keys change.
    const std::scoped_lock lock(_indexLock);
    lookUp();
    if (found.empty()) {
        // Built aside and moved in, so an exception from getPath() leaves the old index as it was.
        // A path that no instance of the class has costs this rebuild at every lookup.
        decltype(store.index) index;
        index.reserve(store.instances.size());
        for (const auto& instance : store.instances) {
            index.emplace_back(instance->getPath().hash(), instance.get());
        }
        // A stable sort keeps equal hashes in order of creation, so getManagedInstance() picks the
        // earliest visible instance with the path.
        std::ranges::stable_sort(index, {}, hashOf);
        store.index = std::move(index);
        lookUp();
    }
    return found;
}

bool CmpiManagedInstanceCollection::_isCollected(const AssociationEnd& end) {
    return end.instance() != nullptr && end.instance()->_collected;
}

void CmpiManagedInstanceCollection::_link(const CmpiManagedRelation& association) {
    // One end known only by its path, or not added yet, is enough to send the association to the
    // outward list, which is searched end by end.
    if (!std::ranges::all_of(association.ends(), _isCollected)) {
        _outwardAssociations.push_back(&association);
        return;
    }
    for (const AssociationEnd& end : association.ends()) {
        auto& known = end.instance()->_associations;
        // Checking the last entry is enough, as nothing else is added to the list between two ends
        // of one association.
        if (known.empty() || known.back() != &association) {  // one instance can play two roles
            known.push_back(&association);
        }
    }
}

// Erasing an entry that is not there does nothing, so this serves outward and linked associations
// alike, and also a _link() that stopped halfway.
void CmpiManagedInstanceCollection::_unlink(const CmpiManagedRelation& association) {
    std::erase(_outwardAssociations, &association);
    for (const AssociationEnd& end : association.ends()) {
        if (end.instance() != nullptr) {
            std::erase(end.instance()->_associations, &association);
        }
    }
}

// Calls deleteInstance(), which calls back here, so associations that refer to an association go
// too.
void CmpiManagedInstanceCollection::_detach(const CmpiManagedInstance& instance) {
    for (const CmpiManagedRelation* association : associationsOf(instance)) {
        deleteInstance(*association);
    }
    if (const auto* association = dynamic_cast<const CmpiManagedRelation*>(&instance)) {
        _unlink(*association);
    }
}

void CmpiManagedInstanceCollection::_eraseIf(ClassStore& store, const auto& doomed) {
    if (const std::size_t erased = std::erase_if(store.instances, doomed); erased > 0) {
        // The index holds plain pointers, some of them to instances just destroyed.
        store.index.clear();
        _size -= erased;
    }
}

}  // namespace ZOK
