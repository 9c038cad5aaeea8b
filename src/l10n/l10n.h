#pragma once

// The accessor that views use. The whole app shows one language at a time, so the active
// catalogue is process-wide: `l10n().save()`, `l10n().pick("Speichern", "Save")`. A view that
// shows texts sets them in a function handed to retranslateWith, which runs it at once and again
// whenever the language changes:
//
//     retranslateWith(this, [this] { m_save->setText(l10n().save()); });

#include "l10n/app_localizations.h"

#include <QObject>

#include <functional>

class ActiveLanguage : public QObject {
    Q_OBJECT
public:
    static ActiveLanguage &instance();

    const AppLocalizations &catalogue() const { return *m_catalogue; }

    // Makes the catalogue of a supported language active ("de" or "en", or any locale name of
    // those languages) and formats dates and numbers in it from now on. Throws
    // std::invalid_argument for another language.
    void set(const QString &languageCode);

signals:
    void changed();

private:
    ActiveLanguage();

    const AppLocalizations *m_catalogue;
};

// The active catalogue; German until a language is set.
inline const AppLocalizations &l10n() { return ActiveLanguage::instance().catalogue(); }

// The text of the active language from a German and English pair written in place.
inline QString pick(const char *german, const char *english) {
    return l10n().pick(QString::fromUtf8(german), QString::fromUtf8(english));
}

// Runs `retranslate` now and after every change of the language, while `owner` lives.
void retranslateWith(QObject *owner, std::function<void()> retranslate);
