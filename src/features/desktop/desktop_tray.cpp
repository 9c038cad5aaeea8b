/*
 * Drives the system tray icon: its menu (attendance, open window, quit), tooltip, image, pop-up
 * messages, and what closing the window does. Watched providers fill m_situation with login,
 * permission, lock state and today's time entries. render() turns that into m_status through
 * trayStatus and applies it to the icon and menu, on each change and once a minute.
 * closeRequested() and requestQuit() send quitting through hideToNotificationArea,
 * askBeforeQuitting or endProgram. endProgram sets m_quitApproved so that the next close is let
 * through.
 */
#include "features/desktop/desktop_tray.h"

#include "data/plano_time_providers.h"
#include "data/preference_flag.h"
#include "features/desktop/tray_icon_image.h"
#include "features/lock/app_lock_controller.h"
#include "features/login/auth_controller.h"
#include "features/planotime/plano_time_actions.h"
#include "features/shell/shell_navigation.h"
#include "infrastructure/services/plano_time_service.h"
#include "l10n/l10n.h"
#include "models/clock.h"
#include "platform/async/start_detached.h"
#include "ui_kit/dialogs/app_action_dialog.h"
#include "ui_kit/theme/material_icons.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

#include <chrono>
#include <memory>

// The menu has no parent and is deleted in the destructor. Its three actions are added in the
// order the menu shows them.
DesktopTray::DesktopTray(ProviderContainer &container, QWidget *view, HostWindow window,
                         bool notificationAreaAvailable)
    : QObject(view), m_container(container), m_view(view), m_window(std::move(window)),
      m_available(notificationAreaAvailable), m_idleImage(trayIconImage(false)), m_runningImage(trayIconImage(true)),
      m_icon(new QSystemTrayIcon(this)), m_menu(new QMenu),
      m_attendance(m_menu->addAction(QString())), m_open(m_menu->addAction(QString())),
      m_quit(m_menu->addAction(QString())) {
    m_menu->setObjectName(QStringLiteral("trayMenu"));
    m_attendance->setObjectName(QStringLiteral("trayAttendance"));
    m_open->setObjectName(QStringLiteral("trayOpenWindow"));
    m_quit->setObjectName(QStringLiteral("trayQuit"));
    m_icon->setContextMenu(m_menu);
    m_icon->setIcon(m_idleImage);

    // The action's meaning is read from m_status at click time: start, stop, or nothing when the
    // status offers neither.
    connect(m_attendance, &QAction::triggered, this, [this] {
        if (m_status.attendance == TrayAttendanceAction::start)
            startDetached(startAttendance(), QStringLiteral("tray:start"));
        else if (m_status.attendance == TrayAttendanceAction::stop)
            startDetached(stopAttendance(), QStringLiteral("tray:stop"));
    });
    connect(m_open, &QAction::triggered, this, [this] { m_window.show(); });
    connect(m_quit, &QAction::triggered, this, &DesktopTray::requestQuit);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            m_window.show();
    });
    // The message last shown decides the click: the forgotten-attendance warning opens the day
    // view, any other message just shows the window.
    connect(m_icon, &QSystemTrayIcon::messageClicked, this, [this] {
        if (m_lastMessage == LastMessage::forgotten)
            openDayView();
        else
            m_window.show();
    });

    // The durations in the tooltip and the ten-hour limit move with the clock.
    m_minute.setInterval(std::chrono::minutes(1));
    connect(&m_minute, &QTimer::timeout, this, &DesktopTray::render);
    m_minute.start();

    // Today's entries are followed only when logged in and the user may record time.
    container.watch(this, authControllerProvider, [this](const AuthState &state) {
        m_situation.loggedIn = state.status == AuthStatus::loggedIn;
        m_situation.mayRecordTime = state.user && state.user->allowPlanoTime;
        follow(m_situation.loggedIn && m_situation.mayRecordTime);
    });
    container.watch(this, appLockProvider, [this](AppLockStatus lock) {
        m_situation.locked = lock == AppLockStatus::locked;
        render();
    });
    // These two flags are only stored, for use when the window closes; they do not redraw.
    container.watch(this, keepInNotificationAreaProvider, [this](bool keep) { m_keepRunning = keep; });
    container.watch(this, notificationAreaNoticeShownProvider, [this](bool shown) { m_noticeShown = shown; });
    retranslateWith(this, [this] { retranslate(); });
}

