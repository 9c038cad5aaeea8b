#pragma once

#include <QLocale>
#include <QStringList>

#include <optional>

// The language the app shows, "de" or "en": the user's choice when there is one (German when
// that language is not offered), otherwise the first of the system's preferred languages
// (QLocale::uiLanguages order) that the app offers, otherwise German.
QString resolveAppLanguage(const std::optional<QLocale> &chosen, const QStringList &systemPreferred);
