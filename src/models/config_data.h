#pragma once

#include <QString>

#include <pugixml.hpp>

// One entry of the tenant's configuration as the server sends it; the key keeps its case.
struct ConfigData {
    QString key;
    QString value;

    static ConfigData fromXml(const pugi::xml_node &node);

    friend bool operator==(const ConfigData &, const ConfigData &) = default;
};
