/*
 * Tests how the application style sizes and spaces standard widgets. It covers push buttons under
 * each ButtonLook, label weight, tool buttons with a link look, line edits with and without a
 * frame, and menu items. Each test builds a bare widget, polishes it, and compares size hints or
 * style rectangles with fixed margins.
 */
#include "ui_kit/theme/button_look.h"
#include "ui_kit/theme/tool_button_look.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TEST(BrantelStyleTest, PushButtonsAreSizedByTheirLook) {
    struct Case {
        ButtonLook look;
        int height;
        int besideText; // room on either side of the label, border included
    };
    // Each case gives a height and the room on each side, so the expected width is the label width
    // plus twice that room.
    for (const Case &expected : {Case{ButtonLook::filled, 50, 16}, Case{ButtonLook::outlined, 50, 16},
                                 Case{ButtonLook::compact, 34, 14}, Case{ButtonLook::sheetRow, 48, 16}}) {
        QPushButton button(QStringLiteral("Speichern und schließen"));
        setButtonLook(&button, expected.look);
        button.ensurePolished();
        // TextShowMnemonic measures the label as it is drawn, with any ampersand handled, so the
        // width matches the size hint.
        const int text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
        EXPECT_EQ(button.sizeHint().height(), expected.height) << int(expected.look);
        EXPECT_EQ(button.sizeHint().width(), text + 2 * expected.besideText) << int(expected.look);
    }
}

TEST(BrantelStyleTest, PushButtonLabelsAreSemiBoldUnlessTheWidgetChoseAWeight) {
    QPushButton plain(QStringLiteral("OK"));
    plain.ensurePolished();
    // With no weight set, the style makes the label DemiBold.
    EXPECT_EQ(plain.font().weight(), QFont::DemiBold);

    QPushButton light(QStringLiteral("OK"));
    QFont font = light.font();
    font.setWeight(QFont::Normal);
    light.setFont(font);
    light.ensurePolished();
    // An explicitly chosen Normal weight survives polishing.
    EXPECT_EQ(light.font().weight(), QFont::Normal);
}

TEST(BrantelStyleTest, ToolButtonsLeaveRoomAroundTheirIconAndLinksMoreBesideIt) {
    QToolButton plain;
    plain.setIconSize(QSize(24, 24));
    plain.setIcon(QIcon(QPixmap(24, 24)));
    const QSize plainSize = plain.sizeHint();

    QToolButton link;
    link.setIconSize(QSize(24, 24));
    link.setIcon(QIcon(QPixmap(24, 24)));
    setToolButtonLook(&link, ToolButtonLook::link);
    // The link look adds 8 to the width only, and the height stays the same.
    EXPECT_EQ(link.sizeHint().width(), plainSize.width() + 8);
    EXPECT_EQ(link.sizeHint().height(), plainSize.height());
    EXPECT_GE(plainSize.width(), 24 + 8);
}

TEST(BrantelStyleTest, FramedLineEditsArePaddedAboveTheirLineAndFramelessOnesAreBare) {
    QLineEdit framed(QStringLiteral("Suchbegriff"));
    QLineEdit bare(QStringLiteral("Suchbegriff"));
    bare.setFrame(false);
    framed.resize(framed.sizeHint());
    bare.resize(framed.sizeHint());
    // 10 beside the text, 4 above it, 6 below it and the 2 of the line.
    EXPECT_EQ(framed.sizeHint() - bare.sizeHint(), QSize(20, 12));
    QStyleOptionFrame option;
    option.initFrom(&framed);
    option.lineWidth = 1;
    // With a one-pixel line, the contents are inset by 10 on each side, 4 at the top, and 8 at the
    // bottom (6 plus the 2 of the line).
    EXPECT_EQ(framed.style()->subElementRect(QStyle::SE_LineEditContents, &option, &framed),
              framed.rect().adjusted(10, 4, -10, -8));
    option.lineWidth = 0;
    // The bare edit was resized to the framed size hint, so its contents fill that whole
    // rectangle.
    EXPECT_EQ(bare.style()->subElementRect(QStyle::SE_LineEditContents, &option, &bare), framed.rect());
}

TEST(BrantelStyleTest, MenuItemsHaveRoomAroundTheirText) {
    QMenu menu;
    QAction *plain = menu.addAction(QStringLiteral("Standard"));
    QAction *withIcon = menu.addAction(QIcon(QPixmap(18, 18)), QStringLiteral("Automatisch"));
    menu.ensurePolished();
    const QFontMetrics metrics(menu.font());
    // 16 to the left, 24 to the right, 8 above and below; icons get a column of their own.
    EXPECT_EQ(menu.actionGeometry(plain).height(), metrics.height() + 16);
    // The width holds the text plus 16 and 24 of padding and the 18-pixel icon column.
    EXPECT_GE(menu.actionGeometry(withIcon).width(),
              metrics.horizontalAdvance(QStringLiteral("Automatisch")) + 40 + 18);
    EXPECT_EQ(menu.actionGeometry(plain).left(), 1) << "items reach the hairline";
}

} // namespace
