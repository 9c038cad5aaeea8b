/*
 * Reads the server's activity list into Activity values through Activity::fromXml.
 */
#include "models/activity_list.h"

#include "platform/xml/xml_reader.h"

ActivityList ActivityList::fromXml(const pugi::xml_node &data) {
    return {childList<Activity>(data, "activitylist", "activity")};
}
