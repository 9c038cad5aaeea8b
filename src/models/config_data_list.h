#pragma once

#include "models/config_data.h"

#include <QList>

#include <pugixml.hpp>

// The tenant's configuration: every `configdata` element at any depth below the given one, in
// document order, whatever wrapper the server puts around them.
struct ConfigDataList {
    QList<ConfigData> entries;

    static ConfigDataList fromXml(const pugi::xml_node &node);
};
