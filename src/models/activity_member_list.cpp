/*
 * Reads the members the server offers into ActivityMember values through ActivityMember::fromXml.
 */
#include "models/activity_member_list.h"

#include "platform/xml/xml_reader.h"

ActivityMemberList ActivityMemberList::fromXml(const pugi::xml_node &data) {
    return {childList<ActivityMember>(data, "activitymembers", "activitymember")};
}
