// The frame of the tables that say, for each bit of a change mask, what is logged and what is done.
#pragma once

#include <string>
#include <type_traits>

#include "alerts/Detection.h"
#include "common/Read.h"
#include "common/Text.h"

namespace ZOK {

constexpr bool isChangeBitSet(ChangeMask mask, ChangeMask bit) {
    return (mask & bit) != 0;
}

template <class Record>
struct ChangeRow {
    ChangeMask bit;
    /// What has changed, in the log's words.
    const char* name;
    std::string (*show)(const Record& record);
    void (*effect)(const Detection& run, const Record& old, const Record& current) = nullptr;
};

/// Runs the rows whose bits are set, in order. Each logs a line such as "TA Physical Disk Bay Change Old: 1, New: 2".
template <class Table, class Record>
void followChanges(const Detection& run, const char* subject, const Table& table, ChangeMask mask, const Record& old,
                   const Record& current) {
    for (const ChangeRow<Record>& row : table) {
        if (!isChangeBitSet(mask, row.bit)) {
            continue;
        }
        if (Logger::infoEnabled()) {
            run.log.info("%s %s Change Old: %s, New: %s", subject, row.name, row.show(old).c_str(),
                         row.show(current).c_str());
        }
        if (row.effect != nullptr) {
            row.effect(run, old, current);
        }
    }
}

// Ways to show a value.

/// A value that cannot be read counts as 0, or as the empty text.
template <class Getter, class Record>
auto valueOf(const Record& record, Getter getter) {
    if constexpr (std::is_invocable_v<Getter, const Record&>) {
        return (record.*getter)();
    } else {
        return readOr(record, getter);
    }
}

/// A text as it is, a number or a code in decimal.
template <auto getter, class Record>
std::string plain(const Record& record) {
    const auto value = valueOf(record, getter);
    if constexpr (std::is_enum_v<decltype(value)>) {
        return concat(static_cast<int>(value));
    } else {
        return concat(value);
    }
}

/// Such as "Failed (3)".
template <auto getter, auto toStr, class Record>
std::string named(const Record& record) {
    return concat(toStr(valueOf(record, getter)), " (", plain<getter>(record), ')');
}

// Effects.

/// Raises an alert, whether or not indications are active. Those that tell the old status get the old record too.
template <auto alert, class Record>
void alertAlways(const Detection& run, const Record& old, const Record& current) {
    if constexpr (std::is_invocable_v<decltype(alert), const Alerter&, const Record&>) {
        (run.alerter.*alert)(current);
    } else {
        (run.alerter.*alert)(old, current);
    }
}

template <auto alert, class Record>
void alertIfActive(const Detection& run, const Record& old, const Record& current) {
    if (run.indicationsActive) {
        alertAlways<alert>(run, old, current);
    }
}

template <auto list, class Record>
void addTo(const Detection& run, const Record& /*old*/, const Record& current) {
    (run.lists.*list).push_back(current);
}

}  // namespace ZOK
