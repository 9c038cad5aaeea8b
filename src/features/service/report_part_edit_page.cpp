/*
 * Builds a page for recording or editing one report part from a Job and an optional stored
 * ReportPart. The page has five titled sections whose order retranslate relies on through
 * m_sections. Fields start from the part's values. Count edits drive fillDefectiveCount, time
 * edits drive showTimes, and m_defects is edited through a pushed ReportPartErrorDetailEditPage.
 * save turns all fields into a ReportPart with partToSend, sends it through the report service and
 * closes with true on success. m_saving and m_editingDefect keep a save and a defect edit from
 * overlapping, and mayLeave refuses to leave during a save.
 */
#include "features/service/report_part_edit_page.h"

#include "features/service/check_instruction_view.h"

#include "data/service_providers.h"
#include "features/records/failure_text.h"
#include "features/records/job_texts.h"
#include "features/service/count_field.h"
#include "features/service/report_part_error_detail_edit_page.h"
#include "features/service/service_colors.h"
#include "features/service/service_form_frame.h"
#include "features/service/service_texts.h"
#include "l10n/l10n.h"
#include "models/uuid.h"
#include "navigation/navigator.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_dropdown.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_multi_line_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/dialogs/app_dialog.h"
#include "ui_kit/lists/app_list_row.h"
#include "ui_kit/pickers/app_time_field.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Wider than this, the form takes half the width at the top left.
constexpr int reportPartEditWideWidth = 1400;

// Makes the text-beside-icon buttons for clearing times and adding defects. StrongFocus lets them
// be reached by Tab as well as by clicking.
QToolButton *reportPartTextButton(MaterialIcon icon) {
    auto *button = new QToolButton;
    button->setIcon(icon.icon(BrantelColors::accent));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// Writes the format reportPartTimeOf reads back, e.g. 7:05 becomes "07:05".
QString reportPartTimeText(QTime time) {
    return time.toString(QStringLiteral("HH:mm"));
}

} // namespace

std::optional<QTime> reportPartTimeOf(const std::optional<QString> &stored) {
    if (!stored)
        return std::nullopt;
    // Anything after a second colon is ignored, so "08:30:15" yields 08:30.
    const QStringList pieces = stored->split(QLatin1Char(':'));
    if (pieces.size() < 2)
        return std::nullopt;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = pieces.at(0).trimmed().toInt(&hourOk);
    const int minute = pieces.at(1).trimmed().toInt(&minuteOk);
    // QTime::isValid rejects out-of-range values such as "24:00" or "12:60", which then count as
    // no time.
    if (!hourOk || !minuteOk || !QTime::isValid(hour, minute, 0))
        return std::nullopt;
    return QTime(hour, minute);
}

