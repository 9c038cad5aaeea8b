/*
 * Names a follow-up file by its GUID, file name and major and minor version, written as four
 * elements.
 */
#include "infrastructure/network/requests/request_get_follow_up_item.h"

void RequestGetFollowUpItem::buildData(XmlBuilder &builder) const {
    builder.element("guid", m_guid);
    builder.element("filename", m_fileName);
    builder.element("version_major", m_versionMajor);
    builder.element("version_minor", m_versionMinor);
}
