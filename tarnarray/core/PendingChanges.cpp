#include "core/PendingChanges.h"

namespace ZOK {

void PendingChanges::remove(const CmpiManagedInstance& instance) {
    if (_marked.insert(&instance).second) {
        _instancesToRemove.push_back(&instance);
    }
}

void PendingChanges::handOver() {
    for (auto& instance : _newInstances) {
        _collection.createInstance(std::move(instance));
    }
    _newInstances.clear();
    _newLinks.clear();
}

void PendingChanges::apply() {
    const Instances associations = _doomedAssociations();
    _dropAssociationsOfMarked();

    _log.info("removing association instances %d:", countOf(associations));
    _delete(associations);
    _log.info("removing instances %d:", countOf(_instancesToRemove));
    _delete(_instancesToRemove);
    _log.info("adding instances %d:", size());
    handOver();
}

const CmpiManagedInstance* PendingChanges::_otherEnd(const CmpiManagedRelation& association,
                                                     const CmpiManagedInstance& end) {
    const auto ends = association.ends();
    return ends[ends[0].instance() == &end ? 1 : 0].instance();
}

bool PendingChanges::_isCollected(const std::type_info& type, const CmpiManagedInstance& first,
                                  const CmpiManagedInstance& second) const {
    return std::ranges::any_of(_collection.associationsOf(second), [&](const CmpiManagedRelation* association) {
        return _otherEnd(*association, second) == &first && typeid(*association) == type &&
               std::ranges::find(_associationsToRemove, association) == _associationsToRemove.end();
    });
}

PendingChanges::Instances PendingChanges::_doomedAssociations() const {
    Instances doomed;
    std::unordered_set<const CmpiManagedInstance*> seen;
    const auto doom = [&](const CmpiManagedInstance* association) {
        if (seen.insert(association).second) {
            doomed.push_back(association);
        }
    };
    for (const CmpiManagedInstance* instance : _instancesToRemove) {
        std::ranges::for_each(_collection.associationsOf(*instance), doom);
    }
    std::ranges::for_each(_associationsToRemove, doom);
    return doomed;
}

void PendingChanges::_dropAssociationsOfMarked() {
    const auto isMarked = [this](const AssociationEnd& end) { return _marked.contains(end.instance()); };
    std::erase_if(_newInstances, [&](const auto& instance) {
        const auto* association = dynamic_cast<const CmpiManagedRelation*>(instance.get());
        return association != nullptr && std::ranges::any_of(association->ends(), isMarked);
    });
}

void PendingChanges::_delete(const Instances& instances) {
    for (int i = 0; i < countOf(instances); ++i) {
        _log.info("removing instance %d:", i);
        _collection.deleteInstance(*instances[i]);
        _log.info("removed instance %d:", i);
    }
}

}  // namespace ZOK
