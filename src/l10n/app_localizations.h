#pragma once

// The app's texts in one language. There are exactly two catalogues, German and English; shared
// texts have a key (lower-case words joined by "_") and a getter here, and a text used in one
// place only may stand as a pair where it is used: `l10n().pick("Speichern", "Save")`.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations {
public:
    virtual ~AppLocalizations() = default;

    // "de" or "en".
    virtual QString languageCode() const = 0;
    // The locale that dates and numbers are formatted in.
    virtual QLocale locale() const = 0;
    // The German or the English text, whichever this catalogue is.
    virtual QString pick(const QString &german, const QString &english) const = 0;

    // The catalogue for a supported locale; region and script are ignored. Throws
    // std::invalid_argument for another language: callers resolve the language first.
    static const AppLocalizations &forLocale(const QLocale &locale);
    static bool isSupported(const QLocale &locale);
    // The current ISO code of a locale's language, deprecated codes mapped as QLocale maps them.
    static QString languageCodeOf(const QLocale &locale);

    // The text under a key; none for an unknown key.
    std::optional<QString> text(QStringView key) const;
    // Every key of the catalogue.
    static QStringList keys();

    // Navigation: the home page, the sections and their tabs.
    virtual QString home() const = 0;
    virtual QString dashboard() const = 0;
    virtual QString calendar() const = 0;
    virtual QString settings() const = 0;
    virtual QString businessCockpit() const = 0;
    virtual QString whatsNewNav() const = 0;
    virtual QString appointmentsAndTasksTitle() const = 0;
    virtual QString notesNav() const = 0;
    virtual QString documents() const = 0;
    virtual QString awayTimesNav() const = 0;
    virtual QString timeRecording() const = 0;
    virtual QString navPlanotime() const = 0;
    virtual QString workingTime() const = 0;
    virtual QString workReports() const = 0;
    virtual QString salesNav() const = 0;
    virtual QString crmContacts() const = 0;
    virtual QString opportunities() const = 0;
    virtual QString offers() const = 0;
    virtual QString jobsNav() const = 0;
    virtual QString serviceNav() const = 0;
    virtual QString assignmentsAndJobs() const = 0;
    virtual QString helpdesk() const = 0;
    virtual QString logIn() const = 0;
    virtual QString logOut() const = 0;

    // Buttons.
    virtual QString yes() const = 0;
    virtual QString no() const = 0;
    virtual QString ok() const = 0;
    virtual QString cancel() const = 0;
    virtual QString save() const = 0;
    virtual QString deleteAction() const = 0;
    virtual QString edit() const = 0;
    virtual QString search() const = 0;
    virtual QString retry() const = 0;
    virtual QString actions() const = 0;
    virtual QString all() const = 0;
    virtual QString today() const = 0;

    // Messages.
    virtual QString unexpectedError() const = 0;
    virtual QString discardChangesQuestion() const = 0;
    virtual QString saveFailed() const = 0;
    virtual QString deleteFailed() const = 0;
    virtual QString searchFailed() const = 0;
    virtual QString couldNotBeLoaded() const = 0;
    virtual QString fileCouldNotBeLoaded() const = 0;
    virtual QString fileCouldNotBeOpened() const = 0;
    virtual QString loadingFile() const = 0;
    virtual QString noEntriesFound() const = 0;
    virtual QString moduleUnavailable() const = 0;

    // Field labels and placeholders.
    virtual QString date() const = 0;
    virtual QString from() const = 0;
    virtual QString end() const = 0;
    virtual QString number() const = 0;
    virtual QString description() const = 0;
    virtual QString subject() const = 0;
    virtual QString remarks() const = 0;
    virtual QString client() const = 0;
    virtual QString job() const = 0;
    virtual QString clientOrJob() const = 0;
    virtual QString activity() const = 0;
    virtual QString contactPerson() const = 0;
    virtual QString attendance() const = 0;
    virtual QString performanceData() const = 0;
    virtual QString myScheduledJobs() const = 0;
    virtual QString earlyShift() const = 0;
    virtual QString lateShift() const = 0;
    virtual QString nightShift() const = 0;
    virtual QString noTitle() const = 0;
    virtual QString noSubject() const = 0;
    virtual QString notSpecified() const = 0;
};
