// The associations of ports and endpoints.
#pragma once

#include "model/arraysystem/ArraySystem.h"
#include "model/arraysystem/PortController.h"
#include "model/disk/DiskDrive.h"
#include "model/port/FrontEnd.h"
#include "model/port/Initiator.h"
#include "model/port/Target.h"
#include "model/volume/StorageExtent.h"
#include "zokbase/CmpiManagedAssociation.h"

namespace ZOK {

// The front end

class ZOK_TAArraySystemDAPort final : public Association {
public:
    ZOK_TAArraySystemDAPort(const Logger& log, std::string_view ns, const ZOK_TAArraySystem* system,
                            const ZOK_TADAPort* port)
        : Association(log, ns, "ZOK_TAArraySystemDAPort", {"GroupComponent", system}, {"PartComponent", port}) {}
};

class ZOK_TAArraySystemSCSIProtocolEndpoint final : public Association {
public:
    ZOK_TAArraySystemSCSIProtocolEndpoint(const Logger& log, std::string_view ns, const ZOK_TAArraySystem* system,
                                          const ZOK_TASCSIProtocolEndpoint* endpoint)
        : Association(log, ns, "ZOK_TAArraySystemSCSIProtocolEndpoint", {"Antecedent", system},
                      {"Dependent", endpoint}) {}
};

class ZOK_TADAPortSCSIProtocolEndpoint final : public Association {
public:
    ZOK_TADAPortSCSIProtocolEndpoint(const Logger& log, std::string_view ns, const ZOK_TADAPort* port,
                                     const ZOK_TASCSIProtocolEndpoint* endpoint)
        : Association(log, ns, "ZOK_TADAPortSCSIProtocolEndpoint", {"Dependent", endpoint}, {"Antecedent", port}) {}
};

class ZOK_TAArraySystemSCSIProtocolController final : public Association {
public:
    ZOK_TAArraySystemSCSIProtocolController(const Logger& log, std::string_view ns, const ZOK_TAArraySystem* system,
                                            const ZOK_TASCSIProtocolController* protocolController)
        : Association(log, ns, "ZOK_TAArraySystemSCSIProtocolController", {"GroupComponent", system},
                      {"PartComponent", protocolController}) {}
};

class ZOK_TASCSIProtocolEndpointSCSIProtocolController final : public Association {
public:
    ZOK_TASCSIProtocolEndpointSCSIProtocolController(const Logger& log, std::string_view ns,
                                                     const ZOK_TASCSIProtocolEndpoint* endpoint,
                                                     const ZOK_TASCSIProtocolController* protocolController)
        : Association(log, ns, "ZOK_TASCSIProtocolEndpointSCSIProtocolController", {"AvailableSAP", endpoint},
                      {"ManagedElement", protocolController}) {}
};

// Initiators

class ZOK_TAArraySystemISASPort final : public Association {
public:
    ZOK_TAArraySystemISASPort(const Logger& log, std::string_view ns, const ZOK_TAArraySystem* system,
                              const ZOK_TAISASPort* port)
        : Association(log, ns, "ZOK_TAArraySystemISASPort", {"GroupComponent", system}, {"PartComponent", port}) {}
};

class ZOK_TAArraySystemISASSCSIProtocolEndpoint final : public Association {
public:
    ZOK_TAArraySystemISASSCSIProtocolEndpoint(const Logger& log, std::string_view ns, const ZOK_TAArraySystem* system,
                                              const ZOK_TAISASSCSIProtocolEndpoint* endpoint)
        : Association(log, ns, "ZOK_TAArraySystemISASSCSIProtocolEndpoint", {"Antecedent", system},
                      {"Dependent", endpoint}) {}
};

class ZOK_TAISASPortISASSCSIProtocolEndpoint final : public Association {
public:
    ZOK_TAISASPortISASSCSIProtocolEndpoint(const Logger& log, std::string_view ns, const ZOK_TAISASPort* port,
                                           const ZOK_TAISASSCSIProtocolEndpoint* endpoint)
        : Association(log, ns, "ZOK_TAISASPortISASSCSIProtocolEndpoint", {"Dependent", endpoint},
                      {"Antecedent", port}) {}
};

class ZOK_TAPortControllerISASPort final : public Association {
public:
    ZOK_TAPortControllerISASPort(const Logger& log, std::string_view ns, const ZOK_TAPortController* portController,
                                 const ZOK_TAISASPort* port)
        : Association(log, ns, "ZOK_TAPortControllerISASPort", {"Dependent", port}, {"Antecedent", portController}) {}
};

// Targets

class ZOK_TAArraySystemTSASPort final : public Association {
public:
    ZOK_TAArraySystemTSASPort(const Logger& log, std::string_view ns, const ZOK_TAArraySystem* system,
                              const ZOK_TATSASPort* port)
        : Association(log, ns, "ZOK_TAArraySystemTSASPort", {"GroupComponent", system}, {"PartComponent", port}) {}
};

class ZOK_TAArraySystemTSASSCSIProtocolEndpoint final : public Association {
public:
    ZOK_TAArraySystemTSASSCSIProtocolEndpoint(const Logger& log, std::string_view ns, const ZOK_TAArraySystem* system,
                                              const ZOK_TATSASSCSIProtocolEndpoint* endpoint)
        : Association(log, ns, "ZOK_TAArraySystemTSASSCSIProtocolEndpoint", {"Antecedent", system},
                      {"Dependent", endpoint}) {}
};

class ZOK_TATSASPortTSASSCSIProtocolEndpoint final : public Association {
public:
    ZOK_TATSASPortTSASSCSIProtocolEndpoint(const Logger& log, std::string_view ns, const ZOK_TATSASPort* port,
                                           const ZOK_TATSASSCSIProtocolEndpoint* endpoint)
        : Association(log, ns, "ZOK_TATSASPortTSASSCSIProtocolEndpoint", {"Dependent", endpoint},
                      {"Antecedent", port}) {}
};

class ZOK_TADiskDriveTSASSCSIProtocolEndpoint final : public Association {
public:
    ZOK_TADiskDriveTSASSCSIProtocolEndpoint(const Logger& log, std::string_view ns, const ZOK_TADiskDrive* drive,
                                            const ZOK_TATSASSCSIProtocolEndpoint* endpoint)
        : Association(log, ns, "ZOK_TADiskDriveTSASSCSIProtocolEndpoint", {"AvailableSAP", endpoint},
                      {"ManagedElement", drive}) {}
};

/// One whole way from a controller's port to a disk's capacity.
class ZOK_TASCSIInitiatorTargetLogicalUnitPath final : public CmpiManagedInstanceMultiAssociation {
public:
    ZOK_TASCSIInitiatorTargetLogicalUnitPath(const Logger& log, std::string_view ns,
                                             const ZOK_TAISASSCSIProtocolEndpoint* initiator,
                                             const ZOK_TATSASSCSIProtocolEndpoint* target,
                                             const ZOK_TAStorageExtent* extent)
        : CmpiManagedInstanceMultiAssociation(log, ns, "ZOK_TASCSIInitiatorTargetLogicalUnitPath",
                                              {"Initiator", initiator}, {"Target", target}, {"LogicalUnit", extent}),
          _target(target) {}

    CmpiInstance getInstance() const override {
        auto instance = CmpiManagedInstanceMultiAssociation::getInstance();
        instance.addProperty("State", _target->getPathStatus());
        return instance;
    }

private:
    const ZOK_TATSASSCSIProtocolEndpoint* _target;
};

}  // namespace ZOK
