/*
 * Edits one defect of a work part. A new defect is picked from a dropdown of the catalogue, while
 * an existing one shows its name read-only. Four counts, a remark and a done switch start from the
 * given defect, or from a default ErrorDetail when there is none. apply() builds the result from
 * that same starting defect and closes the page with it. Leaving any other way asks the user to
 * confirm discarding.
 */
#include "features/service/report_part_error_detail_edit_page.h"

#include "features/service/count_field.h"
#include "features/service/service_form_frame.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_dropdown.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_multi_line_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_switch.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/dialogs/app_dialog.h"

#include <QVBoxLayout>

ReportPartErrorDetailEditPage::ReportPartErrorDetailEditPage(QList<JobErrorDetail> catalogue,
                                                             std::optional<ErrorDetail> defect, QWidget *parent)
    : Page(parent), m_catalogue(std::move(catalogue)), m_defect(std::move(defect)), m_notOk(new CountField),
      m_reworked(new CountField), m_reworkedOk(new CountField), m_locked(new CountField),
      m_remark(new AppMultiLineField), m_done(new AppSwitch), m_apply(new AppPrimaryButton),
      m_cancel(new AppSecondaryButton) {
    setObjectName(QStringLiteral("ReportPartErrorDetailEditPage"));
    auto *form = new QWidget;
    auto *formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(16, 16, 16, 16);
    formLayout->setSpacing(12);
    // Exactly one of m_defectField and m_catalogueField is created. retranslate() tests both
    // pointers, and apply() uses the dropdown only when m_defect is empty.
    if (m_defect) {
        m_defectField = new AppFormTextField;
        m_defectField->setReadOnly(true);
        const QString name = m_defect->fullName();
        // A defect whose full name is empty shows a dash, so the read-only field never looks
        // blank.
        m_defectField->setText(name.isEmpty() ? QStringLiteral("—") : name);
        formLayout->addWidget(m_defectField);
    } else {
        m_catalogueField = new AppDropdown;
        // The dropdown's values are indices into m_catalogue. With three entries the choices are
        // 0, 1 and 2, labelled by each entry's displayName(), and apply() maps the chosen value
        // back through m_catalogue.at().
        QList<int> entries;
        for (int i = 0; i < m_catalogue.size(); ++i)
            entries << i;
        m_catalogueField->setChoices(entries, [this](int i) { return m_catalogue.at(i).displayName(); });
        formLayout->addWidget(m_catalogueField);
    }
    // For a new defect every count starts from a default-constructed ErrorDetail, as do the note
    // and the switch.
    const ErrorDetail start = m_defect.value_or(ErrorDetail{});
    m_notOk->setCount(start.countNotOk);
    m_reworked->setCount(start.countReworked);
    m_reworkedOk->setCount(start.countReworkedOk);
    m_locked->setCount(start.countFailed);
    for (CountField *field : {m_notOk, m_reworked, m_reworkedOk, m_locked})
        formLayout->addWidget(field);
    m_remark->setLineRange(3, 3);
    m_remark->setText(start.note);
    formLayout->addWidget(m_remark);
    m_done->setChecked(start.isChecked);
    formLayout->addWidget(m_done, 0, Qt::AlignLeft);
    formLayout->addStretch(1);

    // The frame wires Apply and the Save shortcut to apply(), and Back and Cancel to dismiss. It
    // has to come before retranslate runs, because retranslate writes the title into m_scaffold's
    // title bar.
    m_scaffold = buildServiceFormFrame(this, form, m_apply, m_cancel, [this] { apply(); });

    // Focus goes to the first editable control: the dropdown for a new defect, otherwise the
    // Defective count.
    if (m_catalogueField)
        setFocusProxy(m_catalogueField);
    else
        setFocusProxy(m_notOk);
    retranslateWith(this, [this] { retranslate(); });
}

QString ReportPartErrorDetailEditPage::title() const {
    // The title names the mode, and mayLeave() reuses it as the discard dialog's title.
    return m_defect ? tr("Edit defect") : tr("Record defect");
}

void ReportPartErrorDetailEditPage::retranslate() {
    m_scaffold->titleBar()->setTitle(title());
    if (m_catalogueField) {
        m_catalogueField->setLabel(tr("Defect (catalog)"));
        m_catalogueField->setAccessibleName(tr("Defect (catalog)"));
    }
    if (m_defectField) {
        m_defectField->setDecoration(appFieldDecoration(tr("Defect")));
        m_defectField->setAccessibleName(tr("Defect"));
    }
    m_notOk->setLabel(tr("Defective (n.ok)"));
    m_reworked->setLabel(tr("Reworked"));
    m_reworkedOk->setLabel(tr("Rework OK"));
    m_locked->setLabel(tr("Locked"));
    m_remark->setLabel(tr("Remarks"));
    m_done->setLabel(tr("Done / checked"));
    m_apply->setLabel(tr("Apply"));
    m_cancel->setLabel(tr("Cancel"));
}

// Every way out other than Apply goes through this confirmation, and its answer decides whether
// the page may close.
QCoro::Task<bool> ReportPartErrorDetailEditPage::mayLeave() {
    auto asking = AppDialog::confirmDiscard(this, title());
    co_return co_await asking;
}

void ReportPartErrorDetailEditPage::apply() {
    // Starting from the existing defect keeps its catalogue number, description and any other
    // members not set below.
    ErrorDetail result = m_defect.value_or(ErrorDetail{});
    if (!m_defect) {
        const QVariant chosen = m_catalogueField->value();
        // With nothing chosen, the page stays open and only a snackbar asks for a selection.
        if (!chosen.isValid()) {
            AppSnackbar::show(this, tr("Please select a defect."));
            return;
        }
        // The dropdown only offers indices built from m_catalogue, so the value indexes that same
        // list.
        const JobErrorDetail &entry = m_catalogue.at(chosen.toInt());
        result.catalogueNumber = entry.catalogueNumber;
        result.errorDescription = entry.errorDescription;
    }
    result.countNotOk = m_notOk->count();
    result.countReworked = m_reworked->count();
    result.countReworkedOk = m_reworkedOk->count();
    result.countFailed = m_locked->count();
    // Leading and trailing whitespace is dropped from the remark, so a remark of only spaces is
    // stored empty.
    result.note = m_remark->text().trimmed();
    result.isChecked = m_done->isChecked();
    // The edited defect is handed back through close(). The caller decides what to store.
    close(result);
}
