/*
 * Checks that the PlanoTime status bar in the shell scaffold and the dashboard card slot come and
 * go as different users log in. It also checks that today's entries are read only while they are
 * shown. The provider is overridden with a counter, so reads can be observed without a server.
 */
#include "data/plano_time_providers.h"
#include "features/planotime/plano_time_bottom_bar.h"
#include "features/planotime/plano_time_card_slot.h"
#include "features/planotime/plano_time_widget.h"
#include "ui_kit/components/app_container_with_title.h"
#include "features/shell/app_shell_scaffold.h"
#include "features/shell_test_support.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using shell_testing::ShellContainer;

// The status bar and the dashboard's card belong to users with the time-recording right; without
// it neither shows nor asks the server.
TEST(PlanoTimeRightTest, BarAndCardFollowTheTimeRecordingRight) {
    ShellContainer shell;
    int reads = 0;
    // The override returns an empty list, because only the number of reads matters, not the
    // content.
    shell.container.overrideWith(todaysPlanoTimeProvider, [&reads](Ref &) -> QCoro::Task<ReportPersonsDetailList> {
        ++reads;
        co_return ReportPersonsDetailList{};
    });
    shell.logIn(shell_testing::user(QStringLiteral("Lena Braun"), false, true, true));
    AppShellScaffold scaffold(shell.container, QStringLiteral("Startseite"), new QLabel, QStringLiteral("/"), nullptr);
    PlanoTimeCardSlot slot(shell.container);
    EXPECT_EQ(scaffold.planoTimeBar(), nullptr);
    EXPECT_EQ(slot.card(), nullptr);
    EXPECT_EQ(reads, 0);

    shell.logIn(shell_testing::user(QStringLiteral("Markus Keller"), true, false, false));
    ASSERT_NE(scaffold.planoTimeBar(), nullptr);
    ASSERT_NE(slot.card(), nullptr);
    EXPECT_EQ(slot.card()->box()->title(), QStringLiteral("PlanoTime Leistungserfassung"));
    EXPECT_TRUE(slot.card()->showsStatus());
    EXPECT_GT(reads, 0);

    // Logging the first user back in checks that both widgets are removed again, not just created
    // once.
    shell.logIn(shell_testing::user(QStringLiteral("Lena Braun"), false, true, true));
    EXPECT_EQ(scaffold.planoTimeBar(), nullptr);
    EXPECT_EQ(slot.card(), nullptr);
}

} // namespace
