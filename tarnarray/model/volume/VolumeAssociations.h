// The associations of a logical drive: those of its volume, and those of its spares.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "model/arraysystem/ArraySystem.h"
#include "model/port/FrontEnd.h"
#include "model/volume/RedundancySet.h"
#include "model/volume/StorageExtent.h"
#include "model/volume/StorageSetting.h"
#include "model/volume/StorageVolume.h"
#include "zokbase/CmpiManagedAssociation.h"

namespace ZOK {

class ZOK_TAArraySystemStorageVolume final : public Association {
public:
    ZOK_TAArraySystemStorageVolume(const Logger& log, std::string_view ns, const ZOK_TAArraySystem* system,
                                   const ZOK_TAStorageVolume* volume)
        : Association(log, ns, "ZOK_TAArraySystemStorageVolume", {"GroupComponent", system},
                      {"PartComponent", volume}) {}
};

class ZOK_TASCSIProtocolControllerStorageVolume final : public Association {
public:
    ZOK_TASCSIProtocolControllerStorageVolume(const Logger& log, std::string_view ns,
                                              const ZOK_TASCSIProtocolController* protocolController,
                                              const ZOK_TAStorageVolume* volume, std::uint32_t logicalVolumeNumber)
        : Association(log, ns, "ZOK_TASCSIProtocolControllerStorageVolume", {"Dependent", volume},
                      {"Antecedent", protocolController}),
          _logicalVolumeNumber(logicalVolumeNumber) {}

    CmpiInstance getInstance() const override;

private:
    std::uint32_t _logicalVolumeNumber;
};

class ZOK_TAStorageVolumeStorageSetting final : public Association {
public:
    ZOK_TAStorageVolumeStorageSetting(const Logger& log, std::string_view ns, const ZOK_TAStorageVolume* volume,
                                      const ZOK_TAStorageSetting* setting)
        : Association(log, ns, "ZOK_TAStorageVolumeStorageSetting", {"ManagedElement", volume},
                      {"SettingData", setting}) {}

    CmpiInstance getInstance() const override;
};

/// A volume and one of its data disks.
class ZOK_TAStorageExtentStorageVolume final : public Association {
public:
    ZOK_TAStorageExtentStorageVolume(const Logger& log, std::string_view ns, const ZOK_TAStorageExtent* extent,
                                     const ZOK_TAStorageVolume* volume)
        : Association(log, ns, "ZOK_TAStorageExtentStorageVolume", {"Dependent", volume}, {"Antecedent", extent}) {}
};

/// A cache volume and the volume that it speeds up. It owns its ends: doubles of the collection's volumes, which have
/// the same paths.
class ZOK_TACacheVolumeStorageVolume final : public Association {
public:
    ZOK_TACacheVolumeStorageVolume(const Logger& log, std::string_view ns, std::unique_ptr<ZOK_TAStorageVolume> cached,
                                   std::unique_ptr<ZOK_TAStorageVolume> cache)
        : Association(log, ns, "ZOK_TACacheVolumeStorageVolume", {"Dependent", cached.get()},
                      {"Antecedent", cache.get()}),
          _cached(std::move(cached)),
          _cache(std::move(cache)) {}

private:
    std::unique_ptr<ZOK_TAStorageVolume> _cached;
    std::unique_ptr<ZOK_TAStorageVolume> _cache;
};

class ZOK_TASpareExtentStorageRedundancySet final : public Association {
public:
    ZOK_TASpareExtentStorageRedundancySet(const Logger& log, std::string_view ns, const ZOK_TAStorageExtent* spare,
                                          const ZOK_TAStorageRedundancySet* set)
        : Association(log, ns, "ZOK_TASpareExtentStorageRedundancySet", {"Dependent", set}, {"Antecedent", spare}) {}
};

/// An active spare and the disk that it stands in for.
class ZOK_TASpareExtentStorageExtent final : public Association {
public:
    ZOK_TASpareExtentStorageExtent(const Logger& log, std::string_view ns, const ZOK_TAStorageExtent* spare,
                                   const ZOK_TAStorageExtent* replaced)
        : Association(log, ns, "ZOK_TASpareExtentStorageExtent", {"Antecedent", spare}, {"Dependent", replaced}) {}
};

/// A set and one of the data disks that its spares protect.
class ZOK_TAStorageRedundancySetStorageExtent final : public Association {
public:
    ZOK_TAStorageRedundancySetStorageExtent(const Logger& log, std::string_view ns,
                                            const ZOK_TAStorageRedundancySet* set, const ZOK_TAStorageExtent* extent)
        : Association(log, ns, "ZOK_TAStorageRedundancySetStorageExtent", {"Collection", set}, {"Member", extent}) {}
};

}  // namespace ZOK
