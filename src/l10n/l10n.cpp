#include "l10n/l10n.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

#include <stdexcept>

namespace {

const QString german = QStringLiteral("de");

QLocale localeOf(const QString &code) {
    return code == german ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::English, QLocale::UnitedStates);
}

// Runs the retranslate function of its parent on every language change.
class LanguageChangeWatch : public QObject {
public:
    LanguageChangeWatch(QObject *owner, std::function<void()> retranslate)
        : QObject(owner), m_retranslate(std::move(retranslate)) {
        owner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == parent() && event->type() == QEvent::LanguageChange)
            m_retranslate();
        return false;
    }

private:
    std::function<void()> m_retranslate;
};

} // namespace

// Whatever the program, German shows until a language is set.
static void activateGermanAtStart() {
    ActiveLanguage::instance();
}
Q_COREAPP_STARTUP_FUNCTION(activateGermanAtStart)

ActiveLanguage::ActiveLanguage() : m_code(german) {
    QLocale::setDefault(localeOf(m_code));
    installTranslators(m_code);
}

ActiveLanguage::~ActiveLanguage() = default;

ActiveLanguage &ActiveLanguage::instance() {
    static ActiveLanguage language;
    return language;
}

QLocale ActiveLanguage::locale() const {
    return localeOf(m_code);
}

void ActiveLanguage::set(const QString &languageCode) {
    const QLocale requested(languageCode);
    if (!isSupportedLanguage(requested))
        throw std::invalid_argument("no translation for the language " + languageCode.toStdString());
    const QString code = languageCodeOf(requested);
    QLocale::setDefault(localeOf(code));
    if (code == m_code)
        return;
    m_code = code;
    installTranslators(code);
    emit changed();
}

void ActiveLanguage::installTranslators(const QString &code) {
    for (std::unique_ptr<QTranslator> *installed : {&m_appTranslator, &m_qtTranslator}) {
        if (*installed)
            QCoreApplication::removeTranslator(installed->get());
        installed->reset();
    }
    // English is the language of the texts in the code; its file holds only the plural forms.
    auto app = std::make_unique<QTranslator>();
    if (app->load(QStringLiteral(":/i18n/brantel_%1.qm").arg(code))) {
        QCoreApplication::installTranslator(app.get());
        m_appTranslator = std::move(app);
    }
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        m_qtTranslator = std::move(qt);
    }
    // Qt posts the change to the windows; delivering it now means that every text is in the new
    // language when set() returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

bool isSupportedLanguage(const QLocale &locale) {
    const QString code = languageCodeOf(locale);
    return code == german || code == QLatin1String("en");
}

QString languageCodeOf(const QLocale &locale) {
    return QLocale::languageToCode(locale.language());
}

void retranslateWith(QObject *owner, std::function<void()> retranslate) {
    retranslate();
    new LanguageChangeWatch(owner, std::move(retranslate));
}
