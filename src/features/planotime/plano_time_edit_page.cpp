/*
 * Runs the editor for one job-service or attendance entry of a single day, in the mode the page
 * was opened with. The constructor builds three titled sections of fields inside a stack of
 * loading view, error view and scrollable form, then starts load(). load reads the config, the
 * jobs on offer, the entry to edit or a fresh one and the service types, fills the fields and runs
 * the cascade that derives employees, activities and parts from the job. Picking a job or an
 * employee reruns the cascade, and every change that affects planoEditorFlags goes through
 * showVisibility. save turns the fields back into an entry, refuses incomplete ones, sends it and
 * closes the page with true; m_saving blocks picks, repeated saves and leaving in the meantime.
 */
#include "features/planotime/plano_time_edit_page.h"

#include "data/plano_time_providers.h"
#include "data/storage_providers.h"
#include "features/planotime/plano_time_actions.h"
#include "features/records/job_texts.h"
#include "features/records/report_texts.h"
#include "infrastructure/network/server_exceptions.h"
#include "l10n/l10n.h"
#include "models/clock.h"
#include "models/decimal_text.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "platform/xml/xml_values.h"
#include "ui_kit/components/app_bottom_action_bar.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_dropdown.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_loading.h"
#include "ui_kit/components/app_multi_line_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/dialogs/app_dialog.h"
#include "ui_kit/pickers/app_time_field.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/material_icons.h"
#include "ui_kit/support/left_aligned_scroll.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Wider than this, the form takes half the width at the top left.
constexpr int planoEditWideWidth = 1400;

// Shift values offered in the shift dropdown; load shows 1 when the entry's shift is none of them,
// e.g. a stored 3 is shown as 1.
const QList<qint64> planoEditShifts{1, 2, 4};
// Travel keys offered in the travel dropdown; entryFromForm writes "kmc" when none is chosen.
const QList<QString> planoEditTravelRoles{QStringLiteral("kmc"), QStringLiteral("kmp"), QStringLiteral("kma")};
// Result keys; showVisibility shows the defect field only while "notok" is chosen.
const QList<QString> planoEditResults{QStringLiteral("ok"), QStringLiteral("notok")};

// Seconds are always written as zero: 07:45:31 becomes "07:45:00", because the HH:mm format drops
// them before ":00" is appended.
QString planoEditTimeText(QTime time) {
    return time.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00");
}

// Hands the new column's layout back through the reference so each section builder can add its own
// fields; every section gets no margins and 12 px spacing.
QWidget *planoEditColumn(QVBoxLayout *&layout) {
    auto *body = new QWidget;
    layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    return body;
}

// The index the dropdown holds; none for no choice or one outside `size`.
std::optional<int> planoEditIndex(const AppDropdown *field, qsizetype size) {
    const QVariant value = field->value();
    // An invalid value means nothing is chosen.
    if (!value.isValid())
        return std::nullopt;
    const int index = value.toInt();
    // Rejects both -1, which runCascade and fetchTypesFor set for no choice, and indexes left over
    // from longer lists, e.g. value 3 with size 3; callers then use .at() without further checks.
    if (index < 0 || index >= size)
        return std::nullopt;
    return index;
}

} // namespace

