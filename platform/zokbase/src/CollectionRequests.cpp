// The seven requests that the collection answers.
#include <optional>
#include <unordered_set>

#include "zokbase/CmpiManagedInstanceCollection.h"
#include "zokbase/ZOKUtil.h"

namespace ZOK {
namespace {

/// Lets a class and its subclasses pass, asking the broker once about each class.
class ClassFilter {
public:
    // Both references are kept, so the filter must not outlive the name and the logger.
    ClassFilter(const CmpiName& wanted, const Logger& log) : _wanted(wanted), _log(log) {}

    bool accepts(const CmpiName& nameSpace, std::string_view className) {
        // An empty wanted class lets all pass, and an equal name needs no broker call.
        if (_wanted.empty() || sameName(_wanted.str(), className)) {
            return true;
        }
        auto known = _answers.find(className);
        if (known == _answers.end()) {
            const CmpiMBService broker(ZOKUtil::getBroker(), _log);
            known = _answers.emplace(className, broker.classPathIsA({nameSpace, className}, _wanted)).first;
        }
        return known->second;
    }

private:
    const CmpiName& _wanted;
    const Logger& _log;
    // The keys are views, so the names passed to accepts() must live as long as the filter.
    std::unordered_map<std::string_view, bool> _answers;
};

using PathSet = std::unordered_set<CmpiObjectPath, CmpiHash>;

// An empty role matches every end.
bool plays(const AssociationEnd& end, const CmpiName& role) {
    return role.empty() || sameName(role.str(), end.role());
}

void returnFiltered(CmpiInstanceResult& result, CmpiInstance instance, const CmpiPropertyList& properties) {
    instance.setPropertyFilter(properties);
    result.returnInstance(std::move(instance));
}

// One object that the broker cannot deliver is logged and left out, so that it does not fail the
// whole request. Only a CmpiStatus is caught; other exceptions end the request.
std::optional<CmpiInstance> fetchFromBroker(const Logger& log, const CmpiContext& context, const CmpiObjectPath& path) {
    try {
        return CmpiMBService(ZOKUtil::getBroker(), log).getInstance(context, path);
    } catch (const CmpiStatus& status) {
        log.warn("leaving out the associated %s: %s", path.getClassName().c_str(), status.str().c_str());
        return std::nullopt;
    }
}

}  // namespace

void CmpiManagedInstanceCollection::enumInstanceNames(CmpiObjectPathResult& result,
                                                      const CmpiObjectPath& classPath) const {
    for (const CmpiManagedInstance* instance : _served(classPath)) {
        result.returnObjectPath(instance->getPath());
    }
}

void CmpiManagedInstanceCollection::enumInstances(CmpiInstanceResult& result, const CmpiObjectPath& classPath,
                                                  const CmpiPropertyList& properties) const {
    for (const CmpiManagedInstance* instance : _served(classPath)) {
        returnFiltered(result, instance->getInstance(), properties);
    }
}

// Returns false and leaves result alone when the path is unknown, so that a caller can ask
// elsewhere, as AutostartDecorator does.
bool CmpiManagedInstanceCollection::getInstance(CmpiInstanceResult& result, const CmpiObjectPath& path,
                                                const CmpiPropertyList& properties) const {
    const CmpiManagedInstance* instance = getManagedInstance(path);
    if (instance != nullptr) {
        returnFiltered(result, instance->getInstance(), properties);
    }
    return instance != nullptr;
}

// Pairs each visible association with the end that path plays in it. An instance that plays both
// roles of an association gives two links, one per end, unless filter.role leaves just one.
std::vector<CmpiManagedInstanceCollection::Link> CmpiManagedInstanceCollection::_linksFrom(
    const CmpiObjectPath& path, const ReferenceFilter& filter) const {
    ClassFilter associationClass(filter.associationClass, _log);
    std::vector<Link> links;
    const auto collect = [&](const CmpiManagedRelation* association, const auto& isNear) {
        if (!association->visible()) {
            return;
        }
        for (const AssociationEnd& end : association->ends()) {
            // The class comes last, as that test may call the broker.
            if (isNear(end) && plays(end, filter.role) &&
                associationClass.accepts(association->getNameSpace(), association->getClassName())) {
                links.push_back({association, &end});
            }
        }
    };

    // No instance's own list holds these, so their ends are compared by path. That also finds
    // links for a path that has no instance in this collection.
    for (const CmpiManagedRelation* association : _outwardAssociations) {
        if (association->refersTo(path)) {
            collect(association, [&path](const AssociationEnd& end) { return end.is(path); });
        }
    }
    // Instances that share the path all contribute. The near end is matched by pointer here, as
    // each list belongs to one particular instance.
    for (const CmpiManagedInstance* source : _find(path)) {
        for (const CmpiManagedRelation* association : source->_associations) {
            collect(association, [source](const AssociationEnd& end) { return end.instance() == source; });
        }
    }
    return links;
}

// The set keeps an association reached by two links from being visited twice. The visitor gets the
// path stored in the set, so it need not build it again.
void CmpiManagedInstanceCollection::_forEachReference(const CmpiObjectPath& path, const ReferenceFilter& filter,
                                                      const auto& visit) const {
    PathSet seen;
    for (const Link& link : _linksFrom(path, filter)) {
        if (const auto [own, isNew] = seen.insert(link.association->getPath()); isNew) {
            visit(*link.association, *own);
        }
    }
}

// Visits the ends opposite the near ones, each path once. An association with ends A, B and C that
// is reached through A yields B and C, if the filters let them pass.
void CmpiManagedInstanceCollection::_forEachFarEnd(const CmpiObjectPath& path, const AssociatorFilter& filter,
                                                   const auto& visit) const {
    ClassFilter resultClass(filter.resultClass, _log);
    PathSet seen;
    for (const Link& link : _linksFrom(path, filter.via)) {
        for (const AssociationEnd& end : link.association->ends()) {
            // Told apart by address: an end with the same path as the near one still counts as
            // far, as in an association of an instance with itself.
            if (&end == link.near || !plays(end, filter.resultRole) ||
                !resultClass.accepts(link.association->getNameSpace(), end.className())) {
                continue;
            }
            if (const auto [far, isNew] = seen.insert(end.getPath()); isNew) {
                visit(end, *far);
            }
        }
    }
}

void CmpiManagedInstanceCollection::associators(CmpiInstanceResult& result, const CmpiContext& context,
                                                const CmpiObjectPath& path, const AssociatorFilter& filter,
                                                const CmpiPropertyList& properties) const {
    _forEachFarEnd(path, filter, [&](const AssociationEnd& end, const CmpiObjectPath& far) {
        // The end's own instance is the first choice, then the collection's instance with that
        // path; the broker is asked only when there is neither.
        const CmpiManagedInstance* own = end.instance() != nullptr ? end.instance() : getManagedInstance(far);
        if (auto instance = own != nullptr ? own->getInstance() : fetchFromBroker(_log, context, far)) {
            returnFiltered(result, std::move(*instance), properties);
        }
    });
}

void CmpiManagedInstanceCollection::associatorNames(CmpiObjectPathResult& result, const CmpiObjectPath& path,
                                                    const AssociatorFilter& filter) const {
    _forEachFarEnd(path, filter,
                   [&](const AssociationEnd& /*end*/, const CmpiObjectPath& far) { result.returnObjectPath(far); });
}

void CmpiManagedInstanceCollection::references(CmpiInstanceResult& result, const CmpiObjectPath& path,
                                               const ReferenceFilter& filter,
                                               const CmpiPropertyList& properties) const {
    _forEachReference(path, filter, [&](const CmpiManagedRelation& association, const CmpiObjectPath& /*own*/) {
        returnFiltered(result, association.getInstance(), properties);
    });
}

// Gives the paths of the associations themselves; associatorNames() gives those of the objects at
// their far ends.
void CmpiManagedInstanceCollection::referenceNames(CmpiObjectPathResult& result, const CmpiObjectPath& path,
                                                   const ReferenceFilter& filter) const {
    _forEachReference(path, filter, [&](const CmpiManagedRelation& /*association*/, const CmpiObjectPath& own) {
        result.returnObjectPath(own);
    });
}

}  // namespace ZOK