// The defects are copied out of the part, so adding, editing or removing one changes nothing
// outside this page until save sends them. The time fields start from the stored texts through
// reportPartTimeOf.
ReportPartEditPage::ReportPartEditPage(ProviderContainer &container, Report report, Job job, QDate day,
                                       std::optional<ReportPart> part, QWidget *parent)
    : Page(parent), m_container(container), m_report(std::move(report)), m_job(std::move(job)), m_day(day),
      m_part(std::move(part)), m_defects(m_part ? m_part->errorDetails : QList<ErrorDetail>{}),
      m_form(new QWidget), m_partField(new AppDropdown), m_checked(new CountField), m_good(new CountField),
      m_defective(new CountField), m_reworked(new CountField), m_reworkedOk(new CountField), m_locked(new CountField),
      m_containerNumber(new AppFormTextField), m_serial(new AppFormTextField), m_batch(new AppFormTextField),
      m_delivery(new AppFormTextField), m_remarks(new AppMultiLineField),
      m_begin(new AppTimeField(QString(), m_part ? reportPartTimeOf(m_part->dateStart) : std::nullopt)),
      m_end(new AppTimeField(QString(), m_part ? reportPartTimeOf(m_part->dateEnd) : std::nullopt)),
      m_clearTimes(reportPartTextButton(MaterialIcons::clear)), m_addDefect(reportPartTextButton(MaterialIcons::add)),
      m_save(new AppPrimaryButton), m_cancel(new AppSecondaryButton) {
    setObjectName(QStringLiteral("ReportPartEditPage"));
    auto *formLayout = new QVBoxLayout(m_form);
    formLayout->setContentsMargins(16, 16, 16, 16);
    formLayout->setSpacing(12);
    // The build order fixes the m_sections indices that retranslate uses: part 0, quantities 1,
    // information 2, times 3, defects 4. Reordering these calls would mislabel the sections.
    formLayout->addWidget(buildPartSection());
    formLayout->addWidget(buildCountSection());
    formLayout->addWidget(buildInfoSection());
    formLayout->addWidget(buildTimeSection());
    formLayout->addWidget(buildDefectSection());
    formLayout->addStretch(1);

    auto *holder = new QWidget;
    auto *holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    // The form takes all stretch, so it fills the width unless resizeEvent caps it, and then it
    // stays at the left.
    holderLayout->addWidget(m_form, 1);
    holderLayout->addStretch(0);
    // The lambda starts save detached, and save itself returns at once while a save or defect edit
    // is running.
    m_scaffold = buildServiceFormFrame(this, holder, m_save, m_cancel,
                                       [this] { startDetached(save(), QStringLiteral("save work part")); });

    // Focusing the page puts the keyboard focus into the part dropdown.
    setFocusProxy(m_partField);
    // Labels, dropdown choices and the defect rows are set only in retranslate, which is
    // registered here for language changes.
    retranslateWith(this, [this] { retranslate(); });
}

QWidget *ReportPartEditPage::buildPartSection() {
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    if (m_part) {
        // The dropdown's values are indices into m_job.parts. The entry whose job part has the
        // stored partGuid is preselected, and if none matches, no value is set here.
        for (int i = 0; i < m_job.parts.size(); ++i) {
            if (m_job.parts.at(i).guid == m_part->partGuid) {
                m_partField->setValue(i);
                break;
            }
        }
    }
    // Adding a defect needs a chosen part, because its detail page is opened with that part's
    // error details.
    connect(m_partField, &AppDropdown::valueChosen, this, [this] { m_addDefect->setEnabled(selectedPart().has_value()); });
    layout->addWidget(m_partField);

    // The instruction dropdown and view exist only for a job with instructions. Otherwise they
    // stay null and selectedInstruction returns none.
    if (!m_job.checkInstructions.isEmpty()) {
        m_instructionField = new AppDropdown;
        m_instructionField->setObjectName(QStringLiteral("instructionField"));
        // -1 is the "none" choice that retranslate lists first.
        m_instructionField->setValue(-1);
        if (m_part && !m_part->checkInstructions.isEmpty()) {
            // Only the part's first instruction is matched, and partToSend writes back at most
            // one.
            const QString guid = m_part->checkInstructions.first().guid;
            for (int i = 0; i < m_job.checkInstructions.size(); ++i) {
                if (m_job.checkInstructions.at(i).guid == guid) {
                    m_instructionField->setValue(i);
                    break;
                }
            }
        }
        layout->addWidget(m_instructionField);
        m_instructionView = new CheckInstructionView(m_container);
        m_instructionView->setInstruction(m_job.id, selectedInstruction());
        connect(m_instructionField, &AppDropdown::valueChosen, this,
                [this] { m_instructionView->setInstruction(m_job.id, selectedInstruction()); });
        layout->addWidget(m_instructionView);
    }
    auto *section = new AppContainerWithTitle(QString(), body);
    m_sections << section;
    return section;
}

