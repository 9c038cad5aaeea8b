/*
 * Picks the app's language code from an optional user choice and the system's preferred locale
 * names.
 */
#include "l10n/locale_resolution.h"

#include "l10n/l10n.h"

namespace {
const QString fallbackLanguage = QStringLiteral("de");
}

QString resolveAppLanguage(const std::optional<QLocale> &chosen, const QStringList &systemPreferred) {
    // A chosen language wins outright: French gives "de" even when the system list starts with
    // "en-US".
    if (chosen)
        return isSupportedLanguage(*chosen) ? languageCodeOf(*chosen) : fallbackLanguage;
    for (const QString &name : systemPreferred) {
        const QLocale locale(name);
        if (isSupportedLanguage(locale))
            return languageCodeOf(locale);
    }
    return fallbackLanguage;
}
