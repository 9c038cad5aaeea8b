/*
 * Checks the confirm, prompt and info dialogs that open as overlays on a test window. Each test
 * starts a dialog, acts on it through the close helper or direct input, then awaits the returned
 * task to read the answer. In confirm, the secondary button means yes and the primary button means
 * no. The width rule is tested on its own and again on real dialogs.
 */
#include "ui_kit/dialogs/app_dialog.h"

#include "l10n/l10n.h"
#include "support/run_task.h"
#include "ui_kit/test_window.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_secondary_button.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace ui_kit_testing;
using testing_support::runTask;

namespace {

enum class Close { clickOutside, escape, enter, yesButton, noButton };

// Asserts that an overlay is open. A failed ASSERT here leaves only this helper, and the caller
// carries on. The yes case clicks the secondary button and the no case the primary one, matching
// the confirm layout.
void close(const QWidget &window, Close how) {
    ModalOverlay *overlay = openOverlay(window);
    ASSERT_NE(overlay, nullptr);
    switch (how) {
    case Close::clickOutside:
        QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(3, 3));
        break;
    case Close::escape:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case Close::enter:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    case Close::yesButton:
        QTest::mouseClick(overlay->findChild<AppSecondaryButton *>(), Qt::LeftButton);
        break;
    case Close::noButton:
        QTest::mouseClick(overlay->findChild<AppPrimaryButton *>(), Qt::LeftButton);
        break;
    }
}

struct ConfirmCase {
    const char *name;
    Close how;
    bool expected;
};

class ConfirmTest : public testing::TestWithParam<ConfirmCase> {};

// Only the yes button answers true. Every case must also leave no overlay behind.
TEST_P(ConfirmTest, AnswersTrueOnlyForYes) {
    TestWindow window;
    auto answer = AppDialog::confirm(&window, QStringLiteral("Wirklich?"));
    close(window, GetParam().how);
    EXPECT_EQ(runTask(std::move(answer)), GetParam().expected);
    EXPECT_EQ(openOverlay(window), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfirmTest,
                         testing::Values(ConfirmCase{"ClickOutside", Close::clickOutside, false},
                                         ConfirmCase{"Escape", Close::escape, false},
                                         ConfirmCase{"EnterPressesTheSafeNo", Close::enter, false},
                                         ConfirmCase{"No", Close::noButton, false},
                                         ConfirmCase{"Yes", Close::yesButton, true}),
                         [](const testing::TestParamInfo<ConfirmCase> &info) { return std::string(info.param.name); });

TEST(AppDialogTest, ConfirmShowsYesLeftAndNoRightInTheActiveLanguage) {
    // The language goes back to "de" at the end, because the other tests compare German labels.
    ActiveLanguage::instance().set(QStringLiteral("en"));
    TestWindow window;
    auto answer = AppDialog::confirm(&window, QStringLiteral("Sure?"));
    auto *yes = inOverlay<AppSecondaryButton>(window);
    auto *no = inOverlay<AppPrimaryButton>(window);
    ASSERT_TRUE(yes && no);
    EXPECT_EQ(yes->text(), QStringLiteral("Yes"));
    EXPECT_EQ(no->text(), QStringLiteral("No"));
    EXPECT_LT(yes->geometry().right(), no->geometry().left());
    // QRect::right() is left + width - 1, so subtracting it and 1 more leaves exactly the 12-pixel
    // gap.
    EXPECT_EQ(no->geometry().left() - yes->geometry().right() - 1, 12);
    EXPECT_EQ(yes->width(), no->width());
    close(window, Close::escape);
    runTask(std::move(answer));
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

// Tab and Backtab cycle only between the two buttons. After closing, focus goes back to the widget
// that held it before the dialog opened.
TEST(AppDialogTest, KeyboardFocusStaysInTheDialogAndReturnsAfterwards) {
    TestWindow window;
    auto *behind = new QLineEdit(&window);
    behind->show();
    behind->setFocus();
    auto answer = AppDialog::confirm(&window, QStringLiteral("Wirklich?"));
    auto *yes = inOverlay<AppSecondaryButton>(window);
    auto *no = inOverlay<AppPrimaryButton>(window);
    EXPECT_EQ(QApplication::focusWidget(), no);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), yes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), no);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), yes);
    close(window, Close::escape);
    runTask(std::move(answer));
    EXPECT_EQ(QApplication::focusWidget(), behind);
}

struct WidthCase {
    const char *name;
    int windowWidth;
    bool actionDialog;
    int expected;
};

class DialogWidthTest : public testing::TestWithParam<WidthCase> {};

