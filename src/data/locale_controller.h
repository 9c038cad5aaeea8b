#pragma once

// The language the user chose in the settings, or none (follow the system). Stored as the
// language code under "app.locale"; the stored choice is loaded right after the controller is
// created.

#include "data/app_database.h"
#include "platform/providers/providers.h"

#include <QLocale>
#include <QStringList>

#include <memory>
#include <optional>

using LocaleChoice = std::optional<QLocale>;

class LocaleController : public StateNotifier<LocaleChoice>, public std::enable_shared_from_this<LocaleController> {
public:
    static constexpr const char *storageKey = "app.locale";

    explicit LocaleController(std::shared_ptr<AppDatabase> database);

    // Reads the stored choice; a choice made in the meantime is kept.
    void loadStoredChoice();

    // Makes the language the choice at once and stores its code ("de", "en").
    QCoro::Task<> set(QLocale locale);

private:
    static QCoro::Task<> load(std::weak_ptr<LocaleController> controller, std::shared_ptr<AppDatabase> database);

    std::shared_ptr<AppDatabase> m_database;
    bool m_chosen = false;
};

extern const StateNotifierProvider<LocaleController, LocaleChoice> localeProvider;

// Keeps the active language (ActiveLanguage) in step with the user's choice and, without one, with the
// system's preferred languages, while `owner` lives.
void followLocaleChoice(ProviderContainer &container, QObject *owner,
                        QStringList systemLanguages = QLocale::system().uiLanguages());
