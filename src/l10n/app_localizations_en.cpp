/*
 * Defines the English catalogue with the same shape as the German one: each override returns a
 * fixed English literal, pick keeps the English half of an inline pair, and locale gives United
 * States formatting. No call reads ActiveLanguage or a translator, so the text returned does not
 * follow the active language. Definitions appear in the same order as in the German file, which
 * keeps a text present in only one catalogue easy to spot.
 */
#include "l10n/app_localizations_en.h"

// Matches what languageCodeOf returns for any English locale, such as en-GB or en-US, since the
// region is not part of the code.
QString AppLocalizationsEn::languageCode() const { return QStringLiteral("en"); }
// United States as region, the same pair ActiveLanguage builds for "en"; 1234.5 formats as
// "1,234.5", with a comma for thousands and a dot before the decimals, the reverse of the German
// catalogue.
QLocale AppLocalizationsEn::locale() const { return QLocale(QLocale::English, QLocale::UnitedStates); }
// The German argument is unnamed and ignored: pick("Speichern", "Save") returns "Save".
QString AppLocalizationsEn::pick(const QString &, const QString &english) const { return english; }

// These navigation texts equal, word for word, the source texts in navigationTexts, so when no
// translation is found for English, navigationText returns the same strings as these getters; a
// change in one place has to be made in the other.
QString AppLocalizationsEn::home() const { return QStringLiteral("Home"); }
QString AppLocalizationsEn::dashboard() const { return QStringLiteral("Dashboard"); }
QString AppLocalizationsEn::calendar() const { return QStringLiteral("Calendar"); }
QString AppLocalizationsEn::settings() const { return QStringLiteral("Settings"); }
QString AppLocalizationsEn::businessCockpit() const { return QStringLiteral("Business Cockpit"); }
QString AppLocalizationsEn::whatsNewNav() const { return QStringLiteral("What's New"); }
QString AppLocalizationsEn::appointmentsAndTasksTitle() const { return QStringLiteral("Appointments & tasks"); }
QString AppLocalizationsEn::notesNav() const { return QStringLiteral("Notes"); }
QString AppLocalizationsEn::documents() const { return QStringLiteral("Documents"); }
QString AppLocalizationsEn::awayTimesNav() const { return QStringLiteral("Absences"); }
QString AppLocalizationsEn::timeRecording() const { return QStringLiteral("Time Recording"); }
// Spelled as in the German catalogue, like dashboard, service, helpdesk and OK.
QString AppLocalizationsEn::navPlanotime() const { return QStringLiteral("PlanoTime"); }
QString AppLocalizationsEn::workingTime() const { return QStringLiteral("Working time"); }
QString AppLocalizationsEn::workReports() const { return QStringLiteral("Work Reports"); }
QString AppLocalizationsEn::salesNav() const { return QStringLiteral("Sales"); }
QString AppLocalizationsEn::crmContacts() const { return QStringLiteral("CRM Contacts"); }
QString AppLocalizationsEn::opportunities() const { return QStringLiteral("Opportunities"); }
QString AppLocalizationsEn::offers() const { return QStringLiteral("Offers"); }
QString AppLocalizationsEn::jobsNav() const { return QStringLiteral("Jobs"); }
QString AppLocalizationsEn::serviceNav() const { return QStringLiteral("Service"); }
QString AppLocalizationsEn::assignmentsAndJobs() const { return QStringLiteral("Assignments & Jobs"); }
QString AppLocalizationsEn::helpdesk() const { return QStringLiteral("Helpdesk"); }
QString AppLocalizationsEn::logIn() const { return QStringLiteral("Log In"); }
QString AppLocalizationsEn::logOut() const { return QStringLiteral("Log out"); }
QString AppLocalizationsEn::yes() const { return QStringLiteral("Yes"); }
QString AppLocalizationsEn::no() const { return QStringLiteral("No"); }
QString AppLocalizationsEn::ok() const { return QStringLiteral("OK"); }
QString AppLocalizationsEn::cancel() const { return QStringLiteral("Cancel"); }
QString AppLocalizationsEn::save() const { return QStringLiteral("Save"); }
QString AppLocalizationsEn::deleteAction() const { return QStringLiteral("Delete"); }
QString AppLocalizationsEn::edit() const { return QStringLiteral("Edit"); }
QString AppLocalizationsEn::search() const { return QStringLiteral("Search"); }
QString AppLocalizationsEn::retry() const { return QStringLiteral("Retry"); }
QString AppLocalizationsEn::actions() const { return QStringLiteral("Actions"); }
QString AppLocalizationsEn::all() const { return QStringLiteral("All"); }
QString AppLocalizationsEn::today() const { return QStringLiteral("Today"); }
// Messages are sentences with a full stop, except the question, the loading text and
// noEntriesFound; the German catalogue uses the same punctuation text by text.
QString AppLocalizationsEn::unexpectedError() const { return QStringLiteral("An unexpected error occurred."); }
QString AppLocalizationsEn::discardChangesQuestion() const { return QStringLiteral("Do you really want to cancel the Processing?"); }
QString AppLocalizationsEn::saveFailed() const { return QStringLiteral("Save failed."); }
QString AppLocalizationsEn::deleteFailed() const { return QStringLiteral("Delete failed."); }
QString AppLocalizationsEn::searchFailed() const { return QStringLiteral("Search failed."); }
QString AppLocalizationsEn::couldNotBeLoaded() const { return QStringLiteral("Could not be loaded."); }
QString AppLocalizationsEn::fileCouldNotBeLoaded() const { return QStringLiteral("File could not be loaded."); }
QString AppLocalizationsEn::fileCouldNotBeOpened() const { return QStringLiteral("File could not be opened."); }
// The ellipsis is a single Unicode character after a space, as in the German text, not three dots.
QString AppLocalizationsEn::loadingFile() const { return QStringLiteral("Loading file …"); }
QString AppLocalizationsEn::noEntriesFound() const { return QStringLiteral("No entries found"); }
QString AppLocalizationsEn::moduleUnavailable() const { return QStringLiteral("This module is currently unavailable to you."); }
QString AppLocalizationsEn::date() const { return QStringLiteral("Date"); }
QString AppLocalizationsEn::from() const { return QStringLiteral("From"); }
QString AppLocalizationsEn::end() const { return QStringLiteral("End"); }
QString AppLocalizationsEn::number() const { return QStringLiteral("Number"); }
QString AppLocalizationsEn::description() const { return QStringLiteral("Description"); }
QString AppLocalizationsEn::subject() const { return QStringLiteral("Subject"); }
QString AppLocalizationsEn::remarks() const { return QStringLiteral("Remarks"); }
QString AppLocalizationsEn::client() const { return QStringLiteral("Client"); }
QString AppLocalizationsEn::job() const { return QStringLiteral("Job"); }
QString AppLocalizationsEn::clientOrJob() const { return QStringLiteral("Client / Job"); }
QString AppLocalizationsEn::activity() const { return QStringLiteral("Activity"); }
QString AppLocalizationsEn::contactPerson() const { return QStringLiteral("Contact person"); }
QString AppLocalizationsEn::attendance() const { return QStringLiteral("Attendance"); }
// The wording differs from the getter's name; callers refer to the getter, so the text can change
// without touching them.
QString AppLocalizationsEn::performanceData() const { return QStringLiteral("Service data"); }
QString AppLocalizationsEn::myScheduledJobs() const { return QStringLiteral("My scheduled Jobs"); }
// The shift names are two words here where German uses one compound, so their lengths differ
// between catalogues.
QString AppLocalizationsEn::earlyShift() const { return QStringLiteral("Early shift"); }
QString AppLocalizationsEn::lateShift() const { return QStringLiteral("Late shift"); }
QString AppLocalizationsEn::nightShift() const { return QStringLiteral("Night shift"); }
QString AppLocalizationsEn::noTitle() const { return QStringLiteral("No title"); }
// The parentheses belong to the text, as in the German catalogue, so a caller shows it as it is.
QString AppLocalizationsEn::noSubject() const { return QStringLiteral("(no subject)"); }
QString AppLocalizationsEn::notSpecified() const { return QStringLiteral("not specified"); }
