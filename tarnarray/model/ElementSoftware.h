#pragma once

#include "common/Properties.h"
#include "zokbase/CmpiManagedAssociation.h"

namespace ZOK {

/// The frame of the associations between an element and the firmware or driver that it runs.
class ElementSoftware : public Association {
public:
    CmpiInstance getInstance() const override {
        auto instance = Association::getInstance();
        instance.addProperty("ElementSoftwareStatus", uint16Array(SoftwareStatus::Current, SoftwareStatus::Installed));
        instance.addProperty("UpgradeCondition", UpgradeCondition::OwnerUpgradeable);
        return instance;
    }

protected:
    ElementSoftware(const Logger& log, std::string_view ns, std::string_view className,
                    const CmpiManagedInstance* element, const CmpiManagedInstance* software)
        : Association(log, ns, className, {"Dependent", element}, {"Antecedent", software}) {}
};

}  // namespace ZOK