PlanoTimeEditPage::PlanoTimeEditPage(ProviderContainer &container, PlanoEditMode mode, QDate date,
                                     std::optional<ReportPersonDetail> entry, QWidget *parent)
    : Page(parent), m_container(container), m_mode(mode), m_date(date), m_given(std::move(entry)),
      m_scaffold(new AppScaffold(QString(), nullptr)), m_modes(new QStackedWidget), m_loadError(new AppMessage),
      m_form(new QWidget), m_dateLabel(new AppText), m_jobField(new AppDropdown), m_employeeField(new AppDropdown),
      m_activityField(new AppDropdown), m_partField(new AppDropdown), m_shiftField(new AppDropdown),
      m_typeField(new AppDropdown), m_begin(new AppTimeField(QString(), std::nullopt)),
      m_end(new AppTimeField(QString(), std::nullopt)), m_timeNote(new AppText(QString(), AppTextVariant::light)),
      m_travelField(new AppDropdown), m_plate(new AppFormTextField), m_value(new AppFormTextField),
      m_resultField(new AppDropdown), m_defect(new AppMultiLineField), m_outOfOrder(new QCheckBox),
      m_reason(new AppMultiLineField), m_recommendations(new AppMultiLineField), m_remarks(new AppMultiLineField),
      m_ok(new AppPrimaryButton), m_cancel(new AppSecondaryButton) {
    // The page and every field get fixed object names, so each can be found by name.
    setObjectName(QStringLiteral("PlanoTimeEditPage"));
    DebugName::set(this, QStringLiteral("PlanoTimeEditPage"));
    const QList<std::pair<QWidget *, const char *>> names{
        {m_jobField, "jobField"},         {m_employeeField, "employeeField"}, {m_activityField, "activityField"},
        {m_partField, "partField"},       {m_shiftField, "shiftField"},       {m_typeField, "typeField"},
        {m_begin, "beginField"},          {m_end, "endField"},                {m_travelField, "travelField"},
        {m_plate, "plateField"},          {m_value, "valueField"},            {m_resultField, "resultField"},
        {m_defect, "defectField"},        {m_outOfOrder, "outOfOrderBox"},    {m_reason, "reasonField"},
        {m_recommendations, "recommendationsField"}, {m_remarks, "remarksField"}, {m_ok, "okButton"},
        {m_cancel, "cancelButton"}};
    for (const auto &[widget, name] : names)
        widget->setObjectName(QLatin1String(name));
    // The form gives the field its width; measuring thousands of job titles for a hint would not.
    m_jobField->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // At least 24 characters of width are kept for the job dropdown.
    m_jobField->setMinimumContentsLength(24);
    m_value->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_defect->setLineRange(2, 4);
    m_reason->setLineRange(2, 4);
    m_recommendations->setLineRange(2, 4);
    // Remarks get a larger line range than the other three text fields.
    m_remarks->setLineRange(6, 12);
    m_dateLabel->setAlignment(Qt::AlignCenter);
    m_timeNote->setWordWrap(true);

    auto *formLayout = new QVBoxLayout(m_form);
    formLayout->setContentsMargins(16, 16, 16, 16);
    formLayout->setSpacing(12);
    formLayout->addWidget(buildBaseSection());
    formLayout->addWidget(buildDataSection());
    formLayout->addWidget(buildDetailSection());
    // The stretch keeps the sections packed at the top when the form is taller than they are.
    formLayout->addStretch(1);
    QScrollArea *scroll = leftAlignedScroll(m_form);

    // The order of these three adds fixes the indexes used later: 0 loading, 1 error, 2 form.
    m_modes->addWidget(new AppLoading);
    m_modes->addWidget(m_loadError);
    m_modes->addWidget(scroll);
    m_scaffold->setBody(m_modes);
    // The OK and Cancel bar stays hidden until load succeeds, so nothing can be submitted from a
    // half-filled form.
    m_bar = new AppBottomActionBar({m_ok, m_cancel}, 0.5);
    m_bar->hide();
    m_scaffold->setBottomBar(m_bar);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scaffold);
    m_back = m_scaffold->titleBar()->setLeadingButton(MaterialIcons::arrow_back, QString());
    // Back and Cancel both go through Page::dismiss, which asks mayLeave before closing.
    connect(m_back, &QToolButton::clicked, this, &Page::dismiss);
    connect(m_cancel, &QPushButton::clicked, this, &Page::dismiss);

    // OK, Return in the plate or value field and the Ctrl shortcuts all start the same detached
    // save; save itself returns at once while a save runs, so repeated presses send only once.
    const auto submit = [this] { startDetached(save(), QStringLiteral("planotime:save entry")); };
    connect(m_ok, &QPushButton::clicked, this, submit);
    connect(m_plate, &QLineEdit::returnPressed, this, submit);
    connect(m_value, &QLineEdit::returnPressed, this, submit);
    // Ctrl with either the main Return key or the keypad Enter key submits.
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(keys, this);
        // The shortcut fires only while focus is on this page or one of its children.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, submit);
    }

    retranslateWith(this, [this] { retranslate(); });
    // Loading starts last, after every connection exists, so its results land on a fully wired
    // form.
    startDetached(load(), QStringLiteral("planotime:load editor"));
}

