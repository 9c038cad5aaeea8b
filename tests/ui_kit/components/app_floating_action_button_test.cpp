/*
 * Checks where AppFloatingActionButton places itself in its parent, how the keyboard reaches and
 * presses it, and how Ctrl+N is routed. The button follows its host's resizes and stays above
 * siblings added later. Its geometry holds room for a shadow around a 56-pixel circle, which
 * floatingActionCircleCorner takes off before corners are compared. The Ctrl+N test puts one
 * button on each page of a QStackedWidget to show that only the page on screen answers, and that a
 * disabled button takes nothing.
 */
#include "ui_kit/components/app_floating_action_button.h"

#include "ui_kit/test_window.h"
#include "ui_kit/theme/material_icons.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace ui_kit_testing;

namespace {

// The circle's bottom-right point, 16 pixels inside the host's corner when the button sits right.
QPoint floatingActionCircleCorner(const AppFloatingActionButton &button) {
    // Whatever the width exceeds 56 is split evenly as shadow on each side; a width of 72 gives 8,
    // so the circle ends 8 pixels inside bottomRight.
    const int shadowRoom = (button.width() - 56) / 2;
    return button.geometry().bottomRight() - QPoint(shadowRoom, shadowRoom);
}

TEST(AppFloatingActionButtonTest, SitsInTheHostsCornerAboveLaterSiblings) {
    TestWindow window(400, 300);
    auto *host = new QWidget(&window);
    host->resize(400, 300);
    host->show();
    auto *button = new AppFloatingActionButton(MaterialIcons::add, QStringLiteral("Neu"), host);
    button->show();
    // QRect::bottomRight is one less than width and height, hence the extra 1 after the 16-pixel
    // margin.
    EXPECT_EQ(floatingActionCircleCorner(*button), QPoint(400 - 16 - 1, 300 - 16 - 1));

    // Both a resize and a covering sibling added afterwards must be handled: the button moves to
    // the new corner and stays the child hit at its centre.
    host->resize(640, 480);
    auto *later = new QWidget(host);
    later->setGeometry(host->rect());
    later->show();
    settle();
    EXPECT_EQ(floatingActionCircleCorner(*button), QPoint(640 - 16 - 1, 480 - 16 - 1));
    // childAt returns the topmost child at a point, so this shows the button was raised above the
    // later widget.
    EXPECT_EQ(host->childAt(button->geometry().center()), button);
}

TEST(AppFloatingActionButtonTest, TabReachesItAndSpaceAndEnterPressIt) {
    TestWindow window(400, 300);
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit;
    layout->addWidget(field);
    layout->addStretch(1);
    auto *button = new AppFloatingActionButton(MaterialIcons::add, QStringLiteral("Neu"), &window);
    button->show();
    // Space, Return and keypad Enter must each give one press and one click, three of each in all.
    QSignalSpy pressed(button, &QAbstractButton::pressed);
    QSignalSpy clicked(button, &QAbstractButton::clicked);

    field->setFocus();
    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicked.count(), 3);
    EXPECT_EQ(pressed.count(), 3);
}

TEST(AppFloatingActionButtonTest, CtrlNPressesOnlyTheButtonOfThePageShown) {
    TestWindow window(400, 300);
    auto *layout = new QVBoxLayout(&window);
    auto *pages = new QStackedWidget;
    layout->addWidget(pages);
    auto *first = new QWidget;
    auto *second = new QWidget;
    pages->addWidget(first);
    pages->addWidget(second);
    auto *firstButton = new AppFloatingActionButton(MaterialIcons::add, QStringLiteral("Neuer Termin"), first);
    auto *secondButton = new AppFloatingActionButton(MaterialIcons::add, QStringLiteral("Neue Notiz"), second);
    QSignalSpy firstClicks(firstButton, &QAbstractButton::clicked);
    QSignalSpy secondClicks(secondButton, &QAbstractButton::clicked);
    settle();

    // Only the button on the current page gets the shortcut.
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(firstClicks.count(), 1);
    EXPECT_EQ(secondClicks.count(), 0);

    pages->setCurrentWidget(second);
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(firstClicks.count(), 1);
    EXPECT_EQ(secondClicks.count(), 1);

    secondButton->setEnabled(false);
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    // With the shown page's button disabled, Ctrl+N clicks neither, and the hidden page's button
    // does not take over.
    EXPECT_EQ(firstClicks.count() + secondClicks.count(), 2);
}

TEST(AppFloatingActionButtonTest, TooltipAndAccessibleNameFollowTheLabel) {
    QWidget host;
    AppFloatingActionButton *button = new AppFloatingActionButton(MaterialIcons::add, QStringLiteral("Neu"), &host);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Neu"));
    button->setLabel(QStringLiteral("New"));
    EXPECT_EQ(button->accessibleName(), QStringLiteral("New"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("New"));
}

} // namespace