QWidget *ReportPartEditPage::buildCountSection() {
    auto *body = new QWidget;
    auto *grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(12);
    const ReportPart start = m_part.value_or(ReportPart{});
    const QList<std::pair<CountField *, qint64>> fields{{m_checked, start.countChecked},   {m_good, start.countOk},
                                                        {m_defective, start.countNotOk},  {m_reworked, start.countReworked},
                                                        {m_reworkedOk, start.countReworkedOk}, {m_locked, start.countFailed}};
    for (int i = 0; i < fields.size(); ++i) {
        fields.at(i).first->setCount(fields.at(i).second);
        // Two fields per row: index i goes to row i / 2, column i % 2. For example, Rework OK (i =
        // 4) lands at row 2, column 0.
        grid->addWidget(fields.at(i).first, i / 2, i % 2);
    }
    // Auto-fill starts on only when the part has no defective count, so a stored count is never
    // overwritten. textEdited fires only on user edits, not on fillDefectiveCount's setText, so
    // the first typed change turns auto-fill off for good.
    m_autoFill = m_defective->text().isEmpty();
    connect(m_checked, &QLineEdit::textChanged, this, [this] { fillDefectiveCount(); });
    connect(m_good, &QLineEdit::textChanged, this, [this] { fillDefectiveCount(); });
    connect(m_defective, &QLineEdit::textEdited, this, [this] { m_autoFill = false; });
    auto *section = new AppContainerWithTitle(QString(), body);
    m_sections << section;
    return section;
}

QWidget *ReportPartEditPage::buildInfoSection() {
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    if (m_part) {
        m_containerNumber->setText(m_part->partContainerNumber);
        m_serial->setText(m_part->partSerialNumber);
        m_batch->setText(m_part->partChargeNumber);
        m_delivery->setText(m_part->partDeliveryNumber);
        m_remarks->setText(m_part->partNotes);
    }
    m_remarks->setLineRange(3, 3);
    for (QWidget *field : std::initializer_list<QWidget *>{m_containerNumber, m_serial, m_batch, m_delivery, m_remarks})
        layout->addWidget(field);
    auto *section = new AppContainerWithTitle(QString(), body);
    m_sections << section;
    return section;
}

QWidget *ReportPartEditPage::buildTimeSection() {
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(m_begin, 1);
    row->addWidget(m_end, 1);
    layout->addLayout(row);
    layout->addWidget(m_clearTimes, 0, Qt::AlignLeft);
    connect(m_begin, &AppTimeField::timeChosen, this, [this](QTime time) {
        m_begin->setTime(time);
        showTimes();
    });
    connect(m_end, &AppTimeField::timeChosen, this, [this](QTime time) {
        m_end->setTime(time);
        showTimes();
    });
    connect(m_clearTimes, &QToolButton::clicked, this, [this] {
        // Clearing both times makes partToSend reset both stored times.
        m_begin->setTime(std::nullopt);
        m_end->setTime(std::nullopt);
        showTimes();
    });
    // Sets the clear button's first visibility from the times loaded from the part.
    showTimes();
    auto *section = new AppContainerWithTitle(QString(), body);
    m_sections << section;
    return section;
}

QWidget *ReportPartEditPage::buildDefectSection() {
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_defectRows = new QVBoxLayout;
    m_defectRows->setContentsMargins(0, 0, 0, 0);
    m_defectRows->setSpacing(0);
    layout->addLayout(m_defectRows);
    layout->addWidget(m_addDefect, 0, Qt::AlignLeft);
    // Mirrors the part preselected above; later changes come through valueChosen.
    m_addDefect->setEnabled(selectedPart().has_value());
    connect(m_addDefect, &QToolButton::clicked, this,
            [this] { startDetached(editDefect(std::nullopt), QStringLiteral("add defect")); });
    auto *section = new AppContainerWithTitle(QString(), body);
    m_sections << section;
    return section;
}

QString ReportPartEditPage::title() const {
    return m_part ? tr("Edit work part") : tr("Record work part");
}

