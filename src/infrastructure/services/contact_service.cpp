/*
 * Serves contacts. Each call builds its request and either reads the model from the answer's data
 * with recordFromData or saves through saveOrThrow.
 */
#include "infrastructure/services/contact_service.h"

#include "infrastructure/network/requests/request_get_contact_sales_statistics.h"
#include "infrastructure/network/requests/request_set_contact.h"
#include "infrastructure/services/service_calls.h"

// The options are moved whole into the request, so the caller chooses every list filter.
QCoro::Task<ContactList> ContactService::getContactList(ContactListOptions options) const {
    return m_api->sendAndRead(RequestGetContactList(std::move(options)), recordFromData<ContactList>);
}

QCoro::Task<> ContactService::setContact(Contact contact) const {
    return saveOrThrow(m_api, RequestSetContact(std::move(contact)));
}

// The contact's GUID is moved into the request, and the answer's data becomes the statistics
// model.
QCoro::Task<ContactStatistics> ContactService::getContactSalesStatistics(QString contactGuid) const {
    return m_api->sendAndRead(RequestGetContactSalesStatistics(std::move(contactGuid)),
                              recordFromData<ContactStatistics>);
}
