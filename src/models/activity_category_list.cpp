/*
 * Reads the activity categories and filters them to those offered for one activity type and a set
 * of object types.
 */
#include "models/activity_category_list.h"

#include "platform/xml/xml_reader.h"

ActivityCategoryList ActivityCategoryList::fromXml(const pugi::xml_node &data) {
    return {childList<ActivityCategory>(data, "activitycategories", "activitycategory")};
}

// Example: for typeKey 3 with no allowed object types, a category of type 0 without an object type
// is offered, while one of type 2, or one bound to "contact", is not.
QList<ActivityCategory> ActivityCategoryList::forActivity(qint64 typeKey,
                                                          const QStringList &allowedObjectTypes) const {
    QList<ActivityCategory> offered;
    for (const ActivityCategory &category : categories) {
        const bool objectAllowed =
            category.objectType.isEmpty() || allowedObjectTypes.contains(category.objectType);
        const bool typeAllowed = category.activityType.key == 0 || category.activityType.key == typeKey;
        if (objectAllowed && typeAllowed)
            offered.append(category);
    }
    return offered;
}
