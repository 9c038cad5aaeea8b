#pragma once

// The texts of an activity that depend on decoding its MIME body.

#include "l10n/app_localizations.h"
#include "models/activity.h"

#include <QString>

// E-mails, circulars and announcements as plain text; other types' text as stored.
QString activityDisplayText(const Activity &activity);

// The subject when it is not blank; for types without a subject the first non-blank line of the
// display text (at most 80 characters, else cut with "…"); otherwise "(ohne Betreff)".
QString activityListTitle(const Activity &activity, const AppLocalizations &l10n);
