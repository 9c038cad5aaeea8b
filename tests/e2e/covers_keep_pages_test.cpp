// The app lock and an ended session cover the user's pages instead of replacing them: what was
// typed survives, and only another user or a logout drops it.

#include "app_fixture.h"

#include "data/session_providers.h"
#include "features/lock/app_lock_controller.h"
#include "features/lock/app_lock_service.h"
#include "features/lock/lock_screen.h"
#include "infrastructure/network/requests/request_get_config_data.h"
#include "navigation/cover_host.h"
#include "support/run_task.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/dialogs/app_dialog.h"
#include "ui_kit/dialogs/modal_overlay.h"
#include "platform/async/start_detached.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace app_testing {
namespace {

using testing_support::runTask;

// A detail page with input, as an editor is.
class DraftPage : public Page {
public:
    DraftPage() : field(new QLineEdit) {
        setObjectName(QStringLiteral("DraftPage"));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(field);
        // Focus given to the page passes to the field, which the tests check after unlocking.
        setFocusProxy(field);
    }
    QLineEdit *field;
};

class CoversKeepPagesTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        start();
        logInThroughTheForm("m.keller", true);
        ASSERT_TRUE(reaches(QStringLiteral("/")));
    }

    // Opens a draft on top of home and types into it.
    DraftPage *openDraft() {
        // The task returned by push is not kept; only the page on the stack matters here.
        auto *draft = new DraftPage;
        app->router().navigator().push<bool>(draft);
        draft->field->setFocus();
        QTest::keyClicks(draft->field, QStringLiteral("Bericht halb fertig"));
        return draft;
    }

    void lockNow() {
        // Sets a PIN, enables the lock with a delay of 0 minutes, then marks the app as left and
        // asks the controller to lock; with no delay the check locks at once.
        const auto lock = app->container().read(appLockServiceProvider);
        runTask(lock->setPin(QStringLiteral("4711")));
        runTask(lock->setEnabled(true));
        runTask(lock->setLockDelayMinutes(0));
        const auto controller = app->container().read(appLockProvider.notifier());
        controller->markLeft();
        controller->lockIfDelayPassed();
    }

    // Types the PIN set in lockNow and confirms with Return; ASSERT_NE here returns from this
    // helper only, so callers check the outcome themselves.
    void unlock() {
        auto *screen = current<LockScreen>();
        ASSERT_NE(screen, nullptr);
        QTest::keyClicks(screen->pinField(), QStringLiteral("4711"));
        QTest::keyClick(screen->pinField(), Qt::Key_Return);
    }

    // The server no longer accepts the token, and refuses the re-login with the kept credentials.
    void serverEndsTheSession() {
        sim.faults().expireTokens("demo");
        sim.faults().failRequest("demo", "LOGIN", "403", "gesperrt", 1);
        // A single request with the expired token is enough to end the session.
        runTask(app->container().read(apiClientProvider)->send(RequestGetConfigData()));
    }
};

TEST_F(CoversKeepPagesTest, TheLockCoversThePageAndUnlockingReturnsToItWithItsInput) {
    // QPointer turns null if the page is deleted, so each ASSERT_TRUE(draft) shows the page
    // survived the cover.
    QPointer<DraftPage> draft = openDraft();

    lockNow();
    ASSERT_TRUE(reaches(QStringLiteral("/lock")));
    ASSERT_TRUE(draft);
    EXPECT_FALSE(draft->isVisible());

    unlock();
    ASSERT_TRUE(waitUntil([&] { return app->coverHost().cover() == nullptr; }));
    ASSERT_TRUE(draft);
    EXPECT_EQ(app->router().navigator().currentPage(), draft.data());
    EXPECT_TRUE(draft->isVisible());
    EXPECT_EQ(draft->field->text(), QStringLiteral("Bericht halb fertig"));
    EXPECT_TRUE(draft->field->hasFocus()) << "the keyboard returns where it was";
}

