#pragma once

#include "models/check_instruction.h"
#include "models/error_detail.h"
#include "models/job.h"
#include "models/job_position_part.h"
#include "models/report.h"
#include "models/report_part.h"
#include "navigation/page.h"
#include "platform/providers/providers.h"

#include <QDate>
#include <QList>
#include <QTime>

#include <optional>

class AppContainerWithTitle;
class AppDropdown;
class AppFormTextField;
class AppMultiLineField;
class AppPrimaryButton;
class AppScaffold;
class AppSecondaryButton;
class AppTimeField;
class CheckInstructionView;
class CountField;
class QVBoxLayout;
class QToolButton;

// Records a work part on a service report or edits one: the job's part, the piece counts, the
// identification numbers, the times, the defects and the check instruction applied. It works on
// a copy of the part, so a save that fails or a cancel leaves the report page's part as the
// server has it; it closes with true after a save.
class ReportPartEditPage : public Page {
    Q_OBJECT
public:
    // An empty part records a new one.
    ReportPartEditPage(ProviderContainer &container, Report report, Job job, QDate day, std::optional<ReportPart> part,
                       QWidget *parent = nullptr);

    QCoro::Task<bool> mayLeave() override;

    QString title() const;
    AppDropdown *partField() const { return m_partField; }
    // Null for a job without instructions.
    AppDropdown *instructionField() const { return m_instructionField; }
    // The chosen instruction's details and documents, below the instruction dropdown; null for a
    // job without instructions.
    CheckInstructionView *instructionView() const { return m_instructionView; }
    std::optional<CheckInstruction> selectedInstruction() const;
    std::optional<JobPositionPart> selectedPart() const;
    CountField *checkedField() const { return m_checked; }
    CountField *goodField() const { return m_good; }
    CountField *defectiveField() const { return m_defective; }
    CountField *reworkedField() const { return m_reworked; }
    CountField *reworkedOkField() const { return m_reworkedOk; }
    CountField *lockedField() const { return m_locked; }
    AppFormTextField *containerNumberField() const { return m_containerNumber; }
    AppFormTextField *serialField() const { return m_serial; }
    AppFormTextField *batchField() const { return m_batch; }
    AppFormTextField *deliveryField() const { return m_delivery; }
    AppMultiLineField *remarksField() const { return m_remarks; }
    AppTimeField *beginField() const { return m_begin; }
    AppTimeField *endField() const { return m_end; }
    QToolButton *clearTimesButton() const { return m_clearTimes; }
    QToolButton *addDefectButton() const { return m_addDefect; }
    const QList<ErrorDetail> &defects() const { return m_defects; }
    AppPrimaryButton *saveButton() const { return m_save; }
    AppSecondaryButton *cancelButton() const { return m_cancel; }
    QWidget *form() const { return m_form; }
    bool isSaving() const { return m_saving; }

    QCoro::Task<> save();
    // An empty index records a new defect.
    QCoro::Task<> editDefect(std::optional<int> index);
    void removeDefect(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildPartSection();
    QWidget *buildCountSection();
    QWidget *buildInfoSection();
    QWidget *buildTimeSection();
    QWidget *buildDefectSection();
    void fillDefectiveCount();
    void showTimes();
    void showDefects();
    void setSaving(bool saving);
    ReportPart partToSend(const JobPositionPart &jobPart);
    void retranslate();

    ProviderContainer &m_container;
    Report m_report;
    Job m_job;
    QDate m_day;
    std::optional<ReportPart> m_part;
    QList<ErrorDetail> m_defects;
    // The GUID a new part got at its first save attempt: a retry after a lost answer updates
    // the part the server may already have stored instead of recording it twice.
    QString m_newGuid;
    bool m_autoFill = true;
    bool m_saving = false;
    bool m_editingDefect = false;

    AppScaffold *m_scaffold;
    QWidget *m_form;
    QList<AppContainerWithTitle *> m_sections;
    AppDropdown *m_partField;
    AppDropdown *m_instructionField = nullptr;
    CheckInstructionView *m_instructionView = nullptr;
    CountField *m_checked;
    CountField *m_good;
    CountField *m_defective;
    CountField *m_reworked;
    CountField *m_reworkedOk;
    CountField *m_locked;
    AppFormTextField *m_containerNumber;
    AppFormTextField *m_serial;
    AppFormTextField *m_batch;
    AppFormTextField *m_delivery;
    AppMultiLineField *m_remarks;
    AppTimeField *m_begin;
    AppTimeField *m_end;
    QToolButton *m_clearTimes;
    QVBoxLayout *m_defectRows = nullptr;
    QToolButton *m_addDefect;
    AppPrimaryButton *m_save;
    AppSecondaryButton *m_cancel;
};

// A stored time "HH:mm": the first two pieces between ":" as hour and minute; none when they
// are not both integers of a valid time.
std::optional<QTime> reportPartTimeOf(const std::optional<QString> &stored);
