/*
 * Writes all four options in a fixed order every time, including empty or zero ones.
 */
#include "infrastructure/network/requests/request_get_contact_list.h"

void RequestGetContactList::buildData(XmlBuilder &builder) const {
    builder.element("contactguids", m_options.contactGuids);
    builder.element("filter", m_options.filter);
    builder.element("parentcontactguid", m_options.parentContactGuid);
    builder.element("onlypersons", m_options.onlyPersons);
}