void ReportPartEditPage::retranslate() {
    m_scaffold->titleBar()->setTitle(title());
    // The first section carries the page title, "Edit" or "Record" depending on whether a part was
    // given.
    m_sections.at(0)->setTitle(title());
    m_sections.at(1)->setTitle(tr("Quantities"));
    m_sections.at(2)->setTitle(tr("Additional Information"));
    m_sections.at(3)->setTitle(tr("Times"));
    m_sections.at(4)->setTitle(tr("Defects"));
    m_partField->setLabel(tr("Processed work part"));
    m_partField->setAccessibleName(tr("Processed work part"));
    QList<int> parts;
    for (int i = 0; i < m_job.parts.size(); ++i)
        parts << i;
    // Values are job part indices, and the lambda turns each into its name in the current
    // language.
    m_partField->setChoices(parts, [this](int i) { return jobPositionPartName(m_job.parts.at(i)); });
    if (m_instructionField) {
        m_instructionField->setLabel(tr("Inspection instruction (optional)"));
        m_instructionField->setAccessibleName(tr("Inspection instruction (optional)"));
        // -1 comes first so that "— none —" heads the list.
        QList<int> instructions{-1};
        for (int i = 0; i < m_job.checkInstructions.size(); ++i)
            instructions << i;
        m_instructionField->setChoices(instructions, [this](int i) {
            return i < 0 ? tr("— none —") : m_job.checkInstructions.at(i).displayName();
        });
    }
    m_checked->setLabel(tr("Checked"));
    m_good->setLabel(tr("Good parts (ok)"));
    m_defective->setLabel(tr("Defective (n.ok)"));
    m_reworked->setLabel(tr("Reworked"));
    m_reworkedOk->setLabel(tr("Rework OK"));
    m_locked->setLabel(tr("Locked"));
    const QList<std::pair<AppFormTextField *, QString>> texts{{m_containerNumber, tr("Container/HU number")},
                                                              {m_serial, tr("Serial number")},
                                                              {m_batch, tr("Batch number")},
                                                              {m_delivery, tr("Delivery Note number")}};
    for (const auto &[field, label] : texts) {
        field->setDecoration(appFieldDecoration(label));
        field->setAccessibleName(label);
    }
    m_remarks->setLabel(tr("Remarks"));
    m_begin->setLabel(tr("Begin"));
    m_end->setLabel(tr("End"));
    m_clearTimes->setText(tr("Clear times"));
    m_addDefect->setText(tr("Add defect"));
    m_save->setLabel(tr("Save"));
    m_cancel->setLabel(tr("Cancel"));
    // Defect rows contain translated texts ("Defect", "Remove", the summaries), so they are
    // rebuilt for the new language.
    showDefects();
}

std::optional<JobPositionPart> ReportPartEditPage::selectedPart() const {
    // Returns none both when nothing is chosen and when the index lies outside m_job.parts.
    const QVariant value = m_partField->value();
    if (!value.isValid())
        return std::nullopt;
    const int index = value.toInt();
    if (index < 0 || index >= m_job.parts.size())
        return std::nullopt;
    return m_job.parts.at(index);
}

std::optional<CheckInstruction> ReportPartEditPage::selectedInstruction() const {
    if (!m_instructionField)
        return std::nullopt;
    const QVariant value = m_instructionField->value();
    if (!value.isValid())
        return std::nullopt;
    const int index = value.toInt();
    // The "none" value -1 fails this range check, like any index past the list.
    if (index < 0 || index >= m_job.checkInstructions.size())
        return std::nullopt;
    return m_job.checkInstructions.at(index);
}

void ReportPartEditPage::fillDefectiveCount() {
    // After the user has typed in the defective field, the value stays as typed.
    if (!m_autoFill)
        return;
    bool checkedOk = false;
    bool goodOk = false;
    const qint64 checked = m_checked->text().trimmed().toLongLong(&checkedOk);
    const qint64 good = m_good->text().trimmed().toLongLong(&goodOk);
    // An empty or non-numeric checked or good field leaves the defective field unchanged.
    if (!checkedOk || !goodOk)
        return;
    const qint64 difference = checked - good;
    // Example: checked 100 and good 97 gives "3". Good 100 or more gives an empty field, which
    // counts as 0.
    const QString text = difference >= 1 ? QString::number(difference) : QString();
    if (m_defective->text() != text)
        m_defective->setText(text);
}