// The first section holds the date and the fields the cascade depends on; job and employee picks
// go through pickJob and pickEmployee, which rerun the cascade.
QWidget *PlanoTimeEditPage::buildBaseSection() {
    QVBoxLayout *layout = nullptr;
    QWidget *body = planoEditColumn(layout);
    for (QWidget *field : std::initializer_list<QWidget *>{m_dateLabel, m_jobField, m_employeeField, m_activityField,
                                                           m_partField, m_shiftField})
        layout->addWidget(field);
    // The dropdown's value is an index into m_jobs, as set by showJobChoices.
    connect(m_jobField, &AppDropdown::valueChosen, this, [this](const QVariant &value) { pickJob(value.toInt()); });
    connect(m_employeeField, &AppDropdown::valueChosen, this,
            [this](const QVariant &value) { pickEmployee(value.toInt()); });
    auto *section = new AppContainerWithTitle(QString(), body);
    m_sections << section;
    return section;
}

// The second section holds type, begin and end, the note about fixed times, travel, plate and
// value.
QWidget *PlanoTimeEditPage::buildDataSection() {
    QVBoxLayout *layout = nullptr;
    QWidget *body = planoEditColumn(layout);
    layout->addWidget(m_typeField);
    auto *times = new QHBoxLayout;
    times->setSpacing(12);
    times->addWidget(m_begin, 1);
    times->addWidget(m_end, 1);
    layout->addLayout(times);
    layout->addWidget(m_timeNote);
    layout->addWidget(m_travelField);
    layout->addWidget(m_plate);
    layout->addWidget(m_value);
    // The chosen type feeds planoEditorFlags through selectedType, so visibility is recomputed on
    // every type pick.
    connect(m_typeField, &AppDropdown::valueChosen, this, [this] { showVisibility(); });
    connect(m_begin, &AppTimeField::timeChosen, this, [this](QTime time) { m_begin->setTime(time); });
    connect(m_end, &AppTimeField::timeChosen, this, [this](QTime time) { m_end->setTime(time); });
    auto *section = new AppContainerWithTitle(QString(), body);
    m_sections << section;
    return section;
}

// The third section holds the result, the defect text, the out-of-order box with its reason and
// the free texts.
QWidget *PlanoTimeEditPage::buildDetailSection() {
    QVBoxLayout *layout = nullptr;
    QWidget *body = planoEditColumn(layout);
    for (QWidget *field : std::initializer_list<QWidget *>{m_resultField, m_defect, m_outOfOrder, m_reason,
                                                           m_recommendations, m_remarks})
        layout->addWidget(field);
    // The defect field depends on the result and the reason field on the checkbox, so both changes
    // recompute visibility.
    connect(m_resultField, &AppDropdown::valueChosen, this, [this] { showVisibility(); });
    connect(m_outOfOrder, &QCheckBox::toggled, this, [this] { showVisibility(); });
    auto *section = new AppContainerWithTitle(QString(), body);
    m_sections << section;
    return section;
}

// Each mode has its title; plain and recording inserts share one per kind.
QString PlanoTimeEditPage::title() const {
    switch (m_mode) {
    case PlanoEditMode::workInsert:
    case PlanoEditMode::recordingWorkInsert:
        return tr("Job service recording");
    case PlanoEditMode::workEdit:
        return tr("Edit job service recording");
    case PlanoEditMode::recordingWorkStart:
        return tr("Start job service recording");
    case PlanoEditMode::recordingWorkStop:
        return tr("Stop job service recording");
    case PlanoEditMode::presenceInsert:
    case PlanoEditMode::recordingPresenceInsert:
        return tr("Attendance recording");
    case PlanoEditMode::presenceEdit:
        return tr("Edit attendance recording");
    }
    // Reached only for a mode value outside the listed ones.
    return {};
}

// Empty unless loading failed, in which case it is the text the error view shows.
QString PlanoTimeEditPage::loadErrorText() const { return m_loadFailed ? m_loadError->text() : QString(); }

// The flags depend on mode, config, chosen type and job, so after changing any of these
// showVisibility must run again.
PlanoEditorFlags PlanoTimeEditPage::flags() const {
    return planoEditorFlags(m_mode, m_config, selectedType(), m_job);
}

// None when no type is chosen or when the held index no longer fits m_types after a refetch.
std::optional<ReportPersonDetailType> PlanoTimeEditPage::selectedType() const {
    const std::optional<int> index = planoEditIndex(m_typeField, m_types.size());
    return index ? std::optional(m_types.at(*index)) : std::nullopt;
}

