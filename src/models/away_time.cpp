#include "models/away_time.h"

#include "platform/xml/xml_reader.h"

AwayTime AwayTime::fromXml(const pugi::xml_node &node) {
    return {
        .date = childText(node, "date"),
        .colorValue = childInt64(node, "color"),
        .categoryDescription = childText(node, "category_description"),
    };
}

QColor AwayTime::color() const {
    if (colorValue == 0)
        return QColor::fromRgba(0xFF2196F3);
    return QColor::fromRgb(int((colorValue >> 16) & 0xFF), int((colorValue >> 8) & 0xFF),
                           int(colorValue & 0xFF));
}
