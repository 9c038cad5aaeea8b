/*
 * Defines a provider whose build subscribes to the login state and, each time that state reports
 * logged out, empties the contact search query and invalidates the per-contact lists. Its value is
 * always true.
 */
#include "features/contacts/contact_session_reset.h"

#include "data/activity_providers.h"
#include "data/contact_providers.h"
#include "features/login/auth_controller.h"

const Provider<bool> contactSessionResetProvider{"contactSessionResetProvider", [](Ref &ref) {
    ProviderContainer *container = &ref.container();
    ref.listen(authControllerProvider, [container](const AuthState &state) {
        // Any other status leaves the search and the cached lists as they are.
        if (state.status != AuthStatus::loggedOut)
            return;
        container->read(contactQueryProvider.notifier())->set(QString());
        container->invalidate(contactContactsProvider);
        container->invalidate(contactActivitiesProvider);
        container->invalidate(contactOpportunitiesProvider);
        container->invalidate(contactOffersProvider);
        container->invalidate(contactJobsProvider);
    });
    return true;
}};