QCoro::Task<> PlanoTimeEditPage::load() {
    // After each co_await the guard is checked, because the page may have been destroyed while
    // waiting; then nothing of it may be touched.
    ObjectGuard guard(this);
    const bool work = isWorkMode(m_mode);
    try {
        auto readingConfig = m_container.read(configStoreProvider.future());
        const ConfigStore config = co_await readingConfig;
        if (!guard)
            co_return;
        m_config = config;
        m_currentUserId = config.getInt(QStringLiteral("login.currentuserid"));
        // These flags ignore type and job; they only decide below whether the job list may be
        // limited to the schedule.
        const PlanoEditorFlags base = planoEditorFlags(m_mode, m_config, std::nullopt, std::nullopt);
        const std::shared_ptr<PlanoTimeService> service = m_container.read(planoTimeServiceProvider);
        QList<Job> jobs;
        if (work) {
            // The schedule limit applies only where the base data is writable and the config asks
            // for it.
            const bool onlyScheduled =
                base.baseDataWritable && m_config.getBool(QStringLiteral("zr.zrwkp.planotime.limittoschedule"));
            auto reading = service->getJobsWorkAvailable(m_date, onlyScheduled);
            jobs = co_await reading;
        } else {
            auto reading = service->getJobsPresenceAvailable(m_date);
            jobs = co_await reading;
        }
        if (!guard)
            co_return;
        // With no job to offer the page shows a snackbar and is discarded, never showing the form.
        if (jobs.isEmpty()) {
            AppSnackbar::show(this, work ? tr("There are no jobs available")
                                         : tr("No attendance cost object available."));
            discard();
            co_return;
        }
        m_jobs = jobs;
        showJobChoices();
        // Only the edit modes and the stop mode take over the given entry; inserts and starts
        // begin with a fresh entry of type key "work_time", even when an entry was passed.
        const bool editsGiven = m_mode == PlanoEditMode::workEdit || m_mode == PlanoEditMode::presenceEdit ||
                                m_mode == PlanoEditMode::recordingWorkStop;
        if (editsGiven && m_given) {
            m_entry = *m_given;
        } else {
            m_entry = ReportPersonDetail{};
            m_entry.detailType.key = QStringLiteral("work_time");
        }
        // m_job is derived from the entry's job id and the loaded jobs before the types are asked
        // for.
        m_job = Job::getBindable(m_entry.jobId, m_jobs);

        // The types on offer depend on mode, entry and date.
        auto readingTypes = service->getReportPersonDetailTypes(m_mode, m_entry, m_date);
        const ReportPersonDetailTypeList types = co_await readingTypes;
        if (!guard)
            co_return;
        m_types = types.detailTypes;

        m_shiftField->setValue(planoEditShifts.contains(m_entry.shift.shiftValue) ? m_entry.shift.shiftValue : 1);
        m_travelField->setValue(m_entry.employeeWayKmSelector.key);
        // Any result that is not "not ok", including an empty one, is shown as ok.
        m_resultField->setValue(m_entry.result.isNotOk() ? QStringLiteral("notok") : QStringLiteral("ok"));
        // Type keys match case-insensitively, e.g. "WORK_TIME" finds "work_time"; without a match
        // the first type is chosen, and -1 is chosen when there are no types.
        int typeIndex = m_types.isEmpty() ? -1 : 0;
        for (int i = 0; i < m_types.size(); ++i) {
            if (m_types.at(i).key.compare(m_entry.detailType.key, Qt::CaseInsensitive) == 0) {
                typeIndex = i;
                break;
            }
        }
        m_typeField->setValue(typeIndex);
        // A missing begin or end shows the current time without seconds.
        const QTime now = Clock::now().time();
        m_begin->setTime(planoEditorTimeOf(m_entry.employeeBegin, m_date).value_or(QTime(now.hour(), now.minute())));
        m_end->setTime(planoEditorTimeOf(m_entry.employeeEnd, m_date).value_or(QTime(now.hour(), now.minute())));
        // A value of 0 shows an empty field rather than "0".
        m_value->setText(m_entry.employeeValue != 0 ? shortestDecimal(m_entry.employeeValue) : QString());
        m_plate->setText(m_entry.employeeWayLicencePlate);
        m_remarks->setText(m_entry.description);
        m_defect->setText(m_entry.problems);
        m_reason->setText(m_entry.isOutOfOrderCause);
        m_recommendations->setText(m_entry.recommendations);
        m_outOfOrder->setChecked(m_entry.isOutOfOrder);
        // Selects the job row whose id equals that of m_job; no row is selected when none matches.
        for (int i = 0; i < m_jobs.size(); ++i) {
            if (m_jobs.at(i).id == m_job->id) {
                m_jobField->setValue(i);
                break;
            }
        }
        // The cascade starts from the entry's staff, or from the current user when the entry has
        // none (staff 0), as in a new entry.
        runCascade(m_entry.staffId != 0 ? m_entry.staffId : m_currentUserId);
    } catch (...) {
        if (!guard)
            co_return;
        m_loading = false;
        m_loadFailed = true;
        showLoadFailure();
        co_return;
    }
    // Only the successful path shows the form (index 2), the bar and the focus.
    m_loading = false;
    showVisibility();
    m_modes->setCurrentIndex(2);
    m_bar->show();
    focusFirstField();
}

