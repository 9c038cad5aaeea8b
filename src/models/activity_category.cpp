/*
 * Reads a category from its XML element and turns the stored RGB number into a colour through
 * colorFromRgbValue.
 */
#include "models/activity_category.h"

#include "models/rgb_color.h"
#include "platform/xml/xml_reader.h"

// The name comes from the `category` child, and the nested `activitytype` gives the type the
// category is meant for.
ActivityCategory ActivityCategory::fromXml(const pugi::xml_node &node) {
    return {
        .id = childInt64(node, "id"),
        .name = childText(node, "category"),
        .colorInternal = childInt64(node, "color"),
        .activityType = ActivityType::fromXml(node.child("activitytype")),
        .objectType = childText(node, "objecttype"),
    };
}

QColor ActivityCategory::color() const {
    return colorFromRgbValue(colorInternal);
}
