#pragma once

// The program in the notification area while a user who records time is logged in: the icon
// shows whether a recording runs, its tooltip what runs since when, its menu starts or stops the
// attendance, opens the window or quits. Closing the window keeps the program there (a notice
// says so once) unless the user turned that off; quitting while the attendance runs asks first.
// An attendance running for more than ten hours is announced once.

#include "features/desktop/tray_status.h"
#include "platform/providers/providers.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

class DesktopTray : public QObject {
    Q_OBJECT
public:
    // What the tray does with the host's top-level window.
    struct HostWindow {
        // Shown, restored and in front.
        std::function<void()> show;
        std::function<void()> hide;
        // Closes it for good, which ends the program.
        std::function<void()> close;
    };

    // `view` is the app's root view: dialogs and messages appear there. The icon is shown only
    // where the desktop has a notification area.
    DesktopTray(ProviderContainer &container, QWidget *view, HostWindow window, bool notificationAreaAvailable);
    ~DesktopTray() override;

    // The user closes the window. True when it may close now; otherwise it went to the
    // notification area, or the quit question is being asked.
    bool closeRequested();
    // The menu's "Quit".
    void requestQuit();

    const TrayStatus &status() const { return m_status; }
    QMenu *menu() const { return m_menu; }
    bool isQuitQuestionOpen() const { return m_asking; }

signals:
    // A notification was shown (or would have been, without a notification area).
    void notified(const QString &message);

private:
    enum class LastMessage { none, forgotten, notice };

    void follow(bool shown);
    void render();
    void retranslate();
    void notify(LastMessage kind, const QString &text);
    void hideToNotificationArea();
    void endProgram();
    void openDayView();
    QCoro::Task<> startAttendance();
    QCoro::Task<> stopAttendance();
    QCoro::Task<> askBeforeQuitting();
    bool attendanceRuns() const;

    ProviderContainer &m_container;
    QPointer<QWidget> m_view;
    HostWindow m_window;
    bool m_available;
    QIcon m_idleImage;
    QIcon m_runningImage;
    QSystemTrayIcon *m_icon;
    QMenu *m_menu;
    QAction *m_attendance;
    QAction *m_open;
    QAction *m_quit;
    QTimer m_minute;
    ProviderSubscription m_today;
    bool m_following = false;
    TraySituation m_situation;
    TrayStatus m_status;
    std::optional<QString> m_announced;
    LastMessage m_lastMessage = LastMessage::none;
    bool m_keepRunning = true;
    bool m_noticeShown = false;
    bool m_quitApproved = false;
    bool m_asking = false;
};
