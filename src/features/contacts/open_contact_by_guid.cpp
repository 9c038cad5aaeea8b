/*
 * Resolves a contact GUID through a one-off getContactList call filtered by that GUID, then pushes
 * the contact's page from `from`. A bool property on `from` turns away further calls while the
 * request runs. The ObjectGuard shows whether `from` was destroyed during the await; if it was,
 * nothing touches it again.
 */
#include "features/contacts/open_contact_by_guid.h"

#include "data/contact_providers.h"
#include "features/contacts/contact_detail_page.h"
#include "navigation/navigator.h"
#include "platform/async/object_guard.h"
#include "ui_kit/components/app_snackbar.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// Marks the widget whose press is being answered, so that further presses wait for the answer.
constexpr const char *contactOpeningProperty = "brantelContactOpening";

} // namespace

QCoro::Task<> openContactByGuid(QWidget *from, ProviderContainer &container, QString contactGuid) {
    const QString guid = contactGuid.trimmed();
    // A blank GUID, a null widget or a request already running for this widget ends the call at
    // once, with no message.
    if (guid.isEmpty() || !from || from->property(contactOpeningProperty).toBool())
        co_return;
    const ObjectGuard guard(from);
    from->setProperty(contactOpeningProperty, true);
    std::optional<Contact> found;
    bool failed = false;
    try {
        ContactListOptions options;
        options.contactGuids = guid;
        const std::shared_ptr<ContactService> service = container.read(contactServiceProvider);
        const ContactList list = co_await service->getContactList(std::move(options));
        for (const Contact &contact : list.contacts) {
            if (contact.guid == guid) {
                found = contact;
                break;
            }
        }
        // If no entry has the exact GUID, the first one returned is used; an empty list leaves
        // `found` unset.
        if (!found && !list.contacts.isEmpty())
            found = list.contacts.first();
    } catch (...) {
        failed = true;
    }
    if (!guard)
        co_return;
    // Cleared only while the widget still exists, before any message, so the next press is
    // accepted again.
    from->setProperty(contactOpeningProperty, false);
    if (failed) {
        AppSnackbar::show(from, QCoreApplication::translate("OpenContact", "Contact could not be loaded."));
        co_return;
    }
    if (!found) {
        AppSnackbar::show(from, QCoreApplication::translate("OpenContact", "Contact not found."));
        co_return;
    }
    // A widget hidden meanwhile gets no page and no message.
    if (!from->isVisible())
        co_return;
    co_await pushFrom<bool>(from, new ContactDetailPage(container, std::move(*found)));
}
