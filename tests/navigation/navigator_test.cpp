/*
 * Tests the Navigator's page stack. push returns a task that finishes with the page's result, or
 * with nothing when the page is left without one, and a page's question can refuse the leaving.
 * The fixture pushes a home page first, so each test starts at depth 1, and runTask drives an
 * opener's task to its value. Later tests reach the navigator through a RouterView: from widgets
 * by their parents, and by the Escape key.
 */
#include "navigation/navigator.h"

#include "navigation/router_view.h"
#include "support/run_task.h"
#include "test_pages.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {
class NavigatorTest : public ::testing::Test {
protected:
    // The root page's own task is dropped; only pages pushed later are awaited.
    NavigatorTest() { navigator.push<bool>(new TestPage("home")); }

    Navigator navigator;
};
} // namespace

TEST_F(NavigatorTest, PushedPageReturnsItsResultToTheOpener) {
    auto *detail = new TestPage("detail");
    auto opened = navigator.push<bool>(detail);
    EXPECT_EQ(navigator.currentPage(), detail);

    detail->close(true);

    EXPECT_EQ(testing_support::runTask(std::move(opened)), std::optional<bool>(true));
    EXPECT_EQ(navigator.currentPage()->objectName(), "home");
}

TEST_F(NavigatorTest, BackDismissesWithoutAResult) {
    auto opened = navigator.push<QString>(new TestPage("detail"));

    // back() reports true when a page was removed, and its opener then gets no result.
    EXPECT_TRUE(testing_support::runTask(navigator.back()));

    EXPECT_EQ(testing_support::runTask(std::move(opened)), std::nullopt);
}

TEST_F(NavigatorTest, PageThatRefusesStaysOnBackAndOnClose) {
    bool allow = false;
    auto *editor = new TestPage("editor", [&] { return allow; });
    auto opened = navigator.push<bool>(editor);

    EXPECT_FALSE(testing_support::runTask(navigator.back()));
    editor->dismiss();
    EXPECT_EQ(navigator.currentPage(), editor);
    // Both back and dismiss asked the page and were refused, so the question count is 2.
    EXPECT_EQ(editor->questions, 2);

    allow = true;
    // A close with a value does not ask (see the settled-close test), so the value reaches the
    // opener.
    editor->close(false);
    EXPECT_EQ(testing_support::runTask(std::move(opened)), std::optional<bool>(false));
}

TEST_F(NavigatorTest, ClosingAPageBelowDropsThePagesAboveIt) {
    auto *list = new TestPage("list");
    auto *detail = new TestPage("detail");
    auto listOpened = navigator.push<int>(list);
    auto detailOpened = navigator.push<int>(detail);

    // Closing the lower page also removes the detail page above it; that opener gets no result,
    // while the list opener gets 7.
    list->close(7);

    EXPECT_EQ(testing_support::runTask(std::move(detailOpened)), std::nullopt);
    EXPECT_EQ(testing_support::runTask(std::move(listOpened)), std::optional<int>(7));
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_F(NavigatorTest, EndingNavigatorReleasesOpenersWithoutAResult) {
    auto navigatorOfPage = std::make_unique<Navigator>();
    navigatorOfPage->push<bool>(new TestPage("home"));
    auto opened = navigatorOfPage->push<bool>(new TestPage("detail"));

    // Destroying the navigator ends the pending opener with no result.
    navigatorOfPage.reset();

    EXPECT_EQ(testing_support::runTask(std::move(opened)), std::nullopt);
}

TEST_F(NavigatorTest, SettledClosesLeaveWithoutAskingAgain) {
    struct Case {
        const char *what;
        std::function<void(TestPage &)> leave;
        bool asks;
        std::optional<int> result;
    };
    // A close with a value and discard both settle without asking; dismiss asks like back, is
    // refused here, and needs a discard to leave.
    const Case cases[] = {
        {"close with a result (saved)", [](TestPage &page) { page.close(3); }, false, 3},
        {"discard (confirmed by the user)", [](TestPage &page) { page.discard(); }, false, std::nullopt},
        {"dismiss (as back)", [](TestPage &page) { page.dismiss(); }, true, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto *editor = new TestPage("editor", [] { return false; });
        auto opened = navigator.push<int>(editor);
        c.leave(*editor);
        if (c.asks) {
            EXPECT_EQ(editor->questions, 1);
            EXPECT_EQ(navigator.currentPage(), editor) << "it refused";
            editor->discard();
        } else {
            EXPECT_EQ(editor->questions, 0);
        }
        EXPECT_EQ(testing_support::runTask(std::move(opened)), c.result);
        EXPECT_EQ(navigator.depth(), 1);
    }
}

TEST_F(NavigatorTest, AWidgetInsideAPageOrADialogPushesOntoItsStackAndAwaitsTheResult) {
    QWidget window;
    auto *view = new RouterView(navigator, &window);
    Page *home = navigator.currentPage();
    auto *field = new QWidget(home);
    // A dialog opens over the window, outside every page.
    auto *dialogContent = new QWidget(&window);

    // navigatorOf finds the navigator both through a page ancestor and through the window that the
    // RouterView lives in.
    for (QWidget *from : {field, dialogContent}) {
        EXPECT_EQ(navigatorOf(from), &navigator);
        auto *detail = new TestPage("detail");
        auto opened = pushFrom<QString>(from, detail);
        EXPECT_EQ(navigator.currentPage(), detail);
        detail->close(QStringLiteral("chosen"));
        EXPECT_EQ(testing_support::runTask(std::move(opened)), std::optional<QString>("chosen"));
    }

    QPointer<TestPage> orphan = new TestPage("orphan");
    QWidget elsewhere;
    EXPECT_EQ(navigatorOf(&elsewhere), nullptr);
    // With no navigator above the widget, pushFrom ends at once with no result and deletes the
    // page.
    EXPECT_EQ(testing_support::runTask(pushFrom<int>(&elsewhere, orphan)), std::nullopt);
    EXPECT_TRUE(orphan.isNull()) << "a page nobody can show is not leaked";
    delete view;
}

TEST_F(NavigatorTest, EscapeGoesBackAskingThePageFirst) {
    RouterView view(navigator);
    bool allow = false;
    auto *editor = new TestPage("editor", [&] { return allow; });
    navigator.push<bool>(editor);

    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(navigator.currentPage(), editor);
    allow = true;
    // The second Escape is allowed and pops the editor; at the root page, Escape leaves the stack
    // as it is.
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(navigator.depth(), 1);
    QTest::keyClick(navigator.currentPage(), Qt::Key_Escape);
    EXPECT_EQ(navigator.depth(), 1) << "the first page stays";
}
