#pragma once

#include "models/activity.h"

#include <QList>

#include <pugixml.hpp>

struct ActivityList {
    QList<Activity> activities;

    // Reads the `activity` items of the response data's `activitylist`; empty without one.
    static ActivityList fromXml(const pugi::xml_node &data);
};
