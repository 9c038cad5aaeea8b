/*
 * Drives AppPrimaryButton and AppRoundAction through simulated input and property checks. The
 * primary button tests cover several cases: busy state swallowing mouse and keyboard clicks and
 * blanking the label, a disabled state surviving a busy cycle, an ampersand in the label staying
 * literal, and the names given to DebugName and accessibility. Each test builds its own widget on
 * the stack, so no state passes between tests.
 */
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_round_action.h"

#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/material_icons.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(AppPrimaryButtonTest, IgnoresClicksWhileBusy) {
    AppPrimaryButton button(QStringLiteral("Anmelden"));
    button.resize(200, 50);
    button.show();
    QSignalSpy clicks(&button, &QPushButton::clicked);

    // Busy is set after the spy is attached, so the spy shows that both the mouse click and the
    // Space key are dropped while busy, and the label is cleared meanwhile.
    button.setBusy(true);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(button.text().isEmpty());

    // Leaving busy puts back the constructor's label, and clicks count again.
    button.setBusy(false);
    EXPECT_EQ(button.text(), QStringLiteral("Anmelden"));
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(AppPrimaryButtonTest, ADisabledButtonStaysDisabledAfterBeingBusy) {
    AppPrimaryButton button(QStringLiteral("Speichern"));
    button.setEnabled(false);
    button.setBusy(true);
    button.setBusy(false);
    EXPECT_FALSE(button.isEnabled());
}

TEST(AppPrimaryButtonTest, ShowsAnAmpersandInsteadOfMakingAShortcut) {
    AppPrimaryButton button(QStringLiteral("Einsätze & Aufträge"));
    // The shown text must not yield a mnemonic shortcut, checked again after a busy cycle because
    // leaving busy rewrites the text.
    EXPECT_TRUE(QKeySequence::mnemonic(button.text()).isEmpty());
    button.setBusy(true);
    button.setBusy(false);
    EXPECT_TRUE(QKeySequence::mnemonic(button.text()).isEmpty());
    EXPECT_EQ(button.accessibleName(), QStringLiteral("Einsätze & Aufträge"));
}

TEST(AppPrimaryButtonTest, NamesItselfForSupportAndAccessibility) {
    AppPrimaryButton button(QStringLiteral("Anmelden"));
    button.setLabel(QStringLiteral("Log In"));
    EXPECT_EQ(DebugName::of(&button), QStringLiteral("AppPrimaryButton \"Log In\""));
    EXPECT_EQ(button.accessibleName(), QStringLiteral("Log In"));
}

TEST(AppRoundActionTest, IsNamedByItsCodePointAndSized54By38) {
    AppRoundAction action(MaterialIcons::play_arrow, QColor(0x4CAF50), QStringLiteral("Start"));
    // QString::arg with an int prints the icon's code point in decimal, so the name carries the
    // number rather than the glyph.
    EXPECT_EQ(DebugName::of(&action), QStringLiteral("AppRoundAction %1").arg(0xe037));
    EXPECT_EQ(action.size(), QSize(54, 38));
    EXPECT_EQ(action.accessibleName(), QStringLiteral("Start"));
}

} // namespace
