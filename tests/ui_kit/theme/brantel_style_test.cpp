#include "ui_kit/theme/button_look.h"
#include "ui_kit/theme/tool_button_look.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TEST(BrantelStyleTest, PushButtonsAreSizedByTheirLook) {
    struct Case {
        ButtonLook look;
        int height;
        int besideText; // room on either side of the label, border included
    };
    for (const Case &expected : {Case{ButtonLook::filled, 50, 16}, Case{ButtonLook::outlined, 50, 16},
                                 Case{ButtonLook::compact, 34, 14}, Case{ButtonLook::sheetRow, 48, 16}}) {
        QPushButton button(QStringLiteral("Speichern und schließen"));
        setButtonLook(&button, expected.look);
        button.ensurePolished();
        const int text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
        EXPECT_EQ(button.sizeHint().height(), expected.height) << int(expected.look);
        EXPECT_EQ(button.sizeHint().width(), text + 2 * expected.besideText) << int(expected.look);
    }
}

TEST(BrantelStyleTest, PushButtonLabelsAreSemiBoldUnlessTheWidgetChoseAWeight) {
    QPushButton plain(QStringLiteral("OK"));
    plain.ensurePolished();
    EXPECT_EQ(plain.font().weight(), QFont::DemiBold);

    QPushButton light(QStringLiteral("OK"));
    QFont font = light.font();
    font.setWeight(QFont::Normal);
    light.setFont(font);
    light.ensurePolished();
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
    EXPECT_EQ(link.sizeHint().width(), plainSize.width() + 8);
    EXPECT_EQ(link.sizeHint().height(), plainSize.height());
    EXPECT_GE(plainSize.width(), 24 + 8);
}

} // namespace
