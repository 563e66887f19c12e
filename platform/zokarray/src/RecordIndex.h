#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "zokarray/TarnArrayEnclosure.h"
#include "zokarray/TarnArrayLogicalDisk.h"
#include "zokarray/TarnArrayPhysicalDisk.h"

namespace ZOK {

/// The serial number is a view into a record, which its list keeps alive.
struct RecordKey {
    std::string_view serialNumber;
    std::uint32_t number = 0;
    std::int32_t bay = 0;

    bool operator==(const RecordKey&) const = default;
};

RecordKey diskIdentity(std::string_view serialNumber, std::int32_t box, std::int32_t bay);

/// What makes two records the same piece of hardware.
RecordKey identityOf(const TarnArrayEnclosure& enclosure);
RecordKey identityOf(const TarnArrayPhysicalDisk& disk);
RecordKey identityOf(const TarnArrayLogicalDisk& drive);

/// What pairs a record with its counterpart where the identity is ambiguous or has changed.
RecordKey hintOf(const TarnArrayEnclosure& enclosure);
RecordKey hintOf(const TarnArrayPhysicalDisk& disk);
RecordKey hintOf(const TarnArrayLogicalDisk& drive);

class RecordIndex {
public:
    RecordIndex() = default;
    template <class T>
    explicit RecordIndex(const std::vector<T>& records);

    /// The position of the first match, or -1.
    int findIdentity(const RecordKey& key) const { return find(_byIdentity, key); }
    int findHint(const RecordKey& key) const { return find(_byHint, key); }

    /// Appends the position of every disk with that id.
    void findDisks(std::int32_t id, std::vector<int>& positions) const;

private:
    struct Hash {
        std::size_t operator()(const RecordKey& key) const;
    };
    using Positions = std::unordered_map<RecordKey, int, Hash>;

    static int find(const Positions& positions, const RecordKey& key);

    Positions _byIdentity;
    Positions _byHint;
    std::unordered_multimap<std::int32_t, int> _byDiskId;
};

}  // namespace ZOK