// The text is set here each time, so retranslate can call this again in the new language.
void PlanoTimeEditPage::showLoadFailure() {
    m_loadError->setText(tr("The editor could not be loaded."));
    m_modes->setCurrentIndex(1);
    m_bar->hide();
}

// The choices are replaced before the values are set, since the values are indexes into the new
// lists; a cascade without an employee, activity or part sets -1, which reads as no choice.
void PlanoTimeEditPage::runCascade(qint64 employeeId) {
    m_cascade = planoJobCascade(m_mode, m_config, m_job, m_entry, employeeId, m_currentUserId);
    showChoices();
    m_employeeField->setValue(m_cascade.employee ? int(m_cascade.employees.indexOf(*m_cascade.employee)) : -1);
    m_activityField->setValue(m_cascade.activity ? int(m_cascade.activities.indexOf(*m_cascade.activity)) : -1);
    m_partField->setValue(m_cascade.part ? int(m_cascade.parts.indexOf(*m_cascade.part)) : -1);
    showVisibility();
}

void PlanoTimeEditPage::pickJob(int index) {
    // Ignored while a save runs, and for indexes outside the job list.
    if (m_saving || index < 0 || index >= m_jobs.size())
        return;
    // The employee is read before runCascade replaces the lists, so the chosen person is carried
    // over to the new job; the index refers to the old list.
    const std::optional<int> employee = planoEditIndex(m_employeeField, m_cascade.employees.size());
    m_job = m_jobs.at(index);
    m_jobField->setValue(index);
    runCascade(employee ? m_cascade.employees.at(*employee).id : m_currentUserId);
    // Types for the new job arrive later; fetchTypesFor drops the answer if the job has changed
    // again by then.
    startDetached(fetchTypesFor(*m_job), QStringLiteral("planotime:types of job"));
}

void PlanoTimeEditPage::pickEmployee(int index) {
    // Ignored while a save runs, and for indexes outside the current employee list.
    if (m_saving || index < 0 || index >= m_cascade.employees.size())
        return;
    m_employeeField->setValue(index);
    runCascade(m_cascade.employees.at(index).id);
}

QCoro::Task<> PlanoTimeEditPage::fetchTypesFor(Job job) {
    ObjectGuard guard(this);
    // The probe carries the new job and the type chosen now, so the service answers for that
    // combination.
    ReportPersonDetail probe;
    probe.jobId = job.id;
    if (const std::optional<ReportPersonDetailType> type = selectedType())
        probe.detailType = *type;
    try {
        auto reading = m_container.read(planoTimeServiceProvider)->getReportPersonDetailTypes(m_mode, probe, m_date);
        const ReportPersonDetailTypeList types = co_await reading;
        // An answer for a job the user has left again would offer the wrong types.
        if (!guard || !m_job || m_job->id != job.id)
            co_return;
        m_types = types.detailTypes;
        showChoices();
        // After a refetch the first type is chosen and the earlier pick is dropped.
        m_typeField->setValue(m_types.isEmpty() ? -1 : 0);
        showVisibility();
    } catch (...) {
        // The types offered before stay; the save still checks that one is chosen.
    }
}

void PlanoTimeEditPage::showJobChoices() {
    QList<int> jobs;
    for (int i = 0; i < m_jobs.size(); ++i)
        jobs << i;
    // The choices are indexes into m_jobs, shown as job number and title.
    m_jobField->setChoices(jobs, [this](int i) { return jobNumberAndTitle(m_jobs.at(i)); });
}

