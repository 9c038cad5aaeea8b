// The notification area against planocloud-sim: what the icon shows and offers for a running
// day, starting the attendance from its menu, closing the window into it (a notice once), the
// question when quitting with the attendance running, and the forgotten attendance.

#include "plano_time_fixture.h"

#include "features/desktop/desktop_tray.h"
#include "support/save_screen.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QPointer>
#include <QSignalSpy>

#include <memory>
#include <string>

namespace app_testing {
namespace {

// Each test logs in through the fixture, then calls trayFor once. The host window the tray gets is
// three lambdas that only bump shown, hidden and closed. Tests can therefore count what the tray
// asked of its window without a real window existing.
class DesktopTrayTest : public PlanoTimeFixture {
protected:
    // A tray beside the app whose host window only counts what it is asked to do.
    DesktopTray &trayFor(bool notificationArea) {
        // The notificationArea flag changes what closeRequested does. With an area, the window is
        // hidden and kept; without one, an idle program may end. The lambdas capture this, which
        // is why TearDown deletes the tray before the fixture goes.
        tray = new DesktopTray(app->container(), app.get(),
                                             DesktopTray::HostWindow{.show = [this] { ++shown; },
                                                                     .hide = [this] { ++hidden; },
                                                                     .close = [this] { ++closed; }},
                                             notificationArea);
        // The spy is attached right after construction, so it records every notified signal the
        // tray emits from then on. Tests read the notice text as the first argument of each entry,
        // through at(0).at(0).
        notices = std::make_unique<QSignalSpy>(tray.data(), &DesktopTray::notified);
        return *tray;
    }

    // Before the app and its providers, which the tray watches.
    void TearDown() override {
        // If the tray was already destroyed, the QPointer is null and deleting null does nothing.
        // This keeps TearDown correct whether or not a test outlived the tray.
        delete tray.data();
        PlanoTimeFixture::TearDown();
    }

    // Finds a menu action by its objectName among all children of the menu, and returns null if no
    // child has that name.
    QAction *action(const char *name) const { return tray->menu()->findChild<QAction *>(QString::fromLatin1(name)); }

    bool runningDayShown() const { return tray->status().running; }

    // Waits for a push button with exactly this label to appear, then clicks it. The label is
    // streamed on failure so the message names the missing answer.
    void answer(const QString &label) {
        QPushButton *button = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (button = findIn<QPushButton>(label)) != nullptr; })) << label.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QPointer<DesktopTray> tray;
    std::unique_ptr<QSignalSpy> notices;
    int shown = 0;
    int hidden = 0;
    int closed = 0;
};

// The tooltip shows the start and the running duration: 07:30 plus 7:30 h gives 15:00 as the
// current time. The menu offers stopping, and "open window" calls show exactly once. A 7.5 h day
// must not raise the notice that the ten-hour test expects.
TEST_F(DesktopTrayTest, ARunningDayShowsInTheIconTooltipAndMenu) {
    logInAtThree("m.keller");
    trayFor(true);
    ASSERT_TRUE(waitUntil([&] { return runningDayShown(); }));
    EXPECT_TRUE(tray->status().shown);
    EXPECT_TRUE(tray->status().toolTip.contains(QStringLiteral("Anwesend seit 07:30 (7:30 h)")))
        << tray->status().toolTip.toStdString();
    EXPECT_TRUE(action("trayAttendance")->isVisible());
    EXPECT_EQ(action("trayAttendance")->text(), QStringLiteral("Anwesenheit stoppen"));
    EXPECT_EQ(action("trayOpenWindow")->text(), QStringLiteral("Fenster öffnen"));
    EXPECT_TRUE(action("trayQuit")->isVisible());
    action("trayOpenWindow")->trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(notices->count(), 0) << "seven and a half hours are not forgotten";
}

// The save count is taken just before triggering. Exactly one more save proves the menu sent one
// request. The label turns to "stop" only once the new status reaches the tray.
TEST_F(DesktopTrayTest, TheMenuStartsTheAttendance) {
    logInAtThree("s.wagner");
    trayFor(true);
    ASSERT_TRUE(waitUntil([&] { return tray->status().attendance == TrayAttendanceAction::start; }));
    EXPECT_EQ(action("trayAttendance")->text(), QStringLiteral("Anwesenheit starten"));
    const int saves = sim.requestCount(saveRequest);
    action("trayAttendance")->trigger();
    ASSERT_TRUE(waitUntil([&] { return tray->status().attendance == TrayAttendanceAction::stop; }));
    EXPECT_EQ(sim.requestCount(saveRequest), saves + 1);
    EXPECT_TRUE(tray->status().running);
}

// With a notification area, every close returns false and hides the window, and the window is
// never closed. Only the first of the two closes emits the notice.
TEST_F(DesktopTrayTest, ClosingKeepsTheProgramInTheNotificationAreaWithANoticeOnce) {
    logInAtThree("m.keller");
    trayFor(true);
    ASSERT_TRUE(waitUntil([&] { return runningDayShown(); }));
    EXPECT_FALSE(tray->closeRequested());
    EXPECT_FALSE(tray->closeRequested());
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(closed, 0);
    ASSERT_EQ(notices->count(), 1);
    EXPECT_EQ(notices->at(0).at(0).toString(),
              QStringLiteral("Brantel Mobile läuft im Infobereich weiter. Sie können das in den Einstellungen "
                             "abschalten."));
}

