#pragma once

// Starting a new note, appointment or task: the activity page opens on a new activity owned by
// the logged-in user, starting and ending now.

#include "models/activity.h"
#include "models/activity_type.h"
#include "models/current_user.h"
#include "platform/providers/providers.h"

#include <QDateTime>

#include <optional>

#include <qcoro/qcorotask.h>

class QWidget;

// Without a user the owner has no id and no name. `now` is written as local ISO text with
// milliseconds and no zone.
Activity newActivity(ActivityTypeKey type, const std::optional<CurrentUser> &user, const QDateTime &now);

// Pushes the activity page on the stack `from` lives in and waits until it closes.
QCoro::Task<> startCreateActivity(QWidget *from, ProviderContainer &container, ActivityTypeKey type);