// A session restored behind the lock screen pushes pages underneath; typing the PIN must not
// land in one of them.
TEST_F(CoversKeepPagesTest, APageFocusedBehindTheLockScreenLeavesTheKeyboardToThePinField) {
    lockNow();
    ASSERT_TRUE(reaches(QStringLiteral("/lock")));
    auto *screen = current<LockScreen>();
    ASSERT_NE(screen, nullptr);
    // The PIN field holds focus before the page is pushed behind the lock.
    ASSERT_TRUE(screen->pinField()->hasFocus());

    QPointer<DraftPage> draft = new DraftPage;
    app->router().navigator().push<bool>(draft);
    draft->field->setFocus();
    EXPECT_TRUE(screen->pinField()->hasFocus());

    // Keys go to whatever has focus, so the empty draft field proves the PIN field kept it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4711"));
    EXPECT_EQ(draft->field->text(), QString()) << "nothing typed reached the hidden page";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return app->coverHost().cover() == nullptr; }));
    ASSERT_TRUE(draft);
    EXPECT_TRUE(draft->field->hasFocus()) << "the page that asked for the keyboard gets it after unlocking";
}

TEST_F(CoversKeepPagesTest, ADialogOpenWhenTheLockComesCannotBeReachedThroughTheLockScreen) {
    Page *home = app->router().navigator().currentPage();
    // The answer is an unawaited task; it stays unready while the lock covers the dialog, and
    // dismissing the dialog later makes it false.
    auto answer = AppDialog::confirmDiscard(home, QString());
    auto *dialog = app->findChild<ModalOverlay *>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());

    lockNow();
    ASSERT_TRUE(reaches(QStringLiteral("/lock")));
    EXPECT_FALSE(dialog->isVisible());
    // A click where the dialog's panel was lands on the lock screen; keys go to the PIN field.
    const QPoint panelCentre = dialog->panel()->geometry().center();
    // The panel's centre is mapped through global coordinates into the app window to find the
    // widget a click there would hit.
    QWidget *underMouse = app->childAt(app->mapFromGlobal(dialog->mapToGlobal(panelCentre)));
    ASSERT_NE(underMouse, nullptr);
    EXPECT_TRUE(app->coverHost().cover()->isAncestorOf(underMouse) || underMouse == app->coverHost().cover());
    // Return goes to the focus widget inside the cover, not to the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(answer.isReady()) << "the dialog is still open, unanswered";
    EXPECT_TRUE(app->coverHost().cover()->isAncestorOf(QApplication::focusWidget()));

    unlock();
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }));
    dialog->dismiss();
    EXPECT_EQ(runTask(std::move(answer)), false);
}

TEST_F(CoversKeepPagesTest, AnEndedSessionKeepsThePagesForTheSameUserOnly) {
    QPointer<DraftPage> draft = openDraft();

    serverEndsTheSession();
    ASSERT_TRUE(reaches(QStringLiteral("/login")));
    ASSERT_TRUE(draft) << "the login form covers the pages";
    EXPECT_FALSE(draft->isVisible());

    // The same user's login removes the cover and returns to the draft with its text.
    logInThroughTheForm("m.keller", true);
    ASSERT_TRUE(waitUntil([&] { return app->coverHost().cover() == nullptr; }));
    ASSERT_TRUE(draft);
    EXPECT_EQ(app->router().navigator().currentPage(), draft.data());
    EXPECT_EQ(draft->field->text(), QStringLiteral("Bericht halb fertig"));

    serverEndsTheSession();
    ASSERT_TRUE(reaches(QStringLiteral("/login")));
    // A different user's login deletes the draft and leaves only the home page, a depth of 1.
    logInThroughTheForm("s.wagner", true);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    ASSERT_TRUE(waitUntil([&] { return draft.isNull(); })) << "another user never sees the draft";
    EXPECT_EQ(app->router().navigator().depth(), 1);
}

TEST_F(CoversKeepPagesTest, LoggingOutUnderTheLoginFormDropsThePages) {
    QPointer<DraftPage> draft = openDraft();
    serverEndsTheSession();
    ASSERT_TRUE(reaches(QStringLiteral("/login")));

    // Logout while the login form is a cover replaces it with the login page itself and deletes
    // the covered pages.
    runTask(app->container().read(authControllerProvider.notifier())->logout());
    ASSERT_TRUE(reaches(QStringLiteral("/login")));
    EXPECT_EQ(app->coverHost().cover(), nullptr) << "the login page itself, no cover";
    ASSERT_TRUE(waitUntil([&] { return draft.isNull(); }));
}

} // namespace
} // namespace app_testing
