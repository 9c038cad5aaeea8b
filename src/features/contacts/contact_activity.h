#pragma once

// A new activity about a contact, owned by the logged-in user: no GUID and no dates yet (the
// activity page fills them when it stores the activity).

#include "models/activity.h"
#include "models/contact.h"

#include <QString>

Activity newContactActivity(qint64 typeKey, const Contact &contact, qint64 clientUserId, const QString &userName);
