#pragma once

// The catalogues of the two languages, for tests that check a text in both.

#include "l10n/app_localizations.h"

#include <QLocale>

inline const AppLocalizations &german() {
    return AppLocalizations::forLocale(QLocale(QLocale::German));
}

inline const AppLocalizations &english() {
    return AppLocalizations::forLocale(QLocale(QLocale::English));
}
