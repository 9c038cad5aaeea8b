#pragma once

#include <QString>

#include <pugixml.hpp>

// The kind of an activity by its type number: 1 note, 2 appointment, 3 task, 4 phone call,
// 5 e-mail, 8 social message, 11 circular, 12 announcement, 1000 system message.
struct ActivityType {
    qint64 key = 0;

    // Reads the child `key`.
    static ActivityType fromXml(const pugi::xml_node &node);

    bool operator==(const ActivityType &) const = default;
};

// The kinds of activity the user can start.
enum class ActivityTypeKey { note = 1, appointment = 2, task = 3 };

inline qint64 activityTypeNumber(ActivityTypeKey key) {
    return qint64(key);
}
