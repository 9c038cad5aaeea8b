/*
 * Wires a button's clicks to the container's contact opener, which is read once at connect time.
 * If the opener is empty, clicks do nothing.
 */
#include "features/jobs/contact_opener.h"

#include "platform/async/start_detached.h"

#include <QAbstractButton>

void connectContactOpener(QAbstractButton *button, ProviderContainer &container, QString contactGuid) {
    const ContactOpener opener = container.read(contactOpenerProvider);
    QObject::connect(button, &QAbstractButton::clicked, button, [button, opener, contactGuid] {
        if (opener)
            startDetached(opener(button, contactGuid), QStringLiteral("open contact"));
    });
}