// The dialog is 60 % of the window, clamped: 600 gives 360, 300 gives 180 raised to 280, and 1000
// gives 600 cut to 440. Action dialogs use the bounds 240 and 400.
TEST_P(DialogWidthTest, IsSixtyPercentOfTheWindowClamped) {
    const WidthCase &c = GetParam();
    const int minimum = c.actionDialog ? 240 : 280;
    const int maximum = c.actionDialog ? 400 : 440;
    EXPECT_EQ(dialogWidth(c.windowWidth, minimum, maximum), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogWidthTest,
                         testing::Values(WidthCase{"NarrowDialog", 300, false, 280},
                                         WidthCase{"WideDialog", 1000, false, 440},
                                         WidthCase{"MiddleDialog", 600, false, 360},
                                         WidthCase{"NarrowActionDialog", 300, true, 240},
                                         WidthCase{"WideActionDialog", 1000, true, 400}),
                         [](const testing::TestParamInfo<WidthCase> &info) { return std::string(info.param.name); });

// The opened confirm panel follows the same clamp: 280 in a 300-wide window and 440 in a 1000-wide
// one.
TEST(AppDialogTest, OpensAsWideAsTheWindowAllows) {
    for (const auto &[windowWidth, expected] : {std::pair{300, 280}, std::pair{1000, 440}}) {
        TestWindow window(windowWidth, 700);
        auto answer = AppDialog::confirm(&window, QStringLiteral("Wirklich?"));
        ModalOverlay *overlay = openOverlay(window);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->panel()->width(), expected) << windowWidth;
        close(window, Close::escape);
        runTask(std::move(answer));
    }
}

TEST(AppDialogTest, PinPromptTakesEightDigitsAtMost) {
    TestWindow window;
    auto pin = AppDialog::prompt(&window, QStringLiteral("PIN eingeben"), QStringLiteral("PIN"));
    auto *field = inOverlay<AppFormTextField>(window);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    // Letters and the space are rejected, leaving nine digits, and the ninth is dropped at the
    // eight-digit limit, giving 12345678.
    QTest::keyClicks(field, QStringLiteral("12ab 3456789"));
    EXPECT_EQ(field->text(), QStringLiteral("12345678"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(runTask(std::move(pin)), QStringLiteral("12345678"));
}

TEST(AppDialogTest, PinPromptAnswers) {
    {
        TestWindow window;
        auto pin = AppDialog::prompt(&window, QStringLiteral("PIN"), QStringLiteral("PIN"));
        QTest::keyClicks(inOverlay<AppFormTextField>(window), QStringLiteral("   "));
        QTest::mouseClick(inOverlay<AppPrimaryButton>(window), Qt::LeftButton);
        // Confirming with only spaces typed still answers, with an empty string rather than
        // nullopt.
        EXPECT_EQ(runTask(std::move(pin)), QString());
    }
    {
        TestWindow window;
        auto pin = AppDialog::prompt(&window, QStringLiteral("PIN"), QStringLiteral("PIN"));
        QTest::keyClicks(inOverlay<AppFormTextField>(window), QStringLiteral("1234"));
        QTest::mouseClick(inOverlay<AppSecondaryButton>(window), Qt::LeftButton);
        // Cancelling with the secondary button, or by a click outside, gives nullopt even when
        // digits were typed.
        EXPECT_EQ(runTask(std::move(pin)), std::nullopt);
    }
    {
        TestWindow window;
        auto pin = AppDialog::prompt(&window, QStringLiteral("PIN"), QStringLiteral("PIN"));
        QTest::keyClicks(inOverlay<AppFormTextField>(window), QStringLiteral("1234"));
        close(window, Close::clickOutside);
        EXPECT_EQ(runTask(std::move(pin)), std::nullopt);
    }
}

TEST(AppDialogTest, ConfirmDiscardAsksTheDefaultQuestion) {
    TestWindow window;
    auto answer = AppDialog::confirmDiscard(&window, QStringLiteral("Notiz"));
    ModalOverlay *overlay = openOverlay(window);
    ASSERT_NE(overlay, nullptr);
    bool found = false;
    // Searches every label in the overlay for the default question text.
    for (const QLabel *label : overlay->findChildren<QLabel *>())
        found = found || label->text() == QStringLiteral("Möchten Sie die Bearbeitung wirklich abbrechen?");
    EXPECT_TRUE(found);
    close(window, Close::yesButton);
    EXPECT_TRUE(runTask(std::move(answer)));
}

TEST(AppDialogTest, InfoClosesWithItsButtonOrEnter) {
    TestWindow window;
    auto shown = AppDialog::info(&window, QStringLiteral("Hinweis"), QStringLiteral("Gespeichert."));
    EXPECT_EQ(inOverlay<AppPrimaryButton>(window)->text(), QStringLiteral("OK"));
    close(window, Close::enter);
    runTask(std::move(shown));
    EXPECT_EQ(openOverlay(window), nullptr);
}

// Destroying the window while the confirm is open ends the task as dismissed, which reads as
// false.
TEST(AppDialogTest, AnOpenDialogEndsDismissedWhenItsWindowGoes) {
    auto window = std::make_unique<TestWindow>();
    auto answer = AppDialog::confirm(window.get(), QStringLiteral("Wirklich?"));
    window.reset();
    EXPECT_FALSE(runTask(std::move(answer)));
}

} // namespace
