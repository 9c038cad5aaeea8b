#pragma once

// Contacts: searching and listing, saving, and a contact's sales statistics. A refusal raises
// PlanoCloudException; transport failures pass through.

#include "infrastructure/network/api_client.h"
#include "infrastructure/network/requests/request_get_contact_list.h"
#include "models/contact.h"
#include "models/contact_list.h"
#include "models/contact_statistics.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class ContactService {
public:
    explicit ContactService(std::shared_ptr<ApiClient> api) : m_api(std::move(api)) {}

    // Narrowed by GUIDs, a parent company, persons only or a search text.
    QCoro::Task<ContactList> getContactList(ContactListOptions options = {}) const;
    QCoro::Task<> setContact(Contact contact) const;
    // All zero and no revenues when the server sends no data.
    QCoro::Task<ContactStatistics> getContactSalesStatistics(QString contactGuid) const;

private:
    std::shared_ptr<ApiClient> m_api;
};
