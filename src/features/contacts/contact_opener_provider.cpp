/*
 * Provides the ContactOpener used elsewhere, whose function opens the contact with a given guid
 * from the given widget through openContactByGuid.
 */
#include "features/jobs/contact_opener.h"

#include "features/contacts/open_contact_by_guid.h"

const Provider<ContactOpener> contactOpenerProvider{"contactOpenerProvider", [](Ref &ref) {
    // The container is captured by pointer, so the opener only works while the container lives.
    ProviderContainer *container = &ref.container();
    return ContactOpener(
        [container](QWidget *from, QString contactGuid) { return openContactByGuid(from, *container, contactGuid); });
}};
