/*
 * Shows today's jobs from todaysScheduleProvider in a titled box: a date line, a header of type,
 * job and service, then one row per job, or a single message while loading, on failure or when
 * there are no jobs. The constructor sets up three triggers: the auth watcher, the schedule
 * watcher and the language hook. Each ends in rebuild, which throws the whole body away and builds
 * it again from the last stored AsyncValue and the m_allowService flag, so the order in which the
 * triggers arrive does not matter. Rows get a tap handler, leading to the service section, only
 * while the logged-in user has the service right.
 */
#include "features/calendar/schedule_widget.h"

#include "data/calendar_providers.h"
#include "features/login/auth_controller.h"
#include "features/records/job_texts.h"
#include "features/shell/shell_navigation.h"
#include "l10n/l10n.h"
#include "models/clock.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/grid/app_grid_group_row.h"
#include "ui_kit/grid/app_grid_header.h"
#include "ui_kit/grid/app_grid_row.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QVBoxLayout>

namespace {

// Third setting of the type column, which holds only the clock icon; the other two columns pass
// just a label and a number.
constexpr int scheduleTypeWidth = 32;

// Trimmed first text, or the trimmed second when the first is blank: location "  " and client "
// Acme " give "Acme". Both blank give an empty string.
QString scheduleFirstNonBlank(const QString &first, const QString &second) {
    const QString trimmed = first.trimmed();
    return trimmed.isEmpty() ? second.trimmed() : trimmed;
}

// Three cells per job: a clock icon, the job number over the location or client, and the service
// line over the CCM item. A blank job number falls back to the job title or its placeholder.
AppGridRow::Cells scheduleCells(const Job &job) {
    QStringList service;
    // Blank parts are skipped before joining with a middle dot, so "Team A" and "" give "Team A"
    // with no dangling separator.
    for (const QString &part : {job.personGroupName.trimmed(), job.workName.trimmed()}) {
        if (!part.isEmpty())
            service << part;
    }
    const QString number = job.jobNumber.trimmed();
    return {
        AppGridCell::Content::custom(
            [] { return new IconLabel(MaterialIcons::access_time, 20, BrantelColors::iconGrey); }),
        AppGridCell::Content(number.isEmpty() ? jobTitleOrPlaceholder(job) : number,
                             scheduleFirstNonBlank(job.locationName, job.clientName)),
        AppGridCell::Content(service.join(QStringLiteral(" \u00b7 ")), job.ccmItemName.trimmed()),
    };
}

} // namespace

ScheduleWidget::ScheduleWidget(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_body(new QVBoxLayout) {
    // The body widget takes over m_body here; the box then holds the body, so the whole tree hangs
    // off this widget.
    auto *body = new QWidget;
    body->setLayout(m_body);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(0);
    m_box = new AppContainerWithTitle(QString(), body, 0);
    // The fixed height keeps the card the same size whether it shows one message or many rows.
    m_box->setFixedBoxHeight(boxHeight);
    DebugName::set(this, QStringLiteral("ScheduleWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);

    // Only a change of the service right triggers a rebuild; further auth states with the same
    // right leave the rows alone. A missing user counts as having no right.
    m_container.watch(this, authControllerProvider, [this](const AuthState &state) {
        const bool allowService = state.user && state.user->allowService;
        if (allowService == m_allowService)
            return;
        m_allowService = allowService;
        rebuild();
    });
    // Every schedule state, loading included, is stored, and the body is rebuilt from it.
    m_container.watch(this, todaysScheduleProvider, [this](const AsyncValue<QList<Job>> &value) { showSchedule(value); });
    // The title and the body both carry translated texts, so a language change rebuilds the rows
    // as well.
    retranslateWith(this, [this] {
        m_box->setTitle(tr("Todays assignments"));
        rebuild();
    });
}

void ScheduleWidget::showSchedule(const AsyncValue<QList<Job>> &value) {
    m_value = value;
    rebuild();
}

void ScheduleWidget::rebuild() {
    // takeAt(0) is repeated until the layout is empty. Deleting each widget removes the old date,
    // header, rows and message. m_rows is cleared right after because the rows it points to are
    // gone.
    while (QLayoutItem *item = m_body->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_rows.clear();
    m_message.clear();
    const auto showMessage = [this](const QString &text) {
        m_message = text;
        m_body->addWidget(new AppMessage(text));
    };
    // Loading and error return before the date and header are added, so these states show only
    // their message.
    if (m_value.isLoading()) {
        showMessage(tr("The data is being loaded..."));
        return;
    }
    if (m_value.hasError()) {
        showMessage(tr("Assignments could not be loaded."));
        return;
    }

    // The date shows weekday, day, month name and year, formatted in the active language's locale.
    const QString today = ActiveLanguage::instance().locale().toString(Clock::today(), QStringLiteral("dddd, d. MMMM yyyy"));
    auto *date = new AppGridGroupRow(today);
    date->setObjectName(QStringLiteral("scheduleDate"));
    m_body->addWidget(date);
    const QList<AppGridColumn> columns{
        {tr("Type"), 1, scheduleTypeWidth}, {tr("Job / Assignment"), 5}, {tr("Service"), 4}};
    auto *header = new AppGridHeader(columns);
    m_body->addWidget(header);
    header->setAlwaysTable();

    const QList<Job> &jobs = m_value.value();
    // An empty list still shows the date and the header, with the message below them.
    if (jobs.isEmpty()) {
        showMessage(tr("No assignments available"));
        return;
    }
    for (const Job &job : jobs) {
        auto *row = new AppGridRow(columns, scheduleCells(job));
        row->setAlwaysTable();
        // Without the service right, rows get no tap handler at all.
        if (m_allowService) {
            // The navigator is read when the row is tapped, not when the row is built.
            row->setOnTap([this] { m_container.read(shellNavigationProvider)->go(QStringLiteral("/service")); });
        }
        m_rows << row;
        m_body->addWidget(row);
    }
}
