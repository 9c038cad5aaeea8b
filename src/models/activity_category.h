#pragma once

#include "models/activity_type.h"

#include <QColor>
#include <QString>

#include <pugixml.hpp>

// A category an activity can be filed under, with the colour it is marked in.
struct ActivityCategory {
    qint64 id = 0;
    QString name{};
    // A 24-bit RGB value; 0 for none.
    qint64 colorInternal = 0;
    // The type the category is meant for; key 0 for any type.
    ActivityType activityType{};
    // Empty when the category is not bound to a kind of object.
    QString objectType{};

    // Reads `id`, `category` (the name), `color`, `activitytype` and `objecttype`.
    static ActivityCategory fromXml(const pugi::xml_node &node);

    // Opaque; blue without a colour.
    QColor color() const;

    bool operator==(const ActivityCategory &) const = default;
};

// Stands for an activity without a category.
inline const ActivityCategory noActivityCategory{};
