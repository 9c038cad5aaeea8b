/*
 * Declares the German catalogue, a final subclass of AppLocalizations that overrides the three
 * identity methods and every pure virtual text getter, so it can be instantiated and no further
 * subclass can change its texts. It has no data members; the definitions in the .cpp return fixed
 * literals.
 */
#pragma once

#include "l10n/app_localizations.h"

// The app's texts in German, the default language.
class AppLocalizationsDe final : public AppLocalizations {
public:
    // The base class's identity methods, overridden to report "de", a German locale and the German
    // half of a pick pair.
    QString languageCode() const override;
    QLocale locale() const override;
    QString pick(const QString &german, const QString &english) const override;

    // The text getters keep the base class order; a pure virtual getter added to AppLocalizations
    // must be declared here and defined in the .cpp, or AppLocalizationsDe turns abstract and
    // every place that instantiates it stops compiling.
    QString home() const override;
    QString dashboard() const override;
    QString calendar() const override;
    QString settings() const override;
    QString businessCockpit() const override;
    QString whatsNewNav() const override;
    QString appointmentsAndTasksTitle() const override;
    QString notesNav() const override;
    QString documents() const override;
    QString awayTimesNav() const override;
    QString timeRecording() const override;
    QString navPlanotime() const override;
    QString workingTime() const override;
    QString workReports() const override;
    QString salesNav() const override;
    QString crmContacts() const override;
    QString opportunities() const override;
    QString offers() const override;
    QString jobsNav() const override;
    QString serviceNav() const override;
    QString assignmentsAndJobs() const override;
    QString helpdesk() const override;
    QString logIn() const override;
    QString logOut() const override;
    // Buttons, messages and field labels follow in the same grouping as the base class, without
    // its section comments.
    QString yes() const override;
    QString no() const override;
    QString ok() const override;
    QString cancel() const override;
    QString save() const override;
    // deleteAction, not delete, since delete is a C++ keyword.
    QString deleteAction() const override;
    QString edit() const override;
    QString search() const override;
    QString retry() const override;
    QString actions() const override;
    QString all() const override;
    QString today() const override;
    QString unexpectedError() const override;
    QString discardChangesQuestion() const override;
    QString saveFailed() const override;
    QString deleteFailed() const override;
    QString searchFailed() const override;
    QString couldNotBeLoaded() const override;
    QString fileCouldNotBeLoaded() const override;
    QString fileCouldNotBeOpened() const override;
    QString loadingFile() const override;
    QString noEntriesFound() const override;
    QString moduleUnavailable() const override;
    QString date() const override;
    QString from() const override;
    QString end() const override;
    QString number() const override;
    QString description() const override;
    QString subject() const override;
    QString remarks() const override;
    QString client() const override;
    QString job() const override;
    QString clientOrJob() const override;
    QString activity() const override;
    QString contactPerson() const override;
    QString attendance() const override;
    QString performanceData() const override;
    QString myScheduledJobs() const override;
    QString earlyShift() const override;
    QString lateShift() const override;
    QString nightShift() const override;
    QString noTitle() const override;
    QString noSubject() const override;
    QString notSpecified() const override;
};
