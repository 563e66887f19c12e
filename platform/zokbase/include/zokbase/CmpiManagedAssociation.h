#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "zokbase/CmpiManagedInstance.h"

namespace ZOK {

/// One reference of an association: a role, which must be a constant, and the object that plays it.
class AssociationEnd {
public:
    /// The end follows the instance's keys when they change. The instance must outlive the association.
    AssociationEnd(const char* role, const CmpiManagedInstance* instance) : _role(role), _instance(instance) {}
    /// An end that is known only by its path, such as an instance of another provider.
    AssociationEnd(const char* role, const CmpiObjectPath& path);

    const char* role() const { return _role; }
    /// Null for an end that is known only by its path.
    const CmpiManagedInstance* instance() const { return _instance; }

    std::string_view className() const;
    CmpiObjectPath getPath() const;
    bool is(const CmpiObjectPath& path) const;

private:
    const char* _role;
    const CmpiManagedInstance* _instance = nullptr;
    std::unique_ptr<const CmpiObjectPath> _path;
};

/// What all associations share: their references, in the order of their ends, are their keys and their first
/// properties.
class CmpiManagedRelation : public CmpiManagedInstance {
public:
    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// An association is hidden with any of its ends.
    bool visible() const final;

    virtual std::span<const AssociationEnd> ends() const = 0;
    /// True when the path is that of one of the ends.
    virtual bool refersTo(const CmpiObjectPath& path) const = 0;

protected:
    using CmpiManagedInstance::CmpiManagedInstance;
};

/// An association of two objects.
class CmpiManagedInstanceAssociation : public CmpiManagedRelation {
public:
    /// The path of the end opposite to the given one; the empty path for any other.
    virtual CmpiObjectPath getAssociatedPath(const CmpiObjectPath& path) const;

    std::span<const AssociationEnd> ends() const final { return _ends; }
    bool refersTo(const CmpiObjectPath& path) const final { return !getAssociatedPath(path).empty(); }

protected:
    CmpiManagedInstanceAssociation(const Logger& log, std::string_view nameSpace, std::string_view className,
                                   AssociationEnd first, AssociationEnd second);

private:
    std::array<AssociationEnd, 2> _ends;
};

/// An association of three objects.
class CmpiManagedInstanceMultiAssociation : public CmpiManagedRelation {
public:
    /// The paths of the two ends other than the given one, in their order; none for any other path.
    std::vector<CmpiObjectPath> getAssociatedPaths(const CmpiObjectPath& path) const;

    std::span<const AssociationEnd> ends() const final { return _ends; }
    bool refersTo(const CmpiObjectPath& path) const final { return !getAssociatedPaths(path).empty(); }

protected:
    CmpiManagedInstanceMultiAssociation(const Logger& log, std::string_view nameSpace, std::string_view className,
                                        AssociationEnd first, AssociationEnd second, AssociationEnd third);

private:
    std::array<AssociationEnd, 3> _ends;
};

using Association = CmpiManagedInstanceAssociation;

}  // namespace ZOK
