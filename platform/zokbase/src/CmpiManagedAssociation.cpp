/*
 * Gives relations with two or three ends their object paths and finds the ends opposite a given
 * path. An end holds either a copied path or an instance, and takes its class name and path from
 * whichever it has. A relation builds its own path from its ends, one reference key per role, so
 * it follows their current keys.
 */
#include "zokbase/CmpiManagedAssociation.h"

namespace ZOK {

AssociationEnd::AssociationEnd(const char* role, const CmpiObjectPath& path)
    : _role(role), _path(std::make_unique<const CmpiObjectPath>(path)) {}

std::string_view AssociationEnd::className() const {
    return _path ? std::string_view(_path->getClassName().str()) : _instance->getClassName();
}

CmpiObjectPath AssociationEnd::getPath() const {
    return _path ? *_path : _instance->getPath();
}

// Class names are compared first, so an end of another class is ruled out without building its
// path.
bool AssociationEnd::is(const CmpiObjectPath& path) const {
    return sameName(className(), path.getClassName().str()) && getPath() == path;
}

CmpiObjectPath CmpiManagedRelation::getPath() const {
    auto path = newPath();
    for (const AssociationEnd& end : ends()) {
        path.addKey(end.role(), end.getPath());
    }
    return path;
}

CmpiInstance CmpiManagedRelation::getInstance() const {
    auto instance = newInstance();
    instance.addKeyProperties();
    return instance;
}

// One hidden end instance hides the relation; an end known only by its path has no instance to ask
// and cannot.
bool CmpiManagedRelation::visible() const {
    const auto isHidden = [](const AssociationEnd& end) {
        return end.instance() != nullptr && !end.instance()->visible();
    };
    return CmpiManagedInstance::visible() && std::ranges::none_of(ends(), isHidden);
}

CmpiManagedInstanceAssociation::CmpiManagedInstanceAssociation(const Logger& log, std::string_view nameSpace,
                                                               std::string_view className, AssociationEnd first,
                                                               AssociationEnd second)
    : CmpiManagedRelation(log, nameSpace, className), _ends{std::move(first), std::move(second)} {}

// If both ends match, the first test wins and the second end's path is returned.
CmpiObjectPath CmpiManagedInstanceAssociation::getAssociatedPath(const CmpiObjectPath& path) const {
    const auto& [first, second] = _ends;
    if (first.is(path)) {
        return second.getPath();
    }
    return second.is(path) ? first.getPath() : makeCmpiObjectPath();
}

CmpiManagedInstanceMultiAssociation::CmpiManagedInstanceMultiAssociation(const Logger& log, std::string_view nameSpace,
                                                                         std::string_view className,
                                                                         AssociationEnd first, AssociationEnd second,
                                                                         AssociationEnd third)
    : CmpiManagedRelation(log, nameSpace, className), _ends{std::move(first), std::move(second), std::move(third)} {}

// Of the ends A, B and C, a path that B matches gives A and C; no match gives an empty vector.
std::vector<CmpiObjectPath> CmpiManagedInstanceMultiAssociation::getAssociatedPaths(const CmpiObjectPath& path) const {
    const auto* near = std::ranges::find_if(_ends, [&path](const AssociationEnd& end) { return end.is(path); });
    std::vector<CmpiObjectPath> others;
    for (const AssociationEnd& end : _ends) {
        // Compared by address, so another end with the same path is still returned.
        if (near != _ends.end() && near != &end) {
            others.push_back(end.getPath());
        }
    }
    return others;
}

}  // namespace ZOK
