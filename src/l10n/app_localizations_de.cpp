/*
 * Defines the German catalogue: each override returns a fixed German literal, so every call builds
 * the same text and nothing depends on ActiveLanguage or any installed translator. languageCode
 * and locale report the catalogue's identity, pick selects the German half of an inline pair, and
 * the remaining getters follow the section order of the base class. A new text needs a definition
 * here and in the English catalogue, at the same position, so the two files can be compared line
 * by line.
 */
#include "l10n/app_localizations_de.h"

// Two lower-case letters, the same code that languageCodeOf and resolveAppLanguage produce for a
// German locale, so callers can compare it with those results directly.
QString AppLocalizationsDe::languageCode() const { return QStringLiteral("de"); }
// Germany as region, the same pair ActiveLanguage builds for "de"; formatting 1234.5 with it gives
// "1.234,5", with a dot grouping thousands and a comma before the decimals.
QLocale AppLocalizationsDe::locale() const { return QLocale(QLocale::German, QLocale::Germany); }
// The English argument is unnamed and ignored: pick("Speichern", "Save") returns "Speichern"
// without looking at the second text.
QString AppLocalizationsDe::pick(const QString &german, const QString &) const { return german; }

// Navigation labels, in the same order as the keys of navigationTexts, where home() corresponds to
// "home" and whatsNewNav() to "whats_new_nav".
QString AppLocalizationsDe::home() const { return QStringLiteral("Startseite"); }
// Several entries, such as this one, the service and helpdesk labels and OK, are spelled the same
// in both catalogues, yet each still needs its own definition here.
QString AppLocalizationsDe::dashboard() const { return QStringLiteral("Dashboard"); }
QString AppLocalizationsDe::calendar() const { return QStringLiteral("Kalender"); }
QString AppLocalizationsDe::settings() const { return QStringLiteral("Einstellungen"); }
QString AppLocalizationsDe::businessCockpit() const { return QStringLiteral("Business-Cockpit"); }
QString AppLocalizationsDe::whatsNewNav() const { return QStringLiteral("Aktuelles"); }
QString AppLocalizationsDe::appointmentsAndTasksTitle() const { return QStringLiteral("Termine & Aufgaben"); }
QString AppLocalizationsDe::notesNav() const { return QStringLiteral("Notizen"); }
QString AppLocalizationsDe::documents() const { return QStringLiteral("Dokumente"); }
QString AppLocalizationsDe::awayTimesNav() const { return QStringLiteral("Fehlzeiten"); }
QString AppLocalizationsDe::timeRecording() const { return QStringLiteral("Leistungserfassung"); }
QString AppLocalizationsDe::navPlanotime() const { return QStringLiteral("PlanoTime"); }
QString AppLocalizationsDe::workingTime() const { return QStringLiteral("Arbeitszeit"); }
QString AppLocalizationsDe::workReports() const { return QStringLiteral("Arbeitsberichte"); }
QString AppLocalizationsDe::salesNav() const { return QStringLiteral("Vertrieb"); }
QString AppLocalizationsDe::crmContacts() const { return QStringLiteral("CRM-Kontakte"); }
QString AppLocalizationsDe::opportunities() const { return QStringLiteral("Chancen"); }
QString AppLocalizationsDe::offers() const { return QStringLiteral("Angebote"); }
QString AppLocalizationsDe::jobsNav() const { return QStringLiteral("Aufträge"); }
QString AppLocalizationsDe::serviceNav() const { return QStringLiteral("Service"); }
QString AppLocalizationsDe::assignmentsAndJobs() const { return QStringLiteral("Einsätze & Aufträge"); }
QString AppLocalizationsDe::helpdesk() const { return QStringLiteral("Helpdesk"); }
QString AppLocalizationsDe::logIn() const { return QStringLiteral("Anmelden"); }
QString AppLocalizationsDe::logOut() const { return QStringLiteral("Abmelden"); }
QString AppLocalizationsDe::yes() const { return QStringLiteral("Ja"); }
QString AppLocalizationsDe::no() const { return QStringLiteral("Nein"); }
QString AppLocalizationsDe::ok() const { return QStringLiteral("OK"); }
QString AppLocalizationsDe::cancel() const { return QStringLiteral("Abbrechen"); }
QString AppLocalizationsDe::save() const { return QStringLiteral("Speichern"); }
// Named deleteAction because delete is a C++ keyword and cannot name a method.
QString AppLocalizationsDe::deleteAction() const { return QStringLiteral("Löschen"); }
QString AppLocalizationsDe::edit() const { return QStringLiteral("Bearbeiten"); }
QString AppLocalizationsDe::search() const { return QStringLiteral("Suchen"); }
QString AppLocalizationsDe::retry() const { return QStringLiteral("Erneut versuchen"); }
QString AppLocalizationsDe::actions() const { return QStringLiteral("Aktionen"); }
QString AppLocalizationsDe::all() const { return QStringLiteral("Alle"); }
QString AppLocalizationsDe::today() const { return QStringLiteral("Heute"); }
// Messages are sentences ending in a full stop, except the question, the loading text and
// noEntriesFound, which has no final punctuation.
QString AppLocalizationsDe::unexpectedError() const { return QStringLiteral("Es ist ein unerwarteter Fehler aufgetreten."); }
QString AppLocalizationsDe::discardChangesQuestion() const { return QStringLiteral("Möchten Sie die Bearbeitung wirklich abbrechen?"); }
QString AppLocalizationsDe::saveFailed() const { return QStringLiteral("Speichern fehlgeschlagen."); }
QString AppLocalizationsDe::deleteFailed() const { return QStringLiteral("Löschen fehlgeschlagen."); }
QString AppLocalizationsDe::searchFailed() const { return QStringLiteral("Suche fehlgeschlagen."); }
QString AppLocalizationsDe::couldNotBeLoaded() const { return QStringLiteral("Konnte nicht geladen werden."); }
QString AppLocalizationsDe::fileCouldNotBeLoaded() const { return QStringLiteral("Datei konnte nicht geladen werden."); }
QString AppLocalizationsDe::fileCouldNotBeOpened() const { return QStringLiteral("Datei konnte nicht geöffnet werden."); }
// The trailing ellipsis is one Unicode character, not three dots, and like the umlauts in this
// file it relies on the source being compiled as UTF-8 for QStringLiteral to store it correctly.
QString AppLocalizationsDe::loadingFile() const { return QStringLiteral("Datei wird geladen …"); }
QString AppLocalizationsDe::noEntriesFound() const { return QStringLiteral("Keine Einträge gefunden"); }
QString AppLocalizationsDe::moduleUnavailable() const { return QStringLiteral("Dieses Modul ist aktuell für Sie nicht verfügbar."); }
QString AppLocalizationsDe::date() const { return QStringLiteral("Datum"); }
QString AppLocalizationsDe::from() const { return QStringLiteral("Von"); }
QString AppLocalizationsDe::end() const { return QStringLiteral("Ende"); }
QString AppLocalizationsDe::number() const { return QStringLiteral("Nummer"); }
QString AppLocalizationsDe::description() const { return QStringLiteral("Beschreibung"); }
QString AppLocalizationsDe::subject() const { return QStringLiteral("Betreff"); }
QString AppLocalizationsDe::remarks() const { return QStringLiteral("Bemerkungen"); }
QString AppLocalizationsDe::client() const { return QStringLiteral("Kunde"); }
QString AppLocalizationsDe::job() const { return QStringLiteral("Auftrag"); }
QString AppLocalizationsDe::clientOrJob() const { return QStringLiteral("Kunde / Auftrag"); }
QString AppLocalizationsDe::activity() const { return QStringLiteral("Aktivität"); }
QString AppLocalizationsDe::contactPerson() const { return QStringLiteral("Ansprechpartner"); }
QString AppLocalizationsDe::attendance() const { return QStringLiteral("Anwesenheit"); }
QString AppLocalizationsDe::performanceData() const { return QStringLiteral("Leistungsdaten"); }
QString AppLocalizationsDe::myScheduledJobs() const { return QStringLiteral("Meine Einsätze"); }
QString AppLocalizationsDe::earlyShift() const { return QStringLiteral("Frühschicht"); }
QString AppLocalizationsDe::lateShift() const { return QStringLiteral("Spätschicht"); }
QString AppLocalizationsDe::nightShift() const { return QStringLiteral("Nachtschicht"); }
QString AppLocalizationsDe::noTitle() const { return QStringLiteral("Kein Titel"); }
// The parentheses are part of the text, unlike in noTitle; a caller that adds its own brackets
// would show them twice.
QString AppLocalizationsDe::noSubject() const { return QStringLiteral("(ohne Betreff)"); }
QString AppLocalizationsDe::notSpecified() const { return QStringLiteral("Nicht angegeben"); }
