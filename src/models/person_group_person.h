#pragma once

#include <QString>

#include <pugixml.hpp>

// An employee assigned to an activity (person group) of a job.
struct PersonGroupPerson {
    QString guid;
    // The employee's user id.
    qint64 id = 0;
    QString name;
    // "1" when the employee is scheduled for the job.
    QString scheduled;

    static PersonGroupPerson fromXml(const pugi::xml_node &node);

    bool isScheduled() const { return scheduled == QLatin1String("1"); }

    bool operator==(const PersonGroupPerson &other) const { return guid == other.guid; }
};
