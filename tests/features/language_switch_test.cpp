/*
 * Checks that switching the active language retranslates live screens completely. shownTexts
 * collects every string a widget tree shows or gives to accessibility. expectSwitchesCleanly
 * builds a screen in German, switches to English and compares the live screen with one freshly
 * built in English, then switches back and expects the German texts again. This covers the login
 * form and a section shell with its drawer open and a dialog on top.
 */
#include "features/lock/lock_fixture.h"
#include "features/login/login_screen.h"
#include "features/shell/app_shell_scaffold.h"
#include "features/shell/section_screen.h"
#include "features/shell_test_support.h"
#include "l10n/l10n.h"
#include "platform/async/start_detached.h"
#include "ui_kit/dialogs/app_dialog.h"

#include "support/qstring_printing.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace lock_testing;

namespace {

// Every text a widget tree shows or speaks: labels, buttons, tabs, placeholders, tool tips and
// accessible names, in tree order.
QStringList shownTexts(const QWidget &root) {
    QStringList texts;
    // The root goes first, so its own tool tip, accessible name and title count too.
    QList<const QWidget *> widgets{&root};
    for (const QWidget *child : root.findChildren<QWidget *>())
        widgets.append(child);
    for (const QWidget *widget : widgets) {
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        if (const auto *field = qobject_cast<const QLineEdit *>(widget))
            texts << field->placeholderText();
        if (const auto *tabs = qobject_cast<const QTabBar *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        // Taken from every widget, not just labels and buttons, so a stale tool tip or window
        // title is also caught.
        texts << widget->toolTip() << widget->accessibleName() << widget->windowTitle();
    }
    // Empty strings are dropped, so widgets without text do not pad the list.
    texts.removeAll(QString());
    return texts;
}

// A language switch must leave a screen exactly as it would be built in the new language, and the
// switch back exactly as it was.
void expectSwitchesCleanly(const std::function<std::unique_ptr<QWidget>()> &build) {
    ActiveLanguage::instance().set(QStringLiteral("de"));
    const std::unique_ptr<QWidget> screen = build();
    const QStringList german = shownTexts(*screen);

    ActiveLanguage::instance().set(QStringLiteral("en"));
    const QStringList switched = shownTexts(*screen);
    // Built in English from the start; the temporary is destroyed once its texts are read.
    const QStringList english = shownTexts(*build());
    EXPECT_EQ(switched, english);
    // Guards against a screen whose texts never change passing the equality above trivially.
    EXPECT_NE(switched, german);

    ActiveLanguage::instance().set(QStringLiteral("de"));
    EXPECT_EQ(shownTexts(*screen), german);
}

class LanguageSwitchTest : public LockFixture {
protected:
    // Runs even after a failed assertion, so later tests still start in German.
    void TearDown() override { ActiveLanguage::instance().set(QStringLiteral("de")); }
};

TEST_F(LanguageSwitchTest, TheLoginFormFollowsTheLanguage) {
    expectSwitchesCleanly([this] {
        auto login = std::make_unique<LoginScreen>(container);
        login->resize(480, 820);
        login->show();
        return login;
    });
}

TEST(LanguageSwitchShellTest, TheShellWithItsDrawerAndADialogFollowTheLanguage) {
    shell_testing::ShellContainer shell;
    shell.logIn(shell_testing::user(QStringLiteral("Max Keller"), true, true, true));
    expectSwitchesCleanly([&shell] {
        auto screen = std::make_unique<SectionScreen>(shell.container, *sectionAt(QStringLiteral("/vertrieb")));
        screen->resize(900, 700);
        screen->show();
        // Opens the drawer, so its texts are part of the comparison.
        screen->shell()->menuButton()->click();
        // Started detached, so build returns with the dialog still open; the short wait lets it
        // appear.
        startDetached(AppDialog::confirmDiscard(screen.get(), QString()), QStringLiteral("test:dialog"));
        QTest::qWait(50);
        return screen;
    });
    // This test has no fixture TearDown, so it restores German itself.
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

} // namespace
