#pragma once

// The decisions of the activity page that need no widget: who may edit, how dates are written,
// which activity a save stores.

#include "models/activity.h"
#include "models/current_user.h"

#include <QDateTime>

#include <optional>

// The owner is the user by id, or else by name: the words of one name (white space and commas
// apart, case ignored) all occur in the other ("Keller, Markus" is Markus Keller).
bool isOwnedByCurrentUser(const Activity &activity, const std::optional<CurrentUser> &user);

// "2024-03-05T09:07:00", as the server takes it.
QString activityServerTime(const QDateTime &time);
// "05.03.2024" and "09:07"; "—" without a value.
QString activityDateText(const std::optional<QDateTime> &time);
QString activityTimeText(const std::optional<QDateTime> &time);

// E-mails, circulars and announcements carry formatted text.
bool activityHasRichText(const Activity &activity);

// What the edit view holds when the user saves.
struct ActivityEdits {
    QString subject;
    QString text;
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
    ActivityMember owner;
    ActivityCategory category;
};

// The identity a new activity is stored under: taken once per page, so that a save repeated
// after a lost answer stores the same activity again instead of a second one.
struct NewActivityIdentity {
    QString guid;
    QString created;
};

// The activity to store: for a new one `identity` gives GUID and creation time, and a missing
// start or end becomes `now`; an existing one keeps its GUID, creation time and unpicked dates.
Activity activityToSave(const Activity &stored, const std::optional<NewActivityIdentity> &identity,
                        const ActivityEdits &edits, const QDateTime &now);
