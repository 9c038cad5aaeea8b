/*
 * Tests two app helpers: locksToPortrait, which locks only when the shorter side is under 600, and
 * TapFocusCatcher, which clears a field's focus when a press lands where no control takes it.
 */
#include "app/portrait_rule.h"
#include "app/tap_focus_catcher.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(PortraitRuleTest, OnlyAShortestSideUnder600LocksToPortrait) {
    EXPECT_TRUE(locksToPortrait(QSizeF(390, 844)));
    // 599.5 shows that the limit applies to the exact value, not a rounded one.
    EXPECT_TRUE(locksToPortrait(QSizeF(844, 599.5)));
    EXPECT_FALSE(locksToPortrait(QSizeF(600, 900)));
    EXPECT_FALSE(locksToPortrait(QSizeF(1280, 600)));
    EXPECT_FALSE(locksToPortrait(QSizeF(1920, 1080)));
}

TEST(TapFocusCatcherTest, APressNoControlTookClearsTheFocus) {
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *field = new QLineEdit;
    auto *button = new QPushButton(QStringLiteral("OK"));
    // With NoFocus the button's click does not move the focus itself, so a kept focus shows that
    // the catcher left the field alone.
    button->setFocusPolicy(Qt::NoFocus);
    auto *empty = new QWidget;
    empty->setMinimumHeight(100);
    layout->addWidget(field);
    layout->addWidget(button);
    layout->addWidget(empty);
    TapFocusCatcher catcher(page);
    catcher.resize(400, 300);
    catcher.show();
    // The window must be exposed and active before focus can be set and checked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&catcher));
    catcher.activateWindow();
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());

    // The button takes its press: the field keeps the focus.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(field->hasFocus());
    // A press on nothing in particular passes through to the catcher.
    QTest::mouseClick(empty, Qt::LeftButton);
    EXPECT_FALSE(field->hasFocus());
}

} // namespace
