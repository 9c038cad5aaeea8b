/*
 * Builds the page that files one absence request. Both days start at today. The start can lie from
 * 1 January of the previous year, and the end from the start, up to 1 January two years ahead.
 * `setStart` and `setEnd` keep end ≥ start, and `refresh` pushes the days, ranges and day count
 * back into the fields. `send` locks the inputs, awaits the service, and then either closes with
 * true or unlocks and shows a snackbar. Cancelling, and `mayLeave` when there is unsaved input or
 * a request in flight, ask through the discard dialog.
 */
#include "features/awaytimes/away_time_request_page.h"

#include "data/awaytimes_providers.h"
#include "features/awaytimes/away_time_figures.h"
#include "l10n/l10n.h"
#include "models/clock.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_bottom_action_bar.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_multi_line_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/dialogs/app_dialog.h"
#include "ui_kit/pickers/app_date_field.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/material_icons.h"

#include <QKeySequence>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// For example, a start of 2025-06-10 allows 2024-01-01 to 2027-01-01.
QDate awayRequestFirstDay(QDate start) { return QDate(start.year() - 1, 1, 1); }
QDate awayRequestLastDay(QDate start) { return QDate(start.year() + 2, 1, 1); }

} // namespace

AwayTimeRequestPage::AwayTimeRequestPage(ProviderContainer &container, AwayTimeRequestOption option, QWidget *parent)
    : Page(parent), m_container(container), m_option(std::move(option)), m_initial(Clock::today()),
      m_start(m_initial), m_end(m_initial), m_scaffold(new AppScaffold(QString(), nullptr)),
      m_section(nullptr), m_heading(new AppHeading),
      m_startField(new AppDateField(QString(), m_start, awayRequestFirstDay(m_start), awayRequestLastDay(m_start))),
      m_endField(new AppDateField(QString(), m_end, m_start, awayRequestLastDay(m_start))), m_dayCount(new AppText),
      m_description(new AppMultiLineField), m_send(new AppPrimaryButton), m_cancel(new AppSecondaryButton) {
    setObjectName(QStringLiteral("AwayTimeRequestPage"));
    DebugName::set(this, QStringLiteral("AwayTimeRequestPage"));
    m_startField->setObjectName(QStringLiteral("startField"));
    m_endField->setObjectName(QStringLiteral("endField"));
    m_dayCount->setObjectName(QStringLiteral("dayCount"));
    m_description->setObjectName(QStringLiteral("descriptionField"));
    m_description->setLineRange(2, 4);
    m_send->setObjectName(QStringLiteral("sendButton"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));

    auto *fields = new QWidget;
    auto *column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(m_heading);
    column->addWidget(m_startField);
    column->addWidget(m_endField);
    column->addWidget(m_dayCount);
    column->addWidget(m_description);
    m_section = new AppContainerWithTitle(QString(), fields);

    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(12, 12, 12, 12);
    contentLayout->addWidget(m_section);
    contentLayout->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area itself never takes keyboard focus, so Tab moves between the fields.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    m_scaffold->setBody(scroll);
    m_scaffold->setBottomBar(new AppBottomActionBar({m_send, m_cancel}));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scaffold);
    m_back = m_scaffold->titleBar()->setLeadingButton(MaterialIcons::arrow_back, QString());
    connect(m_back, &QToolButton::clicked, this, &Page::dismiss);

    connect(m_startField, &AppDateField::dateChosen, this, &AwayTimeRequestPage::setStart);
    connect(m_endField, &AppDateField::dateChosen, this, &AwayTimeRequestPage::setEnd);
    connect(m_send, &QPushButton::clicked, this, [this] { startDetached(send(), QStringLiteral("awaytimes:send")); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { startDetached(cancel(), QStringLiteral("awaytimes:cancel")); });
    // Return and the keypad's Enter, each with Ctrl, both send. The shortcut context makes them
    // work while focus is anywhere inside the page, including in the description.
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] { startDetached(send(), QStringLiteral("awaytimes:send")); });
    }
    setFocusProxy(m_startField);
    retranslateWith(this, [this] { retranslate(); });
    // Fills the day count and the field ranges before the first retranslation needs them.
    refresh();
}

void AwayTimeRequestPage::setStart(QDate day) {
    // Edits are ignored while a request is in flight, which keeps the sent days equal to the shown
    // ones.
    if (m_sending || !day.isValid())
        return;
    m_start = day;
    // An end before the new start is pulled up to it. For example, a start of the 10th with an end
    // on the 8th moves the end to the 10th.
    if (m_end < m_start)
        m_end = m_start;
    refresh();
}

