/*
 * Holds the user's language choice as provider state, reads the stored code in the background once
 * the provider creates the controller, and writes each new choice to the database. The load runs
 * detached against a weak reference, so a controller dropped before the read finishes is skipped,
 * and a choice set meanwhile wins over the stored one.
 */
#include "data/locale_controller.h"

#include "data/storage_providers.h"
#include "l10n/l10n.h"
#include "l10n/locale_resolution.h"
#include "platform/async/start_detached.h"

LocaleController::LocaleController(std::shared_ptr<AppDatabase> database)
    : StateNotifier(std::nullopt), m_database(std::move(database)) {}

void LocaleController::loadStoredChoice() {
    startDetached(load(weak_from_this(), m_database), QStringLiteral("provider:localeProvider"));
}

QCoro::Task<> LocaleController::load(std::weak_ptr<LocaleController> controller, std::shared_ptr<AppDatabase> database) {
    const std::optional<QString> stored = co_await database->getConfig(QString::fromLatin1(storageKey));
    const std::shared_ptr<LocaleController> self = controller.lock();
    // The m_chosen check stops an older stored value from overwriting a choice made through set()
    // while the read was pending; a missing or blank entry leaves the state empty.
    if (!self || self->m_chosen || !stored || stored->trimmed().isEmpty())
        co_return;
    self->setState(QLocale(stored->trimmed()));
}

QCoro::Task<> LocaleController::set(QLocale locale) {
    m_chosen = true;
    const QString code = languageCodeOf(locale);
    setState(QLocale(code));
    // Copied to a local so the database stays alive across the await even if the controller is
    // released meanwhile.
    const std::shared_ptr<AppDatabase> database = m_database;
    co_await database->setConfig(QString::fromLatin1(storageKey), code);
}

const StateNotifierProvider<LocaleController, LocaleChoice> localeProvider{
    "localeProvider", [](Ref &ref) {
        auto controller = std::make_shared<LocaleController>(ref.watch(appDatabaseProvider));
        controller->loadStoredChoice();
        return controller;
    }};

void followLocaleChoice(ProviderContainer &container, QObject *owner, QStringList systemLanguages) {
    container.watch(owner, localeProvider, [systemLanguages = std::move(systemLanguages)](const LocaleChoice &chosen) {
        ActiveLanguage::instance().set(resolveAppLanguage(chosen, systemLanguages));
    });
}
