/*
 * Maps navigation keys to translated labels: a constant table pairs each key with an English
 * source text, and each lookup passes that text through Qt's translators under the "Navigation"
 * context. Nothing is cached, so a call after a language change returns the text in the newly
 * installed language.
 */
#include "l10n/navigation_texts.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// key is a null-terminated UTF-16 literal, so QStringView can compare against it without building
// a QString; text is the untranslated English source.
struct NavigationText {
    const char16_t *key;
    const char *text;
};

// QT_TRANSLATE_NOOP only marks each text for extraction under "Navigation"; that context must
// match the one navigationText passes to translate, or no translation is found and the English
// text shows.
constexpr NavigationText navigationTexts[] = {
    {u"home", QT_TRANSLATE_NOOP("Navigation", "Home")},
    {u"dashboard", QT_TRANSLATE_NOOP("Navigation", "Dashboard")},
    {u"calendar", QT_TRANSLATE_NOOP("Navigation", "Calendar")},
    {u"settings", QT_TRANSLATE_NOOP("Navigation", "Settings")},
    {u"business_cockpit", QT_TRANSLATE_NOOP("Navigation", "Business Cockpit")},
    {u"whats_new_nav", QT_TRANSLATE_NOOP("Navigation", "What's New")},
    {u"appointments_and_tasks_title", QT_TRANSLATE_NOOP("Navigation", "Appointments & tasks")},
    {u"notes_nav", QT_TRANSLATE_NOOP("Navigation", "Notes")},
    {u"documents", QT_TRANSLATE_NOOP("Navigation", "Documents")},
    {u"away_times_nav", QT_TRANSLATE_NOOP("Navigation", "Absences")},
    {u"time_recording", QT_TRANSLATE_NOOP("Navigation", "Time Recording")},
    {u"nav_planotime", QT_TRANSLATE_NOOP("Navigation", "PlanoTime")},
    {u"working_time", QT_TRANSLATE_NOOP("Navigation", "Working time")},
    {u"work_reports", QT_TRANSLATE_NOOP("Navigation", "Work Reports")},
    {u"sales_nav", QT_TRANSLATE_NOOP("Navigation", "Sales")},
    {u"crm_contacts", QT_TRANSLATE_NOOP("Navigation", "CRM Contacts")},
    {u"opportunities", QT_TRANSLATE_NOOP("Navigation", "Opportunities")},
    {u"offers", QT_TRANSLATE_NOOP("Navigation", "Offers")},
    {u"jobs_nav", QT_TRANSLATE_NOOP("Navigation", "Jobs")},
    {u"service_nav", QT_TRANSLATE_NOOP("Navigation", "Service")},
    {u"assignments_and_jobs", QT_TRANSLATE_NOOP("Navigation", "Assignments & Jobs")},
    {u"helpdesk", QT_TRANSLATE_NOOP("Navigation", "Helpdesk")},
    {u"log_in", QT_TRANSLATE_NOOP("Navigation", "Log In")},
    {u"log_out", QT_TRANSLATE_NOOP("Navigation", "Log out")},
};

} // namespace

std::optional<QString> navigationText(QStringView key) {
    for (const NavigationText &entry : navigationTexts) {
        // Linear, exact and case-sensitive: "Home" or "home " gives no match, and with 24 entries
        // a full scan costs little.
        if (key == QStringView(entry.key))
            return QCoreApplication::translate("Navigation", entry.text);
    }
    return std::nullopt;
}

// Keys come back in table order, converted from their UTF-16 literals, with the list's capacity
// reserved up front.
QStringList navigationKeys() {
    QStringList keys;
    keys.reserve(qsizetype(std::size(navigationTexts)));
    for (const NavigationText &entry : navigationTexts)
        keys.append(QString::fromUtf16(entry.key));
    return keys;
}
