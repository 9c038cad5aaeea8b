#pragma once

#include "models/person_group_person.h"

#include <QList>
#include <QString>

#include <pugixml.hpp>

#include <optional>

// An activity of a job, with the employees assigned to it.
struct PersonGroup {
    QString guid;
    QString name;
    QString ccmItemName;
    // "1" when the group is offered to everybody, assigned or not.
    QString showAlways;
    QList<PersonGroupPerson> persons;

    static PersonGroup fromXml(const pugi::xml_node &node);

    bool isShownAlways() const { return showAlways == QLatin1String("1"); }
    // "name (ccm item)", or the name alone without a cost item.
    QString nameAndCcmName() const;

    // The group with that GUID, else the first group; none for an empty list.
    static std::optional<PersonGroup> getBindable(const QString &guid, const QList<PersonGroup> &groups);

    bool operator==(const PersonGroup &other) const { return guid == other.guid; }
};
