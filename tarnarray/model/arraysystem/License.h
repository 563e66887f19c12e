#pragma once

#include "zokarray/TarnArrayLicense.h"
#include "zokbase/CmpiManagedInstance.h"

namespace ZOK {

/// One feature licence of a controller, as it was when the provider started.
class ZOK_TALicense final : public CmpiManagedInstance {
public:
    /// `licenseNumber` counts the controller's supported licences from 1.
    ZOK_TALicense(const Logger& log, std::string_view ns, int licenseNumber, int controllerNumber,
                  TarnArrayLicense license);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    int _licenseNumber;
    int _controllerNumber;
    TarnArrayLicense _license;
};

}  // namespace ZOK
