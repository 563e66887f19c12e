// Looking things up in constant tables. A key may be a std::optional: an empty one matches no row.
#pragma once

namespace ZOK {

/// The row of a table that maps one value to another.
template <class Key, class Value>
struct Entry {
    Key key;
    Value value;
};
template <class Key, class Value>
Entry(Key, Value) -> Entry<Key, Value>;

/// The first row whose `key` is the given one, or null.
template <class Table>
constexpr const typename Table::value_type* findRow(const Table& table, const auto& key) {
    for (const auto& row : table) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

/// The `value` of that row, or the fallback.
template <class Table>
constexpr auto lookUp(const Table& table, const auto& key, const decltype(Table::value_type::value)& fallback) {
    const auto* row = findRow(table, key);
    return row != nullptr ? row->value : fallback;
}

}  // namespace ZOK
