/*
 * Collects the attached documents of a response, reading each one with StoredFile::fromXml.
 */
#include "models/stored_file_list.h"

#include "platform/xml/xml_reader.h"

StoredFileList StoredFileList::fromXml(const pugi::xml_node &data) {
    return {childList<StoredFile>(data, "filelist", "file")};
}
