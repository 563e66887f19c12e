#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "zokarray/Record.h"

namespace ZOK {

class RecordIndex;
class TarnArrayEnclosure;
class TarnArrayLogicalDisk;
class TarnArrayPhysicalDisk;

/// An immutable list that its copies share. It is indexed when it is made, so searches take constant time.
template <class T>
class RecordList {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    RecordList() = default;
    RecordList(std::vector<T> records);

    const_iterator begin() const { return _contents->records.begin(); }
    const_iterator end() const { return _contents->records.end(); }
    std::size_t size() const { return _contents->records.size(); }
    bool empty() const { return _contents->records.empty(); }
    const T& operator[](std::size_t position) const { return _contents->records[position]; }

    /// A copy whose records can be given their last paths or members.
    std::vector<T> toVector() const { return _contents->records; }

    /// For the library's own searches.
    const RecordIndex& index() const;

private:
    struct Contents {
        std::vector<T> records;
        std::shared_ptr<const RecordIndex> index;
    };

    Shared<Contents> _contents;
};

using EnclosureList = RecordList<TarnArrayEnclosure>;
using LogicalDiskList = RecordList<TarnArrayLogicalDisk>;
using PhysicalDiskList = RecordList<TarnArrayPhysicalDisk>;

}  // namespace ZOK