void ReportPartEditPage::showTimes() {
    m_clearTimes->setVisible(m_begin->time().has_value() || m_end->time().has_value());
}

void ReportPartEditPage::showDefects() {
    // As in showFiles, takeAt only detaches, so each row widget and item is deleted here.
    while (QLayoutItem *item = m_defectRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < m_defects.size(); ++i) {
        const ErrorDetail &defect = m_defects.at(i);
        auto *row = new QWidget;
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(0);
        const QString name = defect.fullName();
        // A defect with a locked (failed) count is drawn in the locked color and others in the
        // open-defect color. An unnamed defect shows "Defect".
        auto *entry = new AppListRow({MaterialIcons::warning,
                                      defect.countFailed > 0 ? ServiceColors::locked : ServiceColors::defectOpen,
                                      name.isEmpty() ? tr("Defect") : name, {errorDetailSummary(defect)}});
        // Rows capture their index i, which stays correct because every change to m_defects
        // rebuilds all rows.
        entry->setOnTap([this, i] { startDetached(editDefect(i), QStringLiteral("edit defect")); });
        rowLayout->addWidget(entry, 1);
        auto *remove = new QToolButton;
        remove->setIcon(MaterialIcons::delete_.icon(BrantelColors::iconGrey));
        remove->setToolTip(tr("Remove"));
        remove->setAccessibleName(tr("Remove"));
        connect(remove, &QToolButton::clicked, this, [this, i] { removeDefect(i); });
        rowLayout->addWidget(remove);
        m_defectRows->addWidget(row);
    }
}

void ReportPartEditPage::removeDefect(int index) {
    // An index outside m_defects is ignored.
    if (index < 0 || index >= m_defects.size())
        return;
    m_defects.removeAt(index);
    showDefects();
}

QCoro::Task<> ReportPartEditPage::editDefect(std::optional<int> index) {
    // Only one defect page can be open at a time, and none during a save.
    if (m_editingDefect || m_saving)
        co_return;
    const std::optional<JobPositionPart> part = selectedPart();
    if (!part) {
        AppSnackbar::show(this, tr("Please select a work part first."));
        co_return;
    }
    std::optional<ErrorDetail> defect;
    if (index) {
        // An index outside the list opens nothing.
        if (*index < 0 || *index >= m_defects.size())
            co_return;
        defect = m_defects.at(*index);
    }
    // The flag is set before the await, so save and further defect taps are refused while the
    // detail page is open.
    m_editingDefect = true;
    ObjectGuard guard(this);
    // Each wait on a task of its own statement: g++ 12 destroys temporaries of a co_await
    // expression twice.
    auto editing = pushFrom<ErrorDetail>(this, new ReportPartErrorDetailEditPage(part->errorDetails, defect));
    const std::optional<ErrorDetail> result = co_await editing;
    // If this page was destroyed while the detail page was open, it returns without touching any
    // member.
    if (!guard)
        co_return;
    m_editingDefect = false;
    // A detail page left without a result keeps the list as it was.
    if (!result)
        co_return;
    // The index is checked again against the current list. If it no longer fits, the edited defect
    // is appended instead.
    if (index && *index < m_defects.size())
        m_defects[*index] = *result;
    else
        m_defects.append(*result);
    showDefects();
}

