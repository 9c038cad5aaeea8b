#pragma once

// Opens a contact's page by its GUID from a page that links to it (the contact rows of a job).
// The contacts feature gives the operation; until it does, links are shown but open nothing.

#include "platform/providers/providers.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

using ContactOpener = std::function<QCoro::Task<>(QWidget *from, QString contactGuid)>;

extern const Provider<ContactOpener> contactOpenerProvider;
