#pragma once

// Opens the page of a contact known only by its GUID (the client of a job, the parent company of
// a person): asks the server for it and pushes its page on the stack `from` lives in. The contact
// with exactly that GUID wins, else the first the server sends. Failures show as a message at
// `from`; presses on `from` while it runs are ignored.

#include "platform/providers/providers.h"

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;

QCoro::Task<> openContactByGuid(QWidget *from, ProviderContainer &container, QString contactGuid);
