// The associations of a controller's two pools.
#pragma once

#include "model/arraysystem/ArraySystem.h"
#include "model/volume/Pools.h"
#include "model/volume/StorageCapabilities.h"
#include "model/volume/StorageExtent.h"
#include "model/volume/StorageVolume.h"
#include "zokbase/CmpiManagedAssociation.h"

namespace ZOK {

class ZOK_TAArraySystemPrimordialPool final : public Association {
public:
    ZOK_TAArraySystemPrimordialPool(const Logger& log, std::string_view ns, const ZOK_TAArraySystem* system,
                                    const ZOK_TAPrimordialPool* primordialPool)
        : Association(log, ns, "ZOK_TAArraySystemPrimordialPool", {"GroupComponent", system},
                      {"PartComponent", primordialPool}) {}
};

class ZOK_TAArraySystemStoragePool final : public Association {
public:
    ZOK_TAArraySystemStoragePool(const Logger& log, std::string_view ns, const ZOK_TAArraySystem* system,
                                 const ZOK_TAStoragePool* pool)
        : Association(log, ns, "ZOK_TAArraySystemStoragePool", {"GroupComponent", system}, {"PartComponent", pool}) {}
};

class ZOK_TAPrimordialPoolStorageCapabilities final : public Association {
public:
    ZOK_TAPrimordialPoolStorageCapabilities(const Logger& log, std::string_view ns,
                                            const ZOK_TAPrimordialPool* primordialPool,
                                            const ZOK_TAStorageCapabilities* capabilities)
        : Association(log, ns, "ZOK_TAPrimordialPoolStorageCapabilities", {"ManagedElement", primordialPool},
                      {"Capabilities", capabilities}) {}
};

class ZOK_TAStoragePoolStorageCapabilities final : public Association {
public:
    ZOK_TAStoragePoolStorageCapabilities(const Logger& log, std::string_view ns, const ZOK_TAStoragePool* pool,
                                         const ZOK_TAStorageCapabilities* capabilities)
        : Association(log, ns, "ZOK_TAStoragePoolStorageCapabilities", {"ManagedElement", pool},
                      {"Capabilities", capabilities}) {}
};

class ZOK_TAPrimordialPoolStoragePool final : public Association {
public:
    ZOK_TAPrimordialPoolStoragePool(const Logger& log, std::string_view ns, const ZOK_TAPrimordialPool* primordialPool,
                                    const ZOK_TAStoragePool* pool, const TarnArrayController* controller)
        : Association(log, ns, "ZOK_TAPrimordialPoolStoragePool", {"Dependent", pool}, {"Antecedent", primordialPool}),
          _controller(controller) {}

    CmpiInstance getInstance() const override;

private:
    const TarnArrayController* _controller;
};

/// Its SpaceConsumed is that of all the controller's volumes together.
class ZOK_TAStoragePoolStorageVolume final : public Association {
public:
    ZOK_TAStoragePoolStorageVolume(const Logger& log, std::string_view ns, const ZOK_TAStoragePool* pool,
                                   const ZOK_TAStorageVolume* volume, const TarnArrayController* controller)
        : Association(log, ns, "ZOK_TAStoragePoolStorageVolume", {"Antecedent", pool}, {"Dependent", volume}),
          _controller(controller) {}

    CmpiInstance getInstance() const override;

private:
    const TarnArrayController* _controller;
};

/// A pool and one of its data disks.
class ZOK_TAStoragePoolStorageExtent final : public Association {
public:
    ZOK_TAStoragePoolStorageExtent(const Logger& log, std::string_view ns, const ZOK_TAStoragePool* pool,
                                   const ZOK_TAStorageExtent* extent)
        : Association(log, ns, "ZOK_TAStoragePoolStorageExtent", {"GroupComponent", pool}, {"PartComponent", extent}) {}
};

}  // namespace ZOK
