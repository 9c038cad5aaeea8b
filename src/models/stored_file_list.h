#pragma once

#include "models/stored_file.h"

#include <QList>

#include <pugixml.hpp>

struct StoredFileList {
    QList<StoredFile> files;

    // Reads the `file` items of the response data's `filelist`.
    static StoredFileList fromXml(const pugi::xml_node &data);
};