void PlanoTimeEditPage::showChoices() {
    QList<int> employees;
    for (int i = 0; i < m_cascade.employees.size(); ++i)
        employees << i;
    m_employeeField->setChoices(employees, [this](int i) { return m_cascade.employees.at(i).name; });
    QList<int> activities;
    for (int i = 0; i < m_cascade.activities.size(); ++i)
        activities << i;
    m_activityField->setChoices(activities, [this](int i) { return m_cascade.activities.at(i).nameAndCcmName(); });
    // The part list starts with -1 for no part; planoEditIndex turns that -1 into none when the
    // entry is built.
    QList<int> parts{-1};
    for (int i = 0; i < m_cascade.parts.size(); ++i)
        parts << i;
    m_partField->setChoices(parts,
                            [this](int i) { return i < 0 ? tr("— none —") : jobPositionPartName(m_cascade.parts.at(i)); });
    // Shift, travel and result choices are the values and keys themselves, not indexes into a
    // list.
    m_shiftField->setChoices(planoEditShifts, [](qint64 value) { return shiftName(Shift{value}); });
    QList<int> types;
    for (int i = 0; i < m_types.size(); ++i)
        types << i;
    m_typeField->setChoices(types, [this](int i) { return m_types.at(i).name; });
    m_travelField->setChoices(planoEditTravelRoles,
                              [](const QString &key) { return travelKmSelectorTypeName(TravelKmSelectorType{key}); });
    m_resultField->setChoices(planoEditResults,
                              [](const QString &key) { return resultName(ReportPersonDetailResult{key}); });
}

void PlanoTimeEditPage::showVisibility() {
    const PlanoEditorFlags shown = flags();
    m_jobField->setEnabled(shown.baseDataWritable);
    // Employee and activity are hidden while the cascade offers none.
    m_employeeField->setVisible(!m_cascade.employees.isEmpty());
    m_employeeField->setEnabled(shown.employeeWritable);
    m_activityField->setVisible(!m_cascade.activities.isEmpty());
    m_activityField->setEnabled(shown.baseDataWritable);
    m_partField->setVisible(shown.partVisible);
    m_shiftField->setVisible(shown.shiftVisible);
    for (AppTimeField *field : {m_begin, m_end}) {
        field->setVisible(shown.timeVisible);
        field->setEnabled(shown.timeWritable);
    }
    // The note appears only when times are shown but cannot be changed.
    m_timeNote->setVisible(shown.timeVisible && !shown.timeWritable);
    m_travelField->setVisible(shown.travelVisible);
    m_plate->setVisible(shown.travelVisible);
    m_value->setVisible(shown.valueVisible);
    m_resultField->setVisible(shown.resultVisible);
    m_defect->setVisible(shown.resultVisible && m_resultField->value().toString() == QLatin1String("notok"));
    // The reason field follows the checkbox alone, whatever the flags say.
    m_reason->setVisible(m_outOfOrder->isChecked());
}

// Focuses the first field, in form order, that is visible and enabled, and makes it the page's
// focus proxy so focus given to the page goes there.
void PlanoTimeEditPage::focusFirstField() {
    for (QWidget *field : std::initializer_list<QWidget *>{
             m_jobField, m_employeeField, m_activityField, m_partField, m_shiftField, m_typeField, m_begin, m_end,
             m_travelField, m_plate, m_value, m_resultField, m_defect, m_outOfOrder, m_reason, m_recommendations,
             m_remarks}) {
        // Visibility is checked relative to the form, so the test holds even before the page
        // itself is on screen.
        if (field->isVisibleTo(m_form) && field->isEnabled()) {
            field->setFocus(Qt::OtherFocusReason);
            setFocusProxy(field);
            return;
        }
    }
}

