/*
 * Looks up the codes and texts of one indication class by event id. The constructor finds the
 * class once and keeps a pointer to it, or null after a warning. getRecord() searches that class's
 * events and returns 0, or 1 with the record untouched if the class or event is unknown.
 */
#include "zokbase/IndicationDB.h"

#include <algorithm>

#include "IndicationRecords.h"

namespace ZOK {

IndicationDB::IndicationDB(const Logger& log, std::string_view className) {
    const auto classes = indicationClasses();
    if (const auto found = std::ranges::find(classes, className, &IndicationClass::name); found != classes.end()) {
        // Points into a static table, so it outlives the local view.
        _class = &*found;
    } else {
        log.warn("the indication database has no class %s", std::string(className).c_str());
    }
}

int IndicationDB::getRecord(int eventId, IndDBRec& record) const {
    constexpr int notFound = 1;
    if (_class == nullptr) {
        return notFound;
    }
    const auto event = std::ranges::find(_class->events, eventId, &EventRecord::id);
    if (event == _class->events.end()) {
        return notFound;
    }
    record = {.providerName = _class->providerName,
              .eventId = std::to_string(eventId),
              .severity = static_cast<int>(event->severity),
              .description = event->description,
              .summary = event->summary,
              .eventCategory = static_cast<int>(_class->category),
              .alertType = static_cast<std::uint16_t>(event->cause.type),
              .probableCause = event->cause.code,
              .probableCauseDescription = event->cause.text,
              .recommendedActions = event->action};
    return 0;
}

}  // namespace ZOK
