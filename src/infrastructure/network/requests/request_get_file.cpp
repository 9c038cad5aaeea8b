/*
 * Sends the same scope fields as the file-list request, plus the GUID of the one file wanted.
 */
#include "infrastructure/network/requests/request_get_file.h"

void RequestGetFile::buildData(XmlBuilder &builder) const {
    builder.element("scope", "checkinstructions");
    builder.element("scopedata1", m_scopeData1);
    builder.element("scopedata2", m_scopeData2);
    builder.element("scopedata3", QString());
    builder.element("guid", m_fileGuid);
}
