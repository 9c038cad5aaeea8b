/*
 * Reads one day of absence from XML and, as ActivityCategory does, turns its RGB number into a
 * colour with colorFromRgbValue.
 */
#include "models/away_time.h"

#include "models/rgb_color.h"
#include "platform/xml/xml_reader.h"

AwayTime AwayTime::fromXml(const pugi::xml_node &node) {
    return {
        .date = childText(node, "date"),
        .colorValue = childInt64(node, "color"),
        .categoryDescription = childText(node, "category_description"),
    };
}

QColor AwayTime::color() const {
    return colorFromRgbValue(colorValue);
}
