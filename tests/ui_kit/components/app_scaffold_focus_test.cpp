#include "ui_kit/components/app_scaffold.h"

#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/theme/material_icons.h"

#include "ui_kit/test_window.h"

#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using ui_kit_testing::settle;
using ui_kit_testing::TestWindow;

// Widgets made in the order pages make them: the body first, then the title bar's buttons, the
// bottom bar, and last a row the body adds after a load. Tab still walks title bar, body, bar.
TEST(AppScaffoldFocusTest, TabWalksTitleBarBodyAndBottomBarInTheirPlacesRoundAndRound) {
    TestWindow window(600, 400);
    auto *layout = new QVBoxLayout(&window);
    auto *body = new QWidget;
    auto *bodyLayout = new QVBoxLayout(body);
    auto *field = new QPushButton(QStringLiteral("Feld"));
    bodyLayout->addWidget(field);
    auto *scaffold = new AppScaffold(QStringLiteral("Seite"), body);
    layout->addWidget(scaffold);
    QToolButton *back = scaffold->titleBar()->setLeadingButton(MaterialIcons::arrow_back, QStringLiteral("Zurück"));
    QToolButton *edit = scaffold->titleBar()->addActionButton(MaterialIcons::edit, QStringLiteral("Bearbeiten"));
    auto *bar = new QPushButton(QStringLiteral("Leiste"));
    scaffold->setBottomBar(bar);
    auto *late = new QPushButton(QStringLiteral("Zeile"));
    bodyLayout->addWidget(late);
    auto *hidden = new QPushButton(QStringLiteral("Verborgen"));
    bodyLayout->addWidget(hidden);
    hidden->hide();
    settle();

    const QList<QWidget *> order{back, edit, field, late, bar};
    back->setFocus();
    for (qsizetype i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order.at(i % order.size())) << "Tab " << i;
    }
    for (qsizetype i = order.size() - 1; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), order.at(i)) << "Shift+Tab to " << i;
    }
}

} // namespace
