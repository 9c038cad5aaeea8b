#pragma once

#include "models/activity_category.h"

#include <QList>
#include <QStringList>

#include <pugixml.hpp>

struct ActivityCategoryList {
    QList<ActivityCategory> categories;

    // Reads the `activitycategory` items of the response data's `activitycategories`.
    static ActivityCategoryList fromXml(const pugi::xml_node &data);

    // In list order, the categories for activities of type `typeKey`: those meant for any type or
    // that type, and not bound to a kind of object other than the allowed ones.
    QList<ActivityCategory> forActivity(qint64 typeKey, const QStringList &allowedObjectTypes = {}) const;
};
