/*
 * Lists files in the fixed "checkinstructions" scope; scopedata3 is always sent empty.
 */
#include "infrastructure/network/requests/request_get_file_list.h"

void RequestGetFileList::buildData(XmlBuilder &builder) const {
    builder.element("scope", "checkinstructions");
    builder.element("scopedata1", m_scopeData1);
    builder.element("scopedata2", m_scopeData2);
    builder.element("scopedata3", QString());
}
