#include <algorithm>
#include <iterator>

#include "RecordIndex.h"

namespace ZOK {
namespace {

template <class T>
std::vector<T> without(const RecordList<T>& records, const RecordList<T>& others) {
    std::vector<T> rest;
    std::ranges::copy_if(records, std::back_inserter(rest),
                         [&](const T& record) { return others.index().findIdentity(identityOf(record)) < 0; });
    return rest;
}

}  // namespace

int findEnclosureInVector(std::uint32_t enclosureBoxNumber, const EnclosureList& enclosures) {
    return enclosures.index().findIdentity({.number = enclosureBoxNumber});
}

int findPhysicalDiskInVector(std::string_view serialNumber, int enclosureBoxNumber, int bay,
                             const PhysicalDiskList& disks) {
    return disks.index().findIdentity(diskIdentity(serialNumber, enclosureBoxNumber, bay));
}

int findLogicalDiskInVector(std::string_view serialNumber, const LogicalDiskList& drives) {
    return drives.index().findIdentity({serialNumber});
}

std::vector<TarnArrayEnclosure> findNewTAEnclosures(const EnclosureList& old, const EnclosureList& current) {
    return without(current, old);
}

std::vector<TarnArrayEnclosure> findRemovedTAEnclosures(const EnclosureList& old, const EnclosureList& current) {
    return without(old, current);
}

std::vector<TarnArrayPhysicalDisk> findNewTAPhysicalDisks(const PhysicalDiskList& old,
                                                          const PhysicalDiskList& current) {
    return without(current, old);
}

std::vector<TarnArrayPhysicalDisk> findRemovedTAPhysicalDisks(const PhysicalDiskList& old,
                                                              const PhysicalDiskList& current) {
    return without(old, current);
}

std::vector<TarnArrayLogicalDisk> findNewTALogicalDisks(const LogicalDiskList& old, const LogicalDiskList& current) {
    return without(current, old);
}

std::vector<TarnArrayLogicalDisk> findRemovedTALogicalDisks(const LogicalDiskList& old,
                                                            const LogicalDiskList& current) {
    return without(old, current);
}

}  // namespace ZOK