ReportPart ReportPartEditPage::partToSend(const JobPositionPart &jobPart) {
    // Starting from the stored part keeps every field this page does not edit.
    ReportPart part = m_part.value_or(ReportPart{});
    if (!m_part) {
        if (m_newGuid.isEmpty())
            m_newGuid = generateUuidV4();
        part.guid = m_newGuid;
        // A new part takes the report's shift; an existing part keeps its own shift.
        part.shift = m_report.shift;
    }
    part.partGuid = jobPart.guid;
    part.partNumber1 = jobPart.partNumber1;
    part.partNumber2 = jobPart.partNumber2;
    part.description = jobPart.description;
    part.countChecked = m_checked->count();
    part.countOk = m_good->count();
    part.countNotOk = m_defective->count();
    part.countReworked = m_reworked->count();
    part.countReworkedOk = m_reworkedOk->count();
    part.countFailed = m_locked->count();
    // Texts are trimmed, so whitespace-only input is sent as empty.
    part.partContainerNumber = m_containerNumber->text().trimmed();
    part.partSerialNumber = m_serial->text().trimmed();
    part.partChargeNumber = m_batch->text().trimmed();
    part.partDeliveryNumber = m_delivery->text().trimmed();
    part.partNotes = m_remarks->text().trimmed();
    std::optional<QTime> begin = m_begin->time();
    std::optional<QTime> end = m_end->time();
    // Example: only begin 08:00 set gives both times "08:00", and only end 17:30 gives both
    // "17:30". Neither set clears both. The QTime() fallback is never reached, since at least one
    // time is set in this branch.
    if (!begin && !end) {
        part.dateStart.reset();
        part.dateEnd.reset();
    } else {
        part.dateStart = reportPartTimeText(begin.value_or(end.value_or(QTime())));
        part.dateEnd = reportPartTimeText(end.value_or(begin.value_or(QTime())));
    }
    part.errorDetails = m_defects;
    // At most one instruction is sent: the dropdown's current choice, or none.
    part.checkInstructions.clear();
    if (const std::optional<CheckInstruction> instruction = selectedInstruction())
        part.checkInstructions << *instruction;
    return part;
}

QCoro::Task<> ReportPartEditPage::save() {
    if (m_saving || m_editingDefect)
        co_return;
    const std::optional<JobPositionPart> jobPart = selectedPart();
    if (!jobPart) {
        AppSnackbar::show(this, tr("Please select a work part."));
        co_return;
    }
    // The form is disabled before the part is built and sent, so no field changes while the save
    // runs.
    setSaving(true);
    const ReportPart part = partToSend(*jobPart);
    ObjectGuard guard(this);
    bool saved = false;
    QString failure;
    try {
        auto saving = m_container.read(reportServiceProvider)->setReportPart(part, m_job.id, m_day);
        saved = co_await saving;
    } catch (...) {
        // failureText turns the caught exception into a message for the snackbar.
        failure = failureText(std::current_exception());
    }
    // If the page was destroyed during the request, nothing more is done.
    if (!guard)
        co_return;
    if (saved) {
        // Closing with true tells the opener that the server stored the part.
        close(true);
        co_return;
    }
    setSaving(false);
    // Example: a false answer without an exception shows "Save failed.", and a thrown error shows
    // "Save failed.: " followed by its text.
    AppSnackbar::show(this, failure.isEmpty() ? tr("Save failed.") : tr("Save failed.") + QStringLiteral(": ") + failure);
}

void ReportPartEditPage::setSaving(bool saving) {
    m_saving = saving;
    m_save->setBusy(saving);
    m_form->setEnabled(!saving);
}

QCoro::Task<bool> ReportPartEditPage::mayLeave() {
    // A save that ended after the user left could not bring the new part to the report page.
    if (m_saving)
        co_return false;
    // Otherwise the page leaves only if the user confirms discarding in the dialog titled with the
    // page title.
    auto asking = AppDialog::confirmDiscard(this, title());
    co_return co_await asking;
}

void ReportPartEditPage::resizeEvent(QResizeEvent *event) {
    Page::resizeEvent(event);
    // Example: at 1600 px wide the form is capped at 800 px and stays at the left. At 1400 px or
    // less it has no cap.
    m_form->setMaximumWidth(width() > reportPartEditWideWidth ? width() / 2 : QWIDGETSIZE_MAX);
}
