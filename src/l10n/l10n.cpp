#include "l10n/l10n.h"

ActiveLanguage::ActiveLanguage()
    : m_catalogue(&AppLocalizations::forLocale(QLocale(QLocale::German))) {
    QLocale::setDefault(m_catalogue->locale());
}

ActiveLanguage &ActiveLanguage::instance() {
    static ActiveLanguage language;
    return language;
}

void ActiveLanguage::set(const QString &languageCode) {
    const AppLocalizations &next = AppLocalizations::forLocale(QLocale(languageCode));
    QLocale::setDefault(next.locale());
    if (&next == m_catalogue)
        return;
    m_catalogue = &next;
    emit changed();
}

void retranslateWith(QObject *owner, std::function<void()> retranslate) {
    retranslate();
    QObject::connect(&ActiveLanguage::instance(), &ActiveLanguage::changed, owner, std::move(retranslate));
}
