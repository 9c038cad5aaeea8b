/*
 * Chooses a message catalogue by a locale's language and looks up texts by string key. keyedTexts
 * maps each key to a member getter that is called on the catalogue at hand, so one table serves
 * both languages. A lookup scans the table in order, and an unknown key gives no value. forLocale
 * returns one of two function-local static catalogues. Each is created on its first use and lives
 * until the program ends.
 */
#include "l10n/app_localizations.h"

#include "l10n/app_localizations_de.h"
#include "l10n/app_localizations_en.h"

#include <iterator>
#include <stdexcept>

namespace {

using Getter = QString (AppLocalizations::*)() const;

// The key points to a UTF-16 string literal with static storage, which lets the table be constexpr
// and avoids building strings at startup.
struct KeyedText {
    const char16_t *key;
    Getter getter;
};

// text() returns the first entry whose key equals the request exactly, and keys() lists the keys
// in this order. A new getter becomes reachable by key only once an entry is added here.
constexpr KeyedText keyedTexts[] = {
    {u"home", &AppLocalizations::home},
    {u"dashboard", &AppLocalizations::dashboard},
    {u"calendar", &AppLocalizations::calendar},
    {u"settings", &AppLocalizations::settings},
    {u"business_cockpit", &AppLocalizations::businessCockpit},
    {u"whats_new_nav", &AppLocalizations::whatsNewNav},
    {u"appointments_and_tasks_title", &AppLocalizations::appointmentsAndTasksTitle},
    {u"notes_nav", &AppLocalizations::notesNav},
    {u"documents", &AppLocalizations::documents},
    {u"away_times_nav", &AppLocalizations::awayTimesNav},
    {u"time_recording", &AppLocalizations::timeRecording},
    {u"nav_planotime", &AppLocalizations::navPlanotime},
    {u"working_time", &AppLocalizations::workingTime},
    {u"work_reports", &AppLocalizations::workReports},
    {u"sales_nav", &AppLocalizations::salesNav},
    {u"crm_contacts", &AppLocalizations::crmContacts},
    {u"opportunities", &AppLocalizations::opportunities},
    {u"offers", &AppLocalizations::offers},
    {u"jobs_nav", &AppLocalizations::jobsNav},
    {u"service_nav", &AppLocalizations::serviceNav},
    {u"assignments_and_jobs", &AppLocalizations::assignmentsAndJobs},
    {u"helpdesk", &AppLocalizations::helpdesk},
    {u"log_in", &AppLocalizations::logIn},
    {u"log_out", &AppLocalizations::logOut},
    {u"yes", &AppLocalizations::yes},
    {u"no", &AppLocalizations::no},
    {u"ok", &AppLocalizations::ok},
    {u"cancel", &AppLocalizations::cancel},
    {u"save", &AppLocalizations::save},
    {u"delete", &AppLocalizations::deleteAction},
    {u"edit", &AppLocalizations::edit},
    {u"search", &AppLocalizations::search},
    {u"retry", &AppLocalizations::retry},
    {u"actions", &AppLocalizations::actions},
    {u"all", &AppLocalizations::all},
    {u"today", &AppLocalizations::today},
    {u"unexpected_error", &AppLocalizations::unexpectedError},
    {u"discard_changes_question", &AppLocalizations::discardChangesQuestion},
    {u"save_failed", &AppLocalizations::saveFailed},
    {u"delete_failed", &AppLocalizations::deleteFailed},
    {u"search_failed", &AppLocalizations::searchFailed},
    {u"could_not_be_loaded", &AppLocalizations::couldNotBeLoaded},
    {u"file_could_not_be_loaded", &AppLocalizations::fileCouldNotBeLoaded},
    {u"file_could_not_be_opened", &AppLocalizations::fileCouldNotBeOpened},
    {u"loading_file", &AppLocalizations::loadingFile},
    {u"no_entries_found", &AppLocalizations::noEntriesFound},
    {u"module_unavailable", &AppLocalizations::moduleUnavailable},
    {u"date", &AppLocalizations::date},
    {u"from", &AppLocalizations::from},
    {u"end", &AppLocalizations::end},
    {u"number", &AppLocalizations::number},
    {u"description", &AppLocalizations::description},
    {u"subject", &AppLocalizations::subject},
    {u"remarks", &AppLocalizations::remarks},
    {u"client", &AppLocalizations::client},
    {u"job", &AppLocalizations::job},
    {u"client_or_job", &AppLocalizations::clientOrJob},
    {u"activity", &AppLocalizations::activity},
    {u"contact_person", &AppLocalizations::contactPerson},
    {u"attendance", &AppLocalizations::attendance},
    {u"performance_data", &AppLocalizations::performanceData},
    {u"my_scheduled_jobs", &AppLocalizations::myScheduledJobs},
    {u"early_shift", &AppLocalizations::earlyShift},
    {u"late_shift", &AppLocalizations::lateShift},
    {u"night_shift", &AppLocalizations::nightShift},
    {u"no_title", &AppLocalizations::noTitle},
    {u"no_subject", &AppLocalizations::noSubject},
    {u"not_specified", &AppLocalizations::notSpecified},
};

} // namespace

QString AppLocalizations::languageCodeOf(const QLocale &locale) {
    // Only the language counts and the region is ignored, so both de_AT and de_DE select German.
    return QLocale::languageToCode(locale.language());
}

bool AppLocalizations::isSupported(const QLocale &locale) {
    const QString code = languageCodeOf(locale);
    // This must accept exactly the codes forLocale handles, so that a locale it accepts never
    // makes forLocale throw.
    return code == QLatin1String("de") || code == QLatin1String("en");
}

const AppLocalizations &AppLocalizations::forLocale(const QLocale &locale) {
    // Function-local statics are initialised once, on first call, with the initialisation
    // thread-safe in C++11 and later.
    static const AppLocalizationsDe german;
    static const AppLocalizationsEn english;
    const QString code = languageCodeOf(locale);
    if (code == QLatin1String("de"))
        return german;
    if (code == QLatin1String("en"))
        return english;
    // Any other language throws, so callers are expected to test isSupported first or catch the
    // exception.
    throw std::invalid_argument("no catalogue for the language " + code.toStdString());
}

std::optional<QString> AppLocalizations::text(QStringView key) const {
    for (const KeyedText &entry : keyedTexts) {
        if (key == QStringView(entry.key))
            return (this->*entry.getter)();
    }
    return std::nullopt;
}

// The list is built anew on each call and holds the table's keys in table order.
QStringList AppLocalizations::keys() {
    QStringList result;
    result.reserve(qsizetype(std::size(keyedTexts)));
    for (const KeyedText &entry : keyedTexts)
        result.append(QString::fromUtf16(entry.key));
    return result;
}
