// An IronKite server as a product made of products.
#pragma once

#include "model/ServerRecords.h"
#include "zokbase/CmpiManagedAssociation.h"

namespace ZOK {

/// What is not known of a product is left out, even of its keys.
class Product : public CmpiManagedInstance {
public:
    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

protected:
    // The constructors in Products.cpp fill this with designated initializers, which C++ wants in
    // the order of declaration, so fields cannot be reordered here alone.
    struct Label {
        std::optional<std::string> vendor;
        std::optional<std::string> name;
        std::optional<std::string> skuNumber;
        std::optional<std::string> identifyingNumber;
        std::optional<std::string> version;
    };

    // Takes the label by value and moves it in, so the product owns its strings, and getPath and
    // getInstance do not go back to the record.
    Product(const Logger& log, std::string_view ns, std::string_view className, Label label)
        : CmpiManagedInstance(log, ns, className), _label(std::move(label)) {}

private:
    Label _label;
};

/// The whole server.
class ZOK_AggregateProduct final : public Product {
public:
    ZOK_AggregateProduct(const Logger& log, std::string_view ns, const SystemRecord& system);
};

/// One blade.
class ZOK_ServerProduct final : public Product {
public:
    ZOK_ServerProduct(const Logger& log, std::string_view ns, const BladeRecord& blade);
};

class ZOK_ServerProductPhysicalComponent final : public Association {
public:
    // Both ends have the same type, so the compiler would not notice swapped arguments: the
    // chassis comes first here, yet it is the part, and the product is the group.
    ZOK_ServerProductPhysicalComponent(const Logger& log, std::string_view ns, const CmpiObjectPath& chassis,
                                       const CmpiObjectPath& product)
        : Association(log, ns, "ZOK_ServerProductPhysicalComponent", {"GroupComponent", product},
                      {"PartComponent", chassis}) {}
};

class ZOK_ProductParentChild final : public Association {
public:
    // The child comes first, then the parent.
    ZOK_ProductParentChild(const Logger& log, std::string_view ns, const CmpiObjectPath& product,
                           const CmpiObjectPath& aggregate)
        : Association(log, ns, "ZOK_ProductParentChild", {"Parent", aggregate}, {"Child", product}) {}
};

}  // namespace ZOK
