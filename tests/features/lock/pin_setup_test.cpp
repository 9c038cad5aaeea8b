/*
 * Tests the PIN dialogs by answering them as a user would. answerPinDialog waits for the modal
 * overlay, checks its title, types into its text field, clicks OK or Cancel and then waits for the
 * overlay to close. PromptNewPinTest runs table cases against promptNewPin alone and checks the
 * returned PIN and whether the mismatch snackbar appeared. Two fixture tests run
 * promptAndEnableAppLock against the lock's container and check the stored PIN, the enabled flag
 * and the lock status. Each prompt task is created first and only run to its result after the
 * dialogs have been answered.
 */
#include "features/lock/pin_setup.h"

#include "features/lock/lock_fixture.h"
#include "features/wait_until.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/test_window.h"

#include <QPointer>
#include <QTest>

#include <vector>

using namespace lock_testing;
using feature_testing::openDialog;
using feature_testing::waitUntil;

namespace {

struct Answer {
    const char *entry;
    // ok clicks the primary button; false clicks the secondary button, the cancel path.
    bool ok = true;
};

// Waits for the PIN dialog, checks its title, types the entry and presses OK or Cancel.
void answerPinDialog(QWidget &window, const Answer &answer, const QString &title) {
    ModalOverlay *overlay = nullptr;
    // Waits until an overlay holding a text field exists, because the dialog may not be open yet
    // when this is called.
    ASSERT_TRUE(waitUntil([&] {
        overlay = openDialog(window);
        return overlay && overlay->findChild<AppFormTextField *>();
    })) << "no PIN dialog for " << title.toStdString();
    EXPECT_TRUE(feature_testing::dialogText(*overlay).contains(title));
    QTest::keyClicks(overlay->findChild<AppFormTextField *>(), QString::fromLatin1(answer.entry));
    if (answer.ok)
        QTest::mouseClick(overlay->findChild<AppPrimaryButton *>(), Qt::LeftButton);
    else
        QTest::mouseClick(overlay->findChild<AppSecondaryButton *>(), Qt::LeftButton);
    // A QPointer turns null if the overlay is deleted, so the wait ends whether the overlay is
    // deleted or only hidden.
    const QPointer<ModalOverlay> closing(overlay);
    ASSERT_TRUE(waitUntil([&] { return !closing || !closing->isVisible(); }));
}

QStringList snackbarMessages(const QWidget &window) {
    QStringList messages;
    // Collects the messages of every snackbar under the window, hidden ones included.
    for (const SnackbarView *view : window.findChildren<SnackbarView *>())
        messages << view->message();
    return messages;
}

struct SetupCase {
    const char *name;
    std::vector<Answer> answers;
    std::optional<QString> pin;
    // Whether the mismatch snackbar is expected; only the RepeatedDifferently case sets it.
    bool mismatchMessage = false;
};

class PromptNewPinTest : public testing::TestWithParam<SetupCase> {};

TEST_P(PromptNewPinTest, AsksTwiceForFourToEightDigits) {
    ActiveLanguage::instance().set(QStringLiteral("de"));
    const SetupCase &c = GetParam();
    ui_kit_testing::TestWindow window(400, 700);
    auto result = promptNewPin(&window);
    const QStringList titles = {QStringLiteral("Neue PIN setzen"), QStringLiteral("PIN wiederholen")};
    // Answer i gets title i, so the first answer checks the new-PIN title and the second checks
    // the repeat title.
    for (std::size_t i = 0; i < c.answers.size(); ++i)
        answerPinDialog(window, c.answers[i], titles.value(int(i)));
    EXPECT_EQ(runTask(std::move(result)), c.pin);
    // No dialog may be left open, so a case with a single answer must end after that answer.
    EXPECT_EQ(openDialog(window), nullptr) << "no further question";
    EXPECT_EQ(snackbarMessages(window).contains(QStringLiteral("Die PINs stimmen nicht überein.")),
              c.mismatchMessage);
}

// Three digits end after one dialog with no message, while a different repeat gives the mismatch
// message; each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, PromptNewPinTest,
    testing::Values(SetupCase{"Matching", {{"12345678"}, {"12345678"}}, QStringLiteral("12345678")},
                    SetupCase{"ThreeDigitsEndSilently", {{"123"}}, std::nullopt},
                    SetupCase{"CancelledFirst", {{"1234", false}}, std::nullopt},
                    SetupCase{"CancelledRepeat", {{"1234"}, {"1234", false}}, std::nullopt},
                    SetupCase{"RepeatedDifferently", {{"1234"}, {"4321"}}, std::nullopt, true}),
    [](const testing::TestParamInfo<SetupCase> &info) { return std::string(info.param.name); });

TEST_F(LockFixture, AThreeDigitPinLeavesTheLockOff) {
    ui_kit_testing::TestWindow window(400, 700);
    runTask(controller()->evaluate());
    auto enabled = promptAndEnableAppLock(&window, container);
    // Here the title only has to contain "PIN".
    answerPinDialog(window, {"123"}, QStringLiteral("PIN"));
    EXPECT_FALSE(runTask(std::move(enabled)));
    // Nothing was written: the enabled key is absent, not "0".
    EXPECT_EQ(config("applock.enabled"), QStringLiteral("<absent>"));
    EXPECT_EQ(runTask(secureStore->readLockPin()), std::nullopt);
    EXPECT_EQ(status(), AppLockStatus::unlocked);
}

TEST_F(LockFixture, ANewPinEnablesTheLockAndLocksAtOnce) {
    ui_kit_testing::TestWindow window(400, 700);
    runTask(controller()->evaluate());
    auto enabled = promptAndEnableAppLock(&window, container);
    answerPinDialog(window, {"2468"}, QStringLiteral("PIN"));
    answerPinDialog(window, {"2468"}, QStringLiteral("PIN"));
    EXPECT_TRUE(runTask(std::move(enabled)));
    EXPECT_EQ(config("applock.enabled"), QStringLiteral("1"));
    EXPECT_EQ(runTask(secureStore->readLockPin()), QStringLiteral("2468"));
    // The status is read after the task has finished, so the locking happened inside
    // promptAndEnableAppLock.
    EXPECT_EQ(status(), AppLockStatus::locked);
}

} // namespace