// The menu has no QObject parent, so this destructor deletes it.
DesktopTray::~DesktopTray() { delete m_menu; }

// Today's entries are asked only while the icon is shown: without a session they cannot load.
void DesktopTray::follow(bool shown) {
    // Closing the subscription and dropping today's data and the last warning means a later
    // session starts afresh and can warn again.
    if (!shown) {
        m_following = false;
        m_today.close();
        m_situation.today.reset();
        m_announced.reset();
    } else if (!m_following) {
        m_following = true;
        m_today = m_container.watch(todaysPlanoTimeProvider, [this](const AsyncValue<ReportPersonsDetailList> &value) {
            // While loading or after an error, the previous list stays in place.
            if (const ReportPersonsDetailList *list = value.valueOrNull())
                m_situation.today = *list;
            render();
        });
    }
    render();
}

void DesktopTray::render() {
    m_situation.now = Clock::now();
    // Kept from the last render to compare against the new status below.
    const bool wasRunning = m_status.running;
    m_status = trayStatus(m_situation);
    // Both images are drawn once; the minute tick swaps the icon only when the state changes.
    if (m_status.running != wasRunning)
        m_icon->setIcon(m_status.running ? m_runningImage : m_idleImage);
    m_icon->setToolTip(m_status.toolTip);
    m_attendance->setVisible(m_status.attendance != TrayAttendanceAction::none);
    m_attendance->setText(m_status.attendance == TrayAttendanceAction::stop ? tr("Stop attendance")
                                                                          : tr("Start attendance"));
    m_quit->setVisible(m_status.offersQuit);
    // The icon shows only when the status wants it and a notification area exists.
    m_icon->setVisible(m_status.shown && m_available);

    // Each distinct value returned by forgottenAttendance is announced once: m_announced holds the
    // last one, so the next minute's tick with the same value stays silent.
    if (m_situation.today && !m_situation.locked && m_status.shown) {
        const std::optional<QString> forgotten = forgottenAttendance(*m_situation.today, m_situation.now);
        if (forgotten && forgotten != m_announced) {
            m_announced = forgotten;
            notify(LastMessage::forgotten, tr("Attendance has been running for more than 10 hours."));
        }
    }
}

void DesktopTray::retranslate() {
    m_open->setText(tr("Open window"));
    m_quit->setText(tr("Quit"));
    render();
}

// The kind is recorded and the signal emitted even when the icon is hidden and no balloon appears.
void DesktopTray::notify(LastMessage kind, const QString &text) {
    m_lastMessage = kind;
    if (m_icon->isVisible())
        m_icon->showMessage(QStringLiteral("Brantel Mobile"), text, m_status.running ? m_runningImage : m_idleImage);
    emit notified(text);
}

// Checked in order: an approved quit closes; an open question refuses; keep-running hides to the
// tray; running attendance asks first; otherwise the window may close.
bool DesktopTray::closeRequested() {
    if (m_quitApproved)
        return true;
    if (m_asking)
        return false;
    if (m_status.shown && m_available && m_keepRunning) {
        hideToNotificationArea();
        return false;
    }
    if (attendanceRuns()) {
        startDetached(askBeforeQuitting(), QStringLiteral("tray:quit"));
        return false;
    }
    return true;
}

void DesktopTray::requestQuit() {
    if (m_asking)
        return;
    if (attendanceRuns())
        startDetached(askBeforeQuitting(), QStringLiteral("tray:quit"));
    else
        endProgram();
}

