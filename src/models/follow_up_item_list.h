#pragma once

#include "models/follow_up_item.h"

#include <QList>

#include <pugixml.hpp>

struct FollowUpItemList {
    QList<FollowUpItem> items;

    // Reads the `followup` items of the response data's `followuplist`.
    static FollowUpItemList fromXml(const pugi::xml_node &data);
};
