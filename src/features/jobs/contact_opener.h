#pragma once

// Opens a contact's page by its GUID from a page that links to it (the contact rows of a job,
// the opportunity and report pages). The contacts feature gives the operation
// (features/contacts/contact_opener.cpp); tests may override it.

#include "platform/providers/providers.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QAbstractButton;
class QWidget;

using ContactOpener = std::function<QCoro::Task<>(QWidget *from, QString contactGuid)>;

extern const Provider<ContactOpener> contactOpenerProvider;

// A press of `button` opens the contact through the container's opener; repeated presses while
// one is under way are ignored by the opener.
void connectContactOpener(QAbstractButton *button, ProviderContainer &container, QString contactGuid);