void AwayTimeRequestPage::setEnd(QDate day) {
    if (m_sending || !day.isValid())
        return;
    // An end chosen before the start is clamped to the start.
    m_end = day < m_start ? m_start : day;
    refresh();
}

QString AwayTimeRequestPage::description() const { return m_description->text(); }

bool AwayTimeRequestPage::hasUnsavedInput() const {
    // After a successful send nothing counts as unsaved. Before that, a non-blank description or
    // either day moved away from today does. Moving a day away and back to today does not count.
    return !m_sent && (!description().trimmed().isEmpty() || m_start != m_initial || m_end != m_initial);
}

QString AwayTimeRequestPage::dayCountText() const { return m_dayCount->text(); }

void AwayTimeRequestPage::refresh() {
    // The start's range is recomputed around the new start, so choosing a date in another year
    // shifts the allowed window.
    m_startField->setRange(awayRequestFirstDay(m_start), awayRequestLastDay(m_start));
    m_startField->setDate(m_start);
    m_endField->setRange(m_start, awayRequestLastDay(m_start));
    m_endField->setDate(m_end);
    // For example, the 10th to the 14th gives "Requested days: 5".
    m_dayCount->setText(tr("Requested days: ") + QString::number(requestedDayCount(m_start, m_end)));
}

void AwayTimeRequestPage::retranslate() {
    const QString title = m_option.name + QLatin1Char(' ') + m_option.verb;
    m_scaffold->titleBar()->setTitle(title);
    m_section->setTitle(title);
    m_heading->setText(m_option.name);
    m_startField->setLabel(tr("Start of absence"));
    m_endField->setLabel(tr("End of absence"));
    m_description->setLabel(tr("Description"));
    m_send->setLabel(tr("Send request"));
    m_cancel->setLabel(tr("Cancel"));
    const QString back = tr("Back");
    m_back->setAccessibleName(back);
    m_back->setToolTip(back);
    // The debug names are rebuilt from the translated labels, so they change with the language.
    DebugName::set(m_back, debugLabel("IconButton", back));
    DebugName::set(m_send, debugLabel("AppPrimaryButton", m_send->label()));
    DebugName::set(m_cancel, debugLabel("AppSecondaryButton", m_cancel->text()));
    refresh();
}

QCoro::Task<> AwayTimeRequestPage::send() {
    // Stops a second send, whether from the button or a shortcut, while one is running or after
    // one succeeded.
    if (m_sending || m_sent)
        co_return;
    m_sending = true;
    m_send->setBusy(true);
    m_startField->setEnabled(false);
    m_endField->setEnabled(false);
    m_description->setReadOnly(true);
    // The container outlives the page: a request the server took invalidates the months even when
    // the page has gone meanwhile.
    ProviderContainer &container = m_container;
    // The guard is checked after the await, because the page can be closed while the request is on
    // its way.
    ObjectGuard guard(this);
    bool taken = false;
    try {
        const std::shared_ptr<AwaytimesService> service = container.read(awaytimesServiceProvider);
        taken = co_await service->sendAwaytimeRequest(m_option.group, m_option.categoryId, m_start, m_end,
                                                      description().trimmed());
    } catch (...) {
        taken = false;
    }
    if (taken)
        container.invalidate(awayTimesProvider);
    if (!guard)
        co_return;
    m_sending = false;
    if (taken) {
        // `m_sent` is set before closing, so from here on `hasUnsavedInput` is false and leaving
        // does not ask.
        m_sent = true;
        close(true);
        co_return;
    }
    // A refusal unlocks every input and keeps the entered days and description for another try.
    m_send->setBusy(false);
    m_startField->setEnabled(true);
    m_endField->setEnabled(true);
    m_description->setReadOnly(false);
    AppSnackbar::show(this, tr("The request could not be sent."));
}

QCoro::Task<> AwayTimeRequestPage::cancel() {
    ObjectGuard guard(this);
    // The guard is checked because the page can go while the dialog is open.
    const bool leave = co_await AppDialog::confirmDiscard(this);
    if (guard && leave)
        discard();
}

QCoro::Task<bool> AwayTimeRequestPage::mayLeave() {
    // While a request is in flight the user is asked even with no unsaved input.
    if (!hasUnsavedInput() && !m_sending)
        co_return true;
    co_return co_await AppDialog::confirmDiscard(this);
}
