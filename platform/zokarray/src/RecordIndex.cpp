#include "RecordIndex.h"

#include <type_traits>

namespace ZOK {

RecordKey diskIdentity(std::string_view serialNumber, std::int32_t box, std::int32_t bay) {
    return serialNumber.empty() ? RecordKey{{}, static_cast<std::uint32_t>(box), bay} : RecordKey{serialNumber};
}

RecordKey identityOf(const TarnArrayEnclosure& enclosure) {
    return {.number = enclosure.getEnclosureBoxNumber()};
}

RecordKey identityOf(const TarnArrayPhysicalDisk& disk) {
    return diskIdentity(disk.getSerialNumber(), disk.getEnclosureBoxNumber(), disk.getBay());
}

RecordKey identityOf(const TarnArrayLogicalDisk& drive) {
    return {drive.getSerialNumber()};
}

RecordKey hintOf(const TarnArrayEnclosure& enclosure) {
    return {enclosure.getSerialNumber()};
}

RecordKey hintOf(const TarnArrayPhysicalDisk& disk) {
    return {disk.getSerialNumber(), static_cast<std::uint32_t>(disk.getEnclosureBoxNumber()), disk.getBay()};
}

RecordKey hintOf(const TarnArrayLogicalDisk& drive) {
    return {drive.getSerialNumber(), drive.getLogicalVolumeNumber()};
}

template <class T>
RecordIndex::RecordIndex(const std::vector<T>& records) : _byIdentity(records.size()), _byHint(records.size()) {
    int position = 0;
    for (const T& record : records) {
        _byIdentity.try_emplace(identityOf(record), position);
        _byHint.try_emplace(hintOf(record), position);
        if constexpr (std::is_same_v<T, TarnArrayPhysicalDisk>) {
            _byDiskId.emplace(record.getId(), position);
        }
        ++position;
    }
}

void RecordIndex::findDisks(std::int32_t id, std::vector<int>& positions) const {
    for (auto [entry, end] = _byDiskId.equal_range(id); entry != end; ++entry) {
        positions.push_back(entry->second);
    }
}

std::size_t RecordIndex::Hash::operator()(const RecordKey& key) const {
    constexpr std::size_t prime = 1009;
    return (std::hash<std::string_view>()(key.serialNumber) + key.number) * prime + key.bay;
}

int RecordIndex::find(const Positions& positions, const RecordKey& key) {
    const auto found = positions.find(key);
    return found == positions.end() ? -1 : found->second;
}

template <class T>
RecordList<T>::RecordList(std::vector<T> records) {
    auto index = std::make_shared<const RecordIndex>(records);
    _contents = Shared(Contents{std::move(records), std::move(index)});
}

template <class T>
const RecordIndex& RecordList<T>::index() const {
    static const RecordIndex nothing;
    return _contents->index ? *_contents->index : nothing;
}

template class RecordList<TarnArrayEnclosure>;
template class RecordList<TarnArrayLogicalDisk>;
template class RecordList<TarnArrayPhysicalDisk>;

}  // namespace ZOK
