#pragma once

#include "models/error_detail.h"
#include "models/job_error_detail.h"
#include "navigation/page.h"

#include <QList>

#include <optional>

class AppDropdown;
class AppFormTextField;
class AppMultiLineField;
class AppPrimaryButton;
class AppScaffold;
class AppSecondaryButton;
class AppSwitch;
class CountField;

// Records a defect of a work part from the part's catalogue, or edits one already recorded (its
// catalogue entry then stays). Sends nothing: Apply closes with the defect, which the part
// editor stores with the part.
class ReportPartErrorDetailEditPage : public Page {
    Q_OBJECT
public:
    ReportPartErrorDetailEditPage(QList<JobErrorDetail> catalogue, std::optional<ErrorDetail> defect,
                                  QWidget *parent = nullptr);

    QCoro::Task<bool> mayLeave() override;

    QString title() const;
    AppDropdown *catalogueField() const { return m_catalogueField; }
    AppFormTextField *defectField() const { return m_defectField; }
    CountField *notOkField() const { return m_notOk; }
    CountField *reworkedField() const { return m_reworked; }
    CountField *reworkedOkField() const { return m_reworkedOk; }
    CountField *lockedField() const { return m_locked; }
    AppMultiLineField *remarkField() const { return m_remark; }
    AppSwitch *doneSwitch() const { return m_done; }
    AppPrimaryButton *applyButton() const { return m_apply; }
    AppSecondaryButton *cancelButton() const { return m_cancel; }

    void apply();

private:
    void retranslate();

    QList<JobErrorDetail> m_catalogue;
    std::optional<ErrorDetail> m_defect;
    AppScaffold *m_scaffold;
    AppDropdown *m_catalogueField = nullptr;
    AppFormTextField *m_defectField = nullptr;
    CountField *m_notOk;
    CountField *m_reworked;
    CountField *m_reworkedOk;
    CountField *m_locked;
    AppMultiLineField *m_remark;
    AppSwitch *m_done;
    AppPrimaryButton *m_apply;
    AppSecondaryButton *m_cancel;
};
