#pragma once

// The language the app shows. Texts stand in English in the code (`tr()`, `QT_TR_NOOP`,
// `QT_TRANSLATE_NOOP`) and Qt's translation system shows them in the active language: setting a
// language installs its translators application-wide, and Qt sends every widget
// QEvent::LanguageChange, on which the widget applies its texts again. German is active from the
// start of the application until another language is set.
//
// A widget keeps no text it computed in another language: it sets its texts in its retranslate
// function, which runs at once and on every language change while the widget lives:
//
//     retranslateWith(this, [this] { m_save->setText(tr("Save")); });

#include <QLocale>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QTranslator;

class ActiveLanguage : public QObject {
    Q_OBJECT
public:
    static ActiveLanguage &instance();
    ~ActiveLanguage() override;

    // "de" or "en".
    QString code() const { return m_code; }
    // The locale dates and numbers are formatted in.
    QLocale locale() const;

    // Makes a supported language active ("de" or "en", or any locale name of those languages):
    // its translators (the app's and Qt's own, where present) and the formatting of dates and
    // numbers. Throws std::invalid_argument for another language.
    void set(const QString &languageCode);

signals:
    // After the texts of every widget have been applied again.
    void changed();

private:
    ActiveLanguage();
    void installTranslators(const QString &code);

    QString m_code;
    std::unique_ptr<QTranslator> m_appTranslator;
    std::unique_ptr<QTranslator> m_qtTranslator;
};

// German and English are offered, in any region.
bool isSupportedLanguage(const QLocale &locale);
// The current ISO code of a locale's language, deprecated codes mapped as QLocale maps them.
QString languageCodeOf(const QLocale &locale);

// Runs `retranslate` now and whenever `owner` receives QEvent::LanguageChange (Qt sends it to
// every widget), while `owner` lives.
void retranslateWith(QObject *owner, std::function<void()> retranslate);
