/*
 * Declares the editor page that creates, edits, starts or stops one time entry for a day. The
 * constructor takes the mode, the day and, when editing or stopping, the existing entry. That
 * entry is kept in m_given, while m_entry is a separate value. load() and fetchTypesFor() fill
 * m_jobs, m_job and m_types, and the m_loading and m_loadFailed flags decide whether the form is
 * shown. pickJob() and pickEmployee() drive the same paths as the dropdowns. save() runs with the
 * m_saving flag alongside, and entryFromForm() builds the entry from the fields.
 */
#pragma once

#include "data/config_store.h"
#include "features/planotime/plano_editor_rules.h"
#include "models/job.h"
#include "models/plano_edit_mode.h"
#include "models/report_person_detail.h"
#include "models/report_person_detail_type.h"
#include "navigation/page.h"
#include "platform/providers/providers.h"

#include <QDate>
#include <QList>

#include <optional>

class AppContainerWithTitle;
class AppDropdown;
class AppFormTextField;
class AppMessage;
class AppMultiLineField;
class AppPrimaryButton;
class AppScaffold;
class AppSecondaryButton;
class AppText;
class AppTimeField;
class QCheckBox;
class QStackedWidget;
class QToolButton;

// Creates, edits, starts or stops one time entry: job or attendance carrier, employee, activity,
// part, shift, service type, times, travel, value, work result and remarks. It loads the jobs
// and types for the day first; closes with true after a save and leaves the entry untouched on
// the server otherwise.
class PlanoTimeEditPage : public Page {
    Q_OBJECT
public:
    // `entry` is the one to edit or stop; the other modes start from a new entry.
    PlanoTimeEditPage(ProviderContainer &container, PlanoEditMode mode, QDate date,
                      std::optional<ReportPersonDetail> entry, QWidget *parent = nullptr);

    QCoro::Task<bool> mayLeave() override;

    QString title() const;
    bool isLoading() const { return m_loading; }
    // True only when loading has ended without failure, so it is never true together with
    // isLoading().
    bool showsForm() const { return !m_loading && !m_loadFailed; }
    bool isSaving() const { return m_saving; }
    QString loadErrorText() const;
    PlanoEditorFlags flags() const;

    // Each getter only returns the pointer the page stores; nothing is created or handed over.
    QWidget *form() const { return m_form; }
    AppText *dateLabel() const { return m_dateLabel; }
    AppDropdown *jobField() const { return m_jobField; }
    AppDropdown *employeeField() const { return m_employeeField; }
    AppDropdown *activityField() const { return m_activityField; }
    AppDropdown *partField() const { return m_partField; }
    AppDropdown *shiftField() const { return m_shiftField; }
    AppDropdown *typeField() const { return m_typeField; }
    AppTimeField *beginField() const { return m_begin; }
    AppTimeField *endField() const { return m_end; }
    AppText *timeNote() const { return m_timeNote; }
    AppDropdown *travelField() const { return m_travelField; }
    AppFormTextField *plateField() const { return m_plate; }
    AppFormTextField *valueField() const { return m_value; }
    AppDropdown *resultField() const { return m_resultField; }
    AppMultiLineField *defectField() const { return m_defect; }
    QCheckBox *outOfOrderBox() const { return m_outOfOrder; }
    AppMultiLineField *reasonField() const { return m_reason; }
    AppMultiLineField *recommendationsField() const { return m_recommendations; }
    AppMultiLineField *remarksField() const { return m_remarks; }
    AppPrimaryButton *okButton() const { return m_ok; }
    AppSecondaryButton *cancelButton() const { return m_cancel; }
    QWidget *bottomBar() const { return m_bar; }

    const QList<Job> &jobs() const { return m_jobs; }
    const QList<ReportPersonDetailType> &types() const { return m_types; }
    const PlanoCascade &cascade() const { return m_cascade; }
    // Returns a copy of m_job, which starts as std::nullopt until a job is set.
    std::optional<Job> selectedJob() const { return m_job; }
    std::optional<ReportPersonDetailType> selectedType() const;

    // As picking in the dropdowns does.
    void pickJob(int index);
    void pickEmployee(int index);

    QCoro::Task<> save();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> load();
    // The job is taken by value, so it stays valid while the coroutine is suspended even if m_jobs
    // changes meanwhile.
    QCoro::Task<> fetchTypesFor(Job job);
    QWidget *buildBaseSection();
    QWidget *buildDataSection();
    QWidget *buildDetailSection();
    void runCascade(qint64 employeeId);
    // The jobs change only with a load; filling the list is the dearest step with thousands.
    void showJobChoices();
    void showChoices();
    void showVisibility();
    void showLoadFailure();
    void focusFirstField();
    void setSaving(bool saving);
    ReportPersonDetail entryFromForm() const;
    void retranslate();

    // Only a reference is held, so the container must outlive the page.
    ProviderContainer &m_container;
    PlanoEditMode m_mode;
    QDate m_date;
    // The entry as passed in; it stays std::nullopt for the modes that start from a new entry.
    std::optional<ReportPersonDetail> m_given;
    ReportPersonDetail m_entry;
    ConfigStore m_config;
    qint64 m_currentUserId = 0;
    // Starts true, so showsForm() is false from construction until the load finishes.
    bool m_loading = true;
    bool m_loadFailed = false;
    bool m_saving = false;

    // m_job is kept apart from m_jobs: m_jobs is the loaded list, m_job the one currently
    // selected.
    QList<Job> m_jobs;
    std::optional<Job> m_job;
    QList<ReportPersonDetailType> m_types;
    // Returned by reference through cascade().
    PlanoCascade m_cascade;

    // Plain pointers with no initializer; they are valid only once the constructor has assigned
    // them.
    AppScaffold *m_scaffold;
    QToolButton *m_back;
    QStackedWidget *m_modes;
    AppMessage *m_loadError;
    QWidget *m_form;
    QList<AppContainerWithTitle *> m_sections;
    AppText *m_dateLabel;
    AppDropdown *m_jobField;
    AppDropdown *m_employeeField;
    AppDropdown *m_activityField;
    AppDropdown *m_partField;
    AppDropdown *m_shiftField;
    AppDropdown *m_typeField;
    AppTimeField *m_begin;
    AppTimeField *m_end;
    AppText *m_timeNote;
    AppDropdown *m_travelField;
    AppFormTextField *m_plate;
    AppFormTextField *m_value;
    AppDropdown *m_resultField;
    AppMultiLineField *m_defect;
    QCheckBox *m_outOfOrder;
    AppMultiLineField *m_reason;
    AppMultiLineField *m_recommendations;
    AppMultiLineField *m_remarks;
    AppPrimaryButton *m_ok;
    AppSecondaryButton *m_cancel;
    QWidget *m_bar;
};