// The explanatory notice appears only once. The flag is set here and also saved through the
// preference, so it stays shown on later runs.
void DesktopTray::hideToNotificationArea() {
    m_window.hide();
    if (m_noticeShown)
        return;
    m_noticeShown = true;
    notify(LastMessage::notice, tr("Brantel Mobile keeps running in the notification area. You can turn this off "
                                   "in the settings."));
    const std::shared_ptr<PreferenceFlag> shown = m_container.read(notificationAreaNoticeShownProvider.notifier());
    startDetached(shown->set(true), QStringLiteral("tray:notice"));
}

// Set before closing so that closeRequested lets this close through.
void DesktopTray::endProgram() {
    m_quitApproved = true;
    m_window.close();
}

// Shows the window first, then routes the shell to the time-recording view.
void DesktopTray::openDayView() {
    m_window.show();
    m_container.read(shellNavigationProvider)->go(QStringLiteral("/zeiterfassung"));
}

// Asked only while the lock is open: a locked app tells nothing about the running recording.
bool DesktopTray::attendanceRuns() const {
    return m_status.shown && !m_situation.locked && m_situation.today &&
           PlanoTimeService::isRunningPresence(*m_situation.today);
}

// Without today's list, an empty one is passed to the start call.
QCoro::Task<> DesktopTray::startAttendance() {
    const ReportPersonsDetailList list = m_situation.today.value_or(ReportPersonsDetailList());
    const QDate day = Clock::today();
    PlanoServiceAction start = [list, day](PlanoTimeService &service) -> QCoro::Task<> {
        QCoro::Task<bool> starting = service.recordingStartPresence(list, day);
        co_await starting;
    };
    QCoro::Task<> running = planoRun(m_view, m_container, std::move(start));
    co_await running;
}

QCoro::Task<> DesktopTray::stopAttendance() {
    // With job time running the editor opens to stop it first, in the window.
    if (m_situation.today && PlanoTimeService::runningWork(*m_situation.today))
        m_window.show();
    QCoro::Task<> stopping = stopPresenceWithWorkCheck(m_view, m_container, Clock::today());
    co_await stopping;
}

// m_asking makes closeRequested and requestQuit ignore repeats while the dialog is open. `self`
// tells after each await whether the tray still exists. The answer starts as cancel, so closing
// the dialog without a choice only clears m_asking.
QCoro::Task<> DesktopTray::askBeforeQuitting() {
    m_asking = true;
    m_window.show();
    QPointer<DesktopTray> self(this);
    enum class Answer { cancel, stopAndQuit, quit };
    const auto answer = std::make_shared<Answer>(Answer::cancel);
    const AppActionGroup choices{
        {tr("Stop attendance and quit"), MaterialIcons::timer_off, [answer] { *answer = Answer::stopAndQuit; }},
        {tr("Quit"), MaterialIcons::logout, [answer] { *answer = Answer::quit; }}};
    const AppActionGroup cancel{{tr("Cancel"), MaterialIcons::close, [] {}}};
    QCoro::Task<> asking =
        AppActionDialog::show(m_view, MaterialIcons::help_outline, tr("Attendance is still running. Quit anyway?"),
                              QList<AppActionGroup>{choices, cancel});
    co_await asking;
    if (!self)
        co_return;
    m_asking = false;
    if (*answer == Answer::quit) {
        endProgram();
    } else if (*answer == Answer::stopAndQuit) {
        QCoro::Task<> stopping = stopPresenceWithWorkCheck(m_view, m_container, Clock::today());
        co_await stopping;
        if (!self)
            co_return;
        // Today's entries are read again to see whether the presence really stopped before
        // quitting.
        QCoro::Task<ReportPersonsDetailList> reading = m_container.read(todaysPlanoTimeProvider.future());
        const ReportPersonsDetailList today = co_await reading;
        // A failed stop keeps the program, so the running attendance is not left behind unseen.
        if (self && !PlanoTimeService::isRunningPresence(today))
            endProgram();
    }
}
