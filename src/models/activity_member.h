#pragma once

#include "platform/xml/xml_builder.h"

#include <QString>

#include <pugixml.hpp>

// A person or object linked to an activity: its owner, or one of the objects it regards.
struct ActivityMember {
    // The link's own GUID.
    QString memberGuid{};
    qint64 memberType = 0;
    // "user", "contact", ...
    QString objectType{};
    // For a user the client user id; 0 when no object is linked.
    qint64 objectId = 0;
    QString objectGuid{};
    QString memberName{};

    static ActivityMember fromXml(const pugi::xml_node &node);
    // Writes the fields into the open `owner` or `regarding` element.
    void buildFields(XmlBuilder &builder) const;

    bool hasName() const;

    bool operator==(const ActivityMember &) const = default;
};
