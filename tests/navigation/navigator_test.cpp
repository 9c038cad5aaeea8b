#include "navigation/navigator.h"

#include "support/run_task.h"
#include "test_pages.h"

#include <gtest/gtest.h>

namespace {
class NavigatorTest : public ::testing::Test {
protected:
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
    EXPECT_EQ(editor->questions, 2);

    allow = true;
    editor->close(false);
    EXPECT_EQ(testing_support::runTask(std::move(opened)), std::optional<bool>(false));
}

TEST_F(NavigatorTest, ClosingAPageBelowDropsThePagesAboveIt) {
    auto *list = new TestPage("list");
    auto *detail = new TestPage("detail");
    auto listOpened = navigator.push<int>(list);
    auto detailOpened = navigator.push<int>(detail);

    list->close(7);

    EXPECT_EQ(testing_support::runTask(std::move(detailOpened)), std::nullopt);
    EXPECT_EQ(testing_support::runTask(std::move(listOpened)), std::optional<int>(7));
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_F(NavigatorTest, EndingNavigatorReleasesOpenersWithoutAResult) {
    auto navigatorOfPage = std::make_unique<Navigator>();
    navigatorOfPage->push<bool>(new TestPage("home"));
    auto opened = navigatorOfPage->push<bool>(new TestPage("detail"));

    navigatorOfPage.reset();

    EXPECT_EQ(testing_support::runTask(std::move(opened)), std::nullopt);
}
