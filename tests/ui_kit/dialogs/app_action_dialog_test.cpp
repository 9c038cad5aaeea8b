/*
 * Opens action dialogs and bottom sheets over a test window and checks their placement and which
 * action runs. Each action is a closure that records its name. An action runs only after its
 * overlay has closed. Escape, or a click outside the sheet's panel, closes without running
 * anything.
 */
#include "ui_kit/dialogs/app_action_dialog.h"
#include "ui_kit/dialogs/app_action_sheet.h"

#include "support/run_task.h"
#include "ui_kit/test_window.h"
#include "ui_kit/theme/material_icons.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace ui_kit_testing;
using testing_support::runTask;

namespace {

// Searches the currently open overlay for a push button with exactly this text; returns null when
// no overlay is open or no button matches.
QPushButton *buttonLabelled(const QWidget &window, const QString &label) {
    ModalOverlay *overlay = openOverlay(window);
    if (!overlay)
        return nullptr;
    for (QPushButton *button : overlay->findChildren<QPushButton *>()) {
        if (button->text() == label)
            return button;
    }
    return nullptr;
}

TEST(AppActionDialogTest, RunsTheChosenActionAfterClosing) {
    TestWindow window(1000, 700);
    QStringList ran;
    bool closedFirst = false;
    // Builds one closure per action name. Each closure notes whether the overlay was already gone
    // when it ran, then records the name.
    const auto action = [&](const QString &name) {
        return [&, name] {
            closedFirst = openOverlay(window) == nullptr;
            ran.append(name);
        };
    };
    auto shown = AppActionDialog::show(
        &window, MaterialIcons::edit, QStringLiteral("Aktionen"),
        QList<AppActionGroup>{{{QStringLiteral("Bearbeiten"), MaterialIcons::edit, action(QStringLiteral("edit"))}},
                              {{QStringLiteral("Löschen"), MaterialIcons::delete_, action(QStringLiteral("delete"))}}});
    ModalOverlay *overlay = openOverlay(window);
    ASSERT_NE(overlay, nullptr);
    // 60 % of the 1000-wide window is 600, clamped to the action dialog's maximum of 400.
    EXPECT_EQ(overlay->panel()->width(), 400);
    // The two groups are split by a separator.
    EXPECT_NE(overlay->findChild<QFrame *>(QStringLiteral("dialogSeparator")), nullptr);
    QTest::mouseClick(buttonLabelled(window, QStringLiteral("Löschen")), Qt::LeftButton);
    runTask(std::move(shown));
    EXPECT_EQ(ran, QStringList{QStringLiteral("delete")});
    EXPECT_TRUE(closedFirst);
}

TEST(AppActionDialogTest, EnterRunsTheFocusedActionAndEscapeNone) {
    TestWindow window;
    QStringList ran;
    auto shown = AppActionDialog::show(&window, MaterialIcons::edit, QStringLiteral("Aktionen"),
                                       AppActionGroup{{QStringLiteral("Eins"), {}, [&] { ran.append("1"); }},
                                                      {QStringLiteral("Zwei"), {}, [&] { ran.append("2"); }}});
    // Focus starts on the first action, so one Tab moves it to Zwei and Return runs that action.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    runTask(std::move(shown));
    EXPECT_EQ(ran, QStringList{"2"});

    auto again = AppActionDialog::show(&window, MaterialIcons::edit, QStringLiteral("Aktionen"),
                                       AppActionGroup{{QStringLiteral("Eins"), {}, [&] { ran.append("1"); }}});
    // Escape closes the second dialog without running its only action, so ran still holds just
    // "2".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    runTask(std::move(again));
    EXPECT_EQ(ran, QStringList{"2"});
}

TEST(AppActionSheetTest, RisesFromTheBottomAndRunsTheChosenRow) {
    TestWindow window(500, 700);
    QStringList ran;
    auto shown = AppActionSheet::show(&window,
                                      AppActionGroup{{QStringLiteral("Anrufen"), MaterialIcons::phone, [&] { ran.append("call"); }},
                                                     {QStringLiteral("E-Mail"), MaterialIcons::email, [&] { ran.append("mail"); }}},
                                      QStringLiteral("Kontakt"));
    ModalOverlay *overlay = openOverlay(window);
    ASSERT_NE(overlay, nullptr);
    // The sheet's panel is flush with the bottom of the window and spans its full 500 width.
    EXPECT_EQ(overlay->panel()->geometry().bottom(), window.rect().bottom());
    EXPECT_EQ(overlay->panel()->width(), 500);
    QTest::mouseClick(buttonLabelled(window, QStringLiteral("E-Mail")), Qt::LeftButton);
    runTask(std::move(shown));
    EXPECT_EQ(ran, QStringList{"mail"});

    auto dismissed = AppActionSheet::show(&window, AppActionGroup{{QStringLiteral("Anrufen"), {}, [&] { ran.append("call"); }}});
    // (10, 10) lies on the overlay above the panel, so the click dismisses the sheet without
    // running its row.
    QTest::mouseClick(openOverlay(window), Qt::LeftButton, {}, QPoint(10, 10));
    runTask(std::move(dismissed));
    EXPECT_EQ(ran, QStringList{"mail"});
}

} // namespace
