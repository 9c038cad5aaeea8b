/*
 * Tests AppSwitch as a checkable control. Space and a click anywhere on it, including its label,
 * flip it and emit toggled. Accessibility reports it as a check box whose name and checked state
 * follow setLabel and setChecked, and its size hint grows with the label.
 */
#include "ui_kit/components/app_switch.h"

#include "ui_kit/test_window.h"

#include <QAccessible>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace ui_kit_testing;

namespace {

TEST(AppSwitchTest, SpaceAndAClickOnTheLabelToggleIt) {
    TestWindow window(400, 100);
    auto *control = new AppSwitch(QStringLiteral("Anmeldedaten speichern"), &window);
    control->resize(control->sizeHint());
    control->show();
    QSignalSpy toggled(control, &AppSwitch::toggled);

    control->setFocus();
    QTest::keyClick(control, Qt::Key_Space);
    EXPECT_TRUE(control->isChecked());
    // The end of the label, well away from the track.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() - 4, control->height() / 2));
    EXPECT_FALSE(control->isChecked());
    ASSERT_EQ(toggled.count(), 2);
    EXPECT_TRUE(toggled.at(0).at(0).toBool());
    EXPECT_FALSE(toggled.at(1).at(0).toBool());
}

TEST(AppSwitchTest, ScreenReadersHearTheLabelAndTheState) {
    AppSwitch control(QStringLiteral("Tageseinsätze"));
    control.setChecked(true);
    // The interface is fetched once and read again after each change, so the checks below show it
    // follows the control's current state.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&control);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
    EXPECT_TRUE(accessible->state().checked);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Tageseinsätze"));

    // A longer label must widen the size hint so layouts give it room.
    const int narrow = control.sizeHint().width();
    control.setLabel(QStringLiteral("Daily assignments only"));
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Daily assignments only"));
    EXPECT_GT(control.sizeHint().width(), narrow);
    control.setChecked(false);
    EXPECT_FALSE(accessible->state().checked);
}

} // namespace