ReportPersonDetail PlanoTimeEditPage::entryFromForm() const {
    // Starts from the loaded entry, so every value the form does not show carries over unchanged.
    ReportPersonDetail entry = m_entry;
    entry.reportDate = xmlDay(m_date);
    if (m_job) {
        entry.jobId = m_job->id;
        entry.jobNumber = m_job->jobNumber;
    }
    // Without a shift chosen the entry gets shift 1.
    entry.shift = Shift{m_shiftField->value().isValid() ? m_shiftField->value().toLongLong() : 1};
    const std::optional<int> part = planoEditIndex(m_partField, m_cascade.parts.size());
    // The part GUID to save is left to planoPartGuidToSave, which sees the old entry, the job, the
    // parts on offer and the chosen part, if any.
    entry.partGuid = planoPartGuidToSave(m_entry, entry.jobId, m_cascade.parts,
                                         part ? std::optional(m_cascade.parts.at(*part)) : std::nullopt);
    const std::optional<int> activity = planoEditIndex(m_activityField, m_cascade.activities.size());
    // Without an activity chosen, both GUID and name are saved empty.
    entry.personGroupGuid = activity ? m_cascade.activities.at(*activity).guid : QString();
    entry.personGroupName = activity ? m_cascade.activities.at(*activity).name : QString();
    entry.detailType = selectedType().value_or(ReportPersonDetailType{});
    entry.description = m_remarks->text();
    entry.employeeValue = planoEditorValueOf(m_value->text());
    entry.employeeWayLicencePlate = m_plate->text();
    entry.employeeWayKmSelector.key =
        m_travelField->value().isValid() ? m_travelField->value().toString() : QStringLiteral("kmc");
    // Without an employee picked the entry stays with whom it belongs to: staff 0 would book a
    // colleague's entry on the editing user.
    const std::optional<int> employee = planoEditIndex(m_employeeField, m_cascade.employees.size());
    entry.staffId = employee ? m_cascade.employees.at(*employee).id : m_entry.staffId;
    // With no result chosen the key is an empty string.
    entry.result.resultKey = m_resultField->value().toString();
    entry.problems = m_defect->text();
    entry.isOutOfOrder = m_outOfOrder->isChecked();
    entry.isOutOfOrderCause = m_reason->text();
    entry.recommendations = m_recommendations->text();

    // A start records now as begin and no end; a stop keeps the begin field and records now as
    // end; other modes take both fields, with now for a missing one. E.g. a stop at 16:20:45 with
    // begin 08:00 gives "08:00:00" and "16:20:00".
    const QTime now = Clock::now().time();
    const QString nowText = planoEditTimeText(now);
    const QString beginText = planoEditTimeText(m_begin->time().value_or(now));
    const QString endText = planoEditTimeText(m_end->time().value_or(now));
    switch (m_mode) {
    case PlanoEditMode::recordingWorkStart:
        entry.employeeBegin = nowText;
        entry.employeeEnd.clear();
        break;
    case PlanoEditMode::recordingWorkStop:
        entry.employeeBegin = beginText;
        entry.employeeEnd = nowText;
        break;
    default:
        entry.employeeBegin = beginText;
        entry.employeeEnd = endText;
        break;
    }
    return entry;
}

QCoro::Task<> PlanoTimeEditPage::save() {
    // Does nothing before the form is shown or while a save runs.
    if (!showsForm() || m_saving)
        co_return;
    const ReportPersonDetail entry = entryFromForm();
    // Each refusal shows its message and nothing is sent; the form stays as it was.
    if (const std::optional<PlanoSaveRefusal> refusal = planoSaveRefusal(m_mode, m_job.has_value(), entry)) {
        switch (*refusal) {
        case PlanoSaveRefusal::noJob:
            AppSnackbar::show(this, tr("Please select a job."));
            break;
        case PlanoSaveRefusal::endBeforeBegin:
            AppSnackbar::show(this, tr("The end time must be after the start time."));
            break;
        case PlanoSaveRefusal::noActivity:
            AppSnackbar::show(this, tr("Please specify the activity."));
            break;
        case PlanoSaveRefusal::noType:
            AppSnackbar::show(this, tr("Please enter the type of service."));
            break;
        }
        co_return;
    }
    // The form is disabled and OK shown busy before the first await, so no edit or pick can change
    // the entry while it is sent.
    setSaving(true);
    ObjectGuard guard(this);
    const std::shared_ptr<PlanoTimeService> service = m_container.read(planoTimeServiceProvider);
    try {
        auto saving = service->setReportPersonDetail(entry);
        co_await saving;
    } catch (const AccountingLockedException &) {
        if (!guard)
            co_return;
        setSaving(false);
        AppSnackbar::show(this, tr("This month has already been accounted for. Times can no longer be recorded, "
                                   "changed or deleted."));
        co_return;
    } catch (...) {
        if (!guard)
            co_return;
        setSaving(false);
        AppSnackbar::show(this, tr("Error transferring the service data."));
        co_return;
    }
    // Job time is saved now: a failed attendance start must not keep the page open, where OK
    // would record a second running entry.
    std::exception_ptr attendanceFailure;
    // Only when starting a recording with the presence cost carrier enabled; the day is read first
    // so a second attendance is not started when one already runs.
    if (m_mode == PlanoEditMode::recordingWorkStart &&
        m_config.getBool(QStringLiteral("login.presencecostcarrierenabled"))) {
        try {
            auto reading = service->getReportPersonsDetailsList(m_date);
            const ReportPersonsDetailList day = co_await reading;
            if (!PlanoTimeService::isRunningPresence(day)) {
                auto starting = service->recordingStartPresence(day, m_date, entry.employeeBegin);
                co_await starting;
            }
        } catch (...) {
            // The failure is kept rather than thrown, and shown once the page's state is settled.
            attendanceFailure = std::current_exception();
        }
    }
    if (!guard)
        co_return;
    if (attendanceFailure)
        AppSnackbar::show(this, planoActionFailureText(attendanceFailure));
    // m_saving is cleared directly, without re-enabling the form, because the page closes now;
    // true tells the opener that an entry was saved.
    m_saving = false;
    close(true);
}

