#pragma once

#include <QString>

#include <pugixml.hpp>

// A document attached to a check instruction.
struct StoredFile {
    // Shown, and used as the file's name when it is opened.
    QString name;
    QString guid;

    static StoredFile fromXml(const pugi::xml_node &node);
};
