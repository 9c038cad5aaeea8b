/*
 * Turns a response's follow-up list into FollowUpItem records through the shared list reader.
 */
#include "models/follow_up_item_list.h"

#include "platform/xml/xml_reader.h"

FollowUpItemList FollowUpItemList::fromXml(const pugi::xml_node &data) {
    return {childList<FollowUpItem>(data, "followuplist", "followup")};
}