// With no area and no running attendance there is nothing to keep alive. closeRequested returns
// true, and the window is not hidden.
TEST_F(DesktopTrayTest, WithoutANotificationAreaAClosedWindowEndsAnIdleProgram) {
    logInAtThree("s.wagner");
    trayFor(false);
    ASSERT_TRUE(waitUntil([&] { return tray->status().attendance == TrayAttendanceAction::start; }));
    EXPECT_TRUE(tray->closeRequested());
    EXPECT_EQ(hidden, 0);
}

// The fields are the test-name suffix, the button label clicked in the question, the expected
// number of close calls, and whether the attendance should still run afterwards.
struct QuitAnswer {
    const char *name;
    const char *label;
    int closes;
    bool attendanceStillRuns;
};

class QuitQuestionTest : public DesktopTrayTest, public testing::WithParamInterface<QuitAnswer> {};

// The attendance is started from the menu first, because the quit question is only expected while
// it runs.
TEST_P(QuitQuestionTest, QuittingWithTheAttendanceRunningAsksFirst) {
    logInAtThree("s.wagner");
    trayFor(false);
    ASSERT_TRUE(waitUntil([&] { return tray->status().attendance == TrayAttendanceAction::start; }));
    action("trayAttendance")->trigger();
    ASSERT_TRUE(waitUntil([&] { return tray->status().attendance == TrayAttendanceAction::stop; }));

    action("trayQuit")->trigger();
    ASSERT_TRUE(tray->isQuitQuestionOpen());
    answer(QString::fromUtf8(GetParam().label));
    // The dialog disappearing and the close count are awaited together, so a close that comes
    // after the dialog hides is still caught.
    ASSERT_TRUE(waitUntil([&] { return !tray->isQuitQuestionOpen() && closed == GetParam().closes; }));
    // Reloading today's times makes the state awaited next reflect what the chosen answer did on
    // the server.
    app->container().invalidate(todaysPlanoTimeProvider);
    ASSERT_TRUE(waitUntil([&] {
        return tray->status().attendance ==
               (GetParam().attendanceStillRuns ? TrayAttendanceAction::stop : TrayAttendanceAction::start);
    }));
    // This is checked again after the reload, so a late extra close would still fail the test.
    EXPECT_EQ(closed, GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(Answers, QuitQuestionTest,
                         testing::Values(QuitAnswer{"stop_and_quit", "Anwesenheit stoppen und beenden", 1, false},
                                         QuitAnswer{"quit", "Beenden", 1, true},
                                         QuitAnswer{"cancel", "Abbrechen", 0, true}),
                         [](const testing::TestParamInfo<QuitAnswer> &info) { return std::string(info.param.name); });

// The clock is fixed at 17:31 before start. After the first notice arrives, the provider is
// reloaded and 300 ms pass. The count must stay 1, so a fresh status must not announce the same
// attendance again.
TEST_F(DesktopTrayTest, AnAttendanceOfMoreThanTenHoursIsAnnouncedOnce) {
    fixClock(QDateTime(today(), QTime(17, 31)));
    start();
    logInThroughTheForm("m.keller", false);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    trayFor(true);
    ASSERT_TRUE(waitUntil([&] { return notices->count() == 1; }));
    EXPECT_EQ(notices->at(0).at(0).toString(), QStringLiteral("Die Anwesenheit läuft seit über 10 Stunden."));
    app->container().invalidate(todaysPlanoTimeProvider);
    QTest::qWait(300);
    EXPECT_EQ(notices->count(), 1);
}

class DesktopTrayScreenshot : public DesktopTrayTest {};

// Skipped unless the screens directory is set. For each language it saves tray_menu_de.png or
// tray_menu_en.png. It then opens the quit question and saves the app under "quit_question".
// Answering Cancel in that language keeps closed at 0.
TEST_F(DesktopTrayScreenshot, MenuAndQuitQuestion) {
    if (!testing_support::screensWanted())
        GTEST_SKIP() << "BRANTEL_SCREENS_DIR is not set";
    logInAtThree("m.keller");
    trayFor(false);
    ASSERT_TRUE(waitUntil([&] { return runningDayShown(); }));
    const QDir folder(qEnvironmentVariable("BRANTEL_SCREENS_DIR"));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
        // The language is switched before the popup so the grabbed menu shows that language's
        // texts.
        ActiveLanguage::instance().set(language);
        tray->menu()->popup(QPoint(40, 40));
        ASSERT_TRUE(waitUntil([&] { return tray->menu()->isVisible(); }));
        EXPECT_TRUE(tray->menu()->grab().save(folder.filePath(QStringLiteral("tray_menu_%1.png").arg(language))));
        tray->menu()->hide();

        tray->requestQuit();
        ASSERT_TRUE(tray->isQuitQuestionOpen());
        // This gives the question time to be drawn before the whole app is saved.
        QTest::qWait(300);
        testing_support::saveScreen(app.get(), QStringLiteral("quit_question"));
        answer(language == QLatin1String("de") ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
        ASSERT_TRUE(waitUntil([&] { return !tray->isQuitQuestionOpen(); }));
    }
    EXPECT_EQ(closed, 0);
}

} // namespace
} // namespace app_testing
