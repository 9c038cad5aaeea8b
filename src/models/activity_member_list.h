#pragma once

#include "models/activity_member.h"

#include <QList>

#include <pugixml.hpp>

// The users an activity can be assigned to.
struct ActivityMemberList {
    QList<ActivityMember> members;

    // Reads the `activitymember` items of the response data's `activitymembers`.
    static ActivityMemberList fromXml(const pugi::xml_node &data);
};
