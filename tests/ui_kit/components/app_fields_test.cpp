/*
 * Exercises the text input field and the date and time fields through their widgets and overlays.
 * AppInputField is checked for the password eye toggle, accessible names and least height. The
 * date and time fields open a picker in the overlay of a TestWindow, and the tests drive it by
 * clicks or keys, then use qWaitFor because the chosen signal may come later. AppTimeField's text
 * follows ActiveLanguage, a shared instance, so the test sets it back to de before it ends.
 */
#include "ui_kit/pickers/app_date_field.h"
#include "ui_kit/components/app_input_field.h"
#include "ui_kit/pickers/app_time_field.h"

#include "l10n/l10n.h"
#include "support/run_task.h"
#include "ui_kit/test_window.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/material_icons.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace ui_kit_testing;

namespace {

TEST(AppInputFieldTest, PasswordStartsHiddenAndTheEyeTogglesIt) {
    // The third argument true makes this a password field with an eye button.
    AppInputField field(QStringLiteral("Kennwort"), MaterialIcons::key, true);
    EXPECT_EQ(field.lineEdit()->echoMode(), QLineEdit::Password);
    auto *eye = field.findChild<QToolButton *>();
    ASSERT_NE(eye, nullptr);
    EXPECT_FALSE(eye->accessibleName().isEmpty());
    eye->click();
    EXPECT_EQ(field.lineEdit()->echoMode(), QLineEdit::Normal);
    // A second click hides the text again, so the eye flips both ways.
    eye->click();
    EXPECT_TRUE(field.isTextHidden());
    EXPECT_EQ(field.lineEdit()->accessibleName(), QStringLiteral("Kennwort"));
    EXPECT_EQ(DebugName::of(&field), QStringLiteral("AppInputField \"Kennwort\""));
}

TEST(AppInputFieldTest, PlainFieldHasNoEye) {
    AppInputField field(QStringLiteral("Mandant"), MaterialIcons::work);
    EXPECT_EQ(field.findChild<QToolButton *>(), nullptr);
    EXPECT_EQ(field.lineEdit()->echoMode(), QLineEdit::Normal);
    // The field reports at least 56 pixels of height.
    EXPECT_GE(field.sizeHint().height(), 56);
}

TEST(AppDateFieldTest, ShowsDayMonthYearAndReportsThePickedDate) {
    TestWindow window;
    // The field is parented to the window so its picker can open in the window's overlay; the date
    // shows as day.month.year with leading zeros.
    auto *field = new AppDateField(QStringLiteral("Datum"), QDate(2024, 3, 5), QDate(2024, 1, 1),
                                   QDate(2024, 12, 31), &window);
    field->show();
    EXPECT_EQ(field->text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(DebugName::of(field), QStringLiteral("AppDateField \"Datum\""));
    QSignalSpy chosen(field, &AppDateField::dateChosen);

    field->click();
    auto *calendar = inOverlay<QCalendarWidget>(window);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 5));
    EXPECT_EQ(calendar->minimumDate(), QDate(2024, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(2024, 12, 31));
    calendar->setSelectedDate(QDate(2024, 3, 9));
    // The overlay's primary button confirms the calendar's selection.
    QTest::mouseClick(inOverlay<AppPrimaryButton>(window), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chosen.count() == 1; }));
    EXPECT_EQ(chosen.at(0).at(0).toDate(), QDate(2024, 3, 9));
    // The owner decides what the field shows.
    EXPECT_EQ(field->text(), QStringLiteral("05.03.2024"));
}

TEST(AppTimeFieldTest, FormatsInTheActiveLanguage) {
    // German shows 24-hour time; English shows 14:05 as a 12-hour time starting with 2:05, so only
    // the start is compared.
    ActiveLanguage::instance().set(QStringLiteral("de"));
    AppTimeField field(QStringLiteral("Beginn"), QTime(14, 5));
    EXPECT_EQ(field.text(), QStringLiteral("14:05"));
    ActiveLanguage::instance().set(QStringLiteral("en"));
    EXPECT_TRUE(field.text().startsWith(QStringLiteral("2:05"))) << field.text().toStdString();
    ActiveLanguage::instance().set(QStringLiteral("de"));
    // nullopt clears the shown text.
    field.setTime(std::nullopt);
    EXPECT_TRUE(field.text().isEmpty());
}

TEST(AppTimeFieldTest, PicksFromTheShownTime) {
    TestWindow window;
    auto *field = new AppTimeField(QStringLiteral("Beginn"), QTime(7, 30), &window);
    field->show();
    QSignalSpy chosen(field, &AppTimeField::timeChosen);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_NE(openOverlay(window), nullptr);
    // The picker holds focus; Up moves 7:30 to 8:30 and Return confirms.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chosen.count() == 1; }));
    EXPECT_EQ(chosen.at(0).at(0).toTime(), QTime(8, 30));
}

} // namespace
