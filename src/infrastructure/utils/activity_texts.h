#pragma once

// The texts of an activity that depend on decoding its MIME body.

#include "models/activity.h"

#include <QString>

#include <optional>

// E-mails, circulars and announcements as plain text; other types' text as stored.
QString activityDisplayText(const Activity &activity);

// The subject when it is not blank; for types without a subject the first non-blank line of the
// display text (at most 80 characters, else cut with "…"); otherwise none, and the list shows
// a placeholder in the user's language (features/records/activity_texts_display.h).
std::optional<QString> activityTitle(const Activity &activity);
