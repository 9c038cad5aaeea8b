/*
 * Registers the contacts list as tab "crm_contacts" under "sales_nav", building a new ContactsTab
 * per container.
 */
#include "features/shell/feature_views.h"

#include "features/contacts/contacts_tab.h"

// The sales tab "crm_contacts".
void addContactViews(FeatureViews &views) {
    views.addTab(QStringLiteral("sales_nav"), QStringLiteral("crm_contacts"),
                 [](ProviderContainer &container) { return new ContactsTab(container); });
}
