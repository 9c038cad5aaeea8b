/*
 * Reads a job activity and its employees from XML, labels it with its cost item and picks a group
 * from a list by GUID.
 */
#include "models/person_group.h"

#include "models/display_text.h"
#include "platform/xml/xml_reader.h"

PersonGroup PersonGroup::fromXml(const pugi::xml_node &node) {
    return {
        .guid = childText(node, "guid"),
        .name = childText(node, "name"),
        .ccmItemName = childText(node, "ccmitemname"),
        .showAlways = childText(node, "showalways"),
        .persons = childList<PersonGroupPerson>(node, "persongrouppersons", "persongroupperson"),
    };
}

QString PersonGroup::nameAndCcmName() const {
    if (!hasText(ccmItemName))
        return name;
    return name + QStringLiteral(" (") + ccmItemName + u')';
}

// Falls back to the first group, so a selection has a value whenever the list has any group. For
// example, GUID "x" in [A, B] with no match gives A.
std::optional<PersonGroup> PersonGroup::getBindable(const QString &guid, const QList<PersonGroup> &groups) {
    for (const PersonGroup &group : groups) {
        if (group.guid == guid)
            return group;
    }
    if (groups.isEmpty())
        return std::nullopt;
    return groups.first();
}