void PlanoTimeEditPage::setSaving(bool saving) {
    m_saving = saving;
    m_ok->setBusy(saving);
    m_form->setEnabled(!saving);
}

QCoro::Task<bool> PlanoTimeEditPage::mayLeave() {
    // A page still loading or failed has nothing to lose and may always go.
    if (m_loading || m_loadFailed)
        co_return true;
    // A save that ends after the page left could not tell the opener to reload.
    if (m_saving)
        co_return false;
    // Otherwise the user confirms discarding the form; the answer decides.
    auto asking = AppDialog::confirmDiscard(this, tr("Performance recording editor"));
    const bool leave = co_await asking;
    co_return leave;
}

void PlanoTimeEditPage::retranslate() {
    m_scaffold->titleBar()->setTitle(title());
    const QString back = tr("Back");
    m_back->setAccessibleName(back);
    m_back->setToolTip(back);
    DebugName::set(m_back, debugLabel("IconButton", back));
    // The sections are titled by index in the order the constructor built them.
    m_sections.at(0)->setTitle(tr("Date, cost center, and activity"));
    m_sections.at(1)->setTitle(tr("Service data"));
    m_sections.at(2)->setTitle(tr("Service details"));
    // The date is shown with its weekday in the active language's locale.
    m_dateLabel->setText(ActiveLanguage::instance().locale().toString(m_date, QStringLiteral("dddd, dd. MM. yyyy")));
    const QList<std::pair<AppDropdown *, QString>> dropdowns{
        {m_jobField, isWorkMode(m_mode) ? tr("Job") : tr("Attendance")},
        {m_employeeField, tr("Employee")},
        {m_activityField, tr("Activity")},
        {m_partField, tr("Job part")},
        {m_shiftField, tr("Shift")},
        {m_typeField, tr("Type of service")},
        {m_travelField, tr("Travel")},
        {m_resultField, tr("Result")}};
    for (const auto &[field, label] : dropdowns) {
        field->setLabel(label);
        field->setAccessibleName(label);
    }
    m_begin->setLabel(tr("Begin"));
    m_begin->setAccessibleName(tr("Begin"));
    m_end->setLabel(tr("End"));
    m_end->setAccessibleName(tr("End"));
    m_timeNote->setText(tr("Times cannot be changed afterwards."));
    for (const auto &[field, label] :
         {std::pair{m_plate, tr("License Plate")}, std::pair{m_value, tr("Value")}}) {
        field->setDecoration(appFieldDecoration(label));
        field->setAccessibleName(label);
    }
    const QList<std::pair<AppMultiLineField *, QString>> texts{{m_defect, tr("Defect Description")},
                                                               {m_reason, tr("Reason for Deactivation")},
                                                               {m_recommendations, tr("Recommendations")},
                                                               {m_remarks, tr("Remarks")}};
    for (const auto &[field, label] : texts) {
        field->setLabel(label);
        field->setAccessibleName(label);
    }
    m_outOfOrder->setText(tr("System Out of Operation"));
    // The OK label is the same in every language.
    m_ok->setLabel(QStringLiteral("OK"));
    m_cancel->setLabel(tr("Cancel"));
    DebugName::set(m_ok, debugLabel("AppPrimaryButton", m_ok->label()));
    DebugName::set(m_cancel, debugLabel("AppSecondaryButton", m_cancel->text()));
    // The choices are rebuilt because their labels, e.g. "— none —" and shift names, are
    // translated.
    showJobChoices();
    showChoices();
    // The error text is set again in the new language if loading failed.
    if (m_loadFailed)
        showLoadFailure();
}

void PlanoTimeEditPage::resizeEvent(QResizeEvent *event) {
    Page::resizeEvent(event);
    // Beyond 1400 px the form is capped at half the page, e.g. 1600 wide gives at most 800; at
    // 1400 or less it may use all of it.
    m_form->setMaximumWidth(width() > planoEditWideWidth ? width() / 2 : QWIDGETSIZE_MAX);
}
