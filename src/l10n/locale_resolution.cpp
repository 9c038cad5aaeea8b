#include "l10n/locale_resolution.h"

#include "l10n/app_localizations.h"

namespace {
const QString fallbackLanguage = QStringLiteral("de");
}

QString resolveAppLanguage(const std::optional<QLocale> &chosen, const QStringList &systemPreferred) {
    if (chosen)
        return AppLocalizations::isSupported(*chosen) ? AppLocalizations::languageCodeOf(*chosen) : fallbackLanguage;
    for (const QString &name : systemPreferred) {
        const QLocale locale(name);
        if (AppLocalizations::isSupported(locale))
            return AppLocalizations::languageCodeOf(locale);
    }
    return fallbackLanguage;
}
